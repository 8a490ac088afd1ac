#ifndef Pavix_ColorEditWidgetH
#define Pavix_ColorEditWidgetH

#include <QWidget>
#include <QColor>

class QLabel;
class QFrame;
class QPushButton;

namespace Pavix {

/*! One-line editor for a colour: label, swatch and a "..." button opening the colour dialog. */
class ColorEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit ColorEditWidget(QWidget * parent = nullptr);
	ColorEditWidget(const QString & label, QWidget * parent = nullptr);

	void setLabel(const QString & text);
	void setColor(const QColor & color);
	QColor color() const;

	QPushButton * button() const { return m_button; }
	QFrame * colorFrame() const { return m_colorFrame; }

signals:
	void colorSelected(QColor);

public slots:
	void onSelectColor();

private:
	void build();

	QLabel *		m_label = nullptr;
	QFrame *		m_colorFrame = nullptr;
	QPushButton *	m_button = nullptr;
};

} // namespace Pavix

#endif // Pavix_ColorEditWidgetH
