#ifndef Pavix_ActiveLabelH
#define Pavix_ActiveLabelH

#include <QLabel>
#include <QColor>

namespace Pavix {

/*! A label that changes its text colour while the pointer is over it and reports left clicks. */
class ActiveLabel : public QLabel {
	Q_OBJECT
public:
	explicit ActiveLabel(QWidget * parent = nullptr);
	explicit ActiveLabel(const QString & text);

	void setHoverColor(const QColor & color);
	QColor hoverColor() const { return m_hoverColor; }
	void setNormalColor(const QColor & color);
	QColor normalColor() const { return m_normalColor; }

	/*! Applies the normal colour again (e.g. after the label was hidden while hovered). */
	void reset();

signals:
	void clicked(bool);

public slots:
	void click();

protected:
	void mousePressEvent(QMouseEvent * event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	void enterEvent(QEnterEvent * event) override;
#else
	void enterEvent(QEvent * event) override;
#endif
	void leaveEvent(QEvent * event) override;

private:
	void initColors();
	void applyTextColor(const QColor & color);

	QColor	m_hoverColor;
	QColor	m_normalColor;
};

} // namespace Pavix

#endif // Pavix_ActiveLabelH
