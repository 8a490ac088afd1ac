#ifndef Pavix_TooltipButtonBaseH
#define Pavix_TooltipButtonBaseH

#include <QPixmap>
#include <QStyle>

#include "Pavix_TooltipPopupController.h"

namespace Pavix {

/*! The information icon behind the caption and the hover help bubble, shared by the check box and
	the radio button. ButtonT is the Qt button, ContentsElement the style element holding its caption.
	Each instantiation keeps its own icon resource.
*/
template <typename ButtonT, QStyle::SubElement ContentsElement>
class TooltipButtonBase : public ButtonT {
public:
	explicit TooltipButtonBase(QWidget * parent = nullptr);
	TooltipButtonBase(const QString & text, QWidget * parent = nullptr);

	void setText(const QString & text);
	QString tooltipText() const { return m_popupController.content(); }
	void setTooltipText(const QString & text);

	/*! Room taken by the icon (6 px gap plus 16 px icon), 0 without content or icon. */
	int iconAreaWidth() const;

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

	static void setIconResource(const QString & resource);
	static QString iconResource() { return m_iconResource; }

	const QPixmap & iconPixmap() const { return m_iconPixmap; }
	/*! Where the icon is painted (empty without content or icon). */
	QRect iconRect() const;
	TooltipPopupController & popupController() { return m_popupController; }

protected:
	bool event(QEvent * event) override;
	void paintEvent(QPaintEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	void refreshIconPixmap();

	QString					m_text;
	bool					m_initialized = false;
	QPixmap					m_iconPixmap;
	TooltipPopupController	m_popupController;

	static QString			m_iconResource;
};

} // namespace Pavix

#endif // Pavix_TooltipButtonBaseH
