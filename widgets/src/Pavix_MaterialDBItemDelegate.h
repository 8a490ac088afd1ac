#ifndef Pavix_MaterialDBItemDelegateH
#define Pavix_MaterialDBItemDelegateH

#include <QColor>
#include <QItemDelegate>

namespace Pavix {

/*! Paints the material table: capability bars, and row backgrounds that tell built-in
	from user-defined materials.
*/
class MaterialDBItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit MaterialDBItemDelegate(QObject * parent = nullptr);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! Built-in rows back to the two style colours. */
	void setDefaultColors();
	/*! Backgrounds of built-in materials on even (bright) and alternate (dark) rows. */
	void setUserDefinedColors(const QColor & bright, const QColor & dark);
	/*! Background of user-defined materials. */
	void setUserColor(const QColor & color);
	/*! When off, the view's own alternating colours show. */
	void setAlternatingColors(bool alternating);

private:
	bool	m_alternatingColors = true;
	QColor	m_userColor;
	QColor	m_colorBright;
	QColor	m_colorDark;
};

} // namespace Pavix

#endif // Pavix_MaterialDBItemDelegateH
