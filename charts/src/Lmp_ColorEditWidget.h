#ifndef Lmp_ColorEditWidgetH
#define Lmp_ColorEditWidgetH

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace LMP {

/*! A label, a colour swatch and a button that opens a colour dialog. The current
	colour is the window colour of the swatch's palette.
*/
class ColorEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit ColorEditWidget(QWidget * parent);
	ColorEditWidget(const QString & label, QWidget * parent);

	void setLabel(const QString & text);
	/*! Sets the swatch colour for all colour groups; emits nothing. */
	void setColor(const QColor & color);
	QColor color() const;

signals:
	/*! A colour chosen in the dialog (a cancelled dialog emits nothing). */
	void colorSelected(QColor);

public slots:
	void onSelectColor();

private:
	void setupUi();

	QLabel			*m_label;
	QFrame			*m_colorFrame;
	QPushButton		*m_button;
};

} // namespace LMP

#endif // Lmp_ColorEditWidgetH
