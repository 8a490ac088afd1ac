#ifndef Pavix_ColorButtonH
#define Pavix_ColorButtonH

#include <QColor>
#include <QPushButton>

namespace Pavix {

/*! Push button that shows a colour as a filled circle; a click lets the user pick another one. */
class ColorButton : public QPushButton {
	Q_OBJECT
public:
	explicit ColorButton(QWidget * parent = nullptr);

	/*! Stores and repaints; emits nothing. */
	void setColor(const QColor & color);
	QColor color() const { return m_color; }
	/*! Clears the read-only state and enables or disables the button. */
	void setEnabled(bool enabled);
	/*! A read-only button is disabled but still shows its colour. */
	void setReadOnly(bool readOnly);
	bool isReadOnly() const { return m_readOnly; }
	void setDontUseNativeDialog(bool dontUseNativeDialog) { m_dontUseNativeDialog = dontUseNativeDialog; }

signals:
	/*! The user picked a different colour. */
	void colorChanged();

public slots:
	void onClicked();

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	QColor	m_color = QColor(Qt::red);
	bool	m_readOnly = false;
	bool	m_dontUseNativeDialog = true;
};

} // namespace Pavix

#endif // Pavix_ColorButtonH
