#ifndef GroupBoxTitleStyleH
#define GroupBoxTitleStyleH

#include <QProxyStyle>

/*! The application's style with group box titles that show whole.

	Fusion sizes a group box title by the ink of its text but lays the text out by its
	advance, and clips it to that size: a long title lost the right part of its last letter.
	Here the title gets at least the advance of its text.
*/
class GroupBoxTitleStyle : public QProxyStyle {
	Q_OBJECT
public:
	/*! Proxies the style of that name (an empty name: the application's default style). */
	explicit GroupBoxTitleStyle(const QString & baseStyle = QString());

	QRect subControlRect(ComplexControl control, const QStyleOptionComplex * option, SubControl subControl,
						 const QWidget * widget = nullptr) const override;
};

#endif // GroupBoxTitleStyleH
