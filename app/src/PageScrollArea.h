#ifndef PageScrollAreaH
#define PageScrollAreaH

#include <QScrollArea>

class QBoxLayout;

/*! A frameless scroll area that fills a page and holds what the page showed: the page can
	then be made smaller than its content needs (a small screen), and the content scrolls
	instead of pushing the window off the screen. At its size hint the content shows whole,
	without scroll bars. Content laid out in a horizontal box (a form beside its schedules)
	stacks its parts under each other while the area is narrower than they need side by side. */
class PageScrollArea : public QScrollArea {
	Q_OBJECT
public:
	/*! Moves page's layout, with the widgets it arranges, into a new area that fills page.
		The widgets stay below page (findChild and the page's form keep working); a page
		without layout is left alone and null is returned. */
	static PageScrollArea * wrapContents(QWidget * page);

	QSize sizeHint() const override;

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	explicit PageScrollArea(QWidget * parent);
	/*! Side by side when the parts fit the area's width, else under each other. */
	void arrangeParts();
	/*! The least size of the content with its parts side by side. */
	QSize sideBySideMinimum() const;

	/*! The content's layout when it may stack its parts (a left-to-right box), else null. */
	QBoxLayout	*m_parts;
};

#endif // PageScrollAreaH
