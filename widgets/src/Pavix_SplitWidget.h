#ifndef Pavix_SplitWidgetH
#define Pavix_SplitWidgetH

#include <memory>

#include <QWidget>

class QSplitter;
class QVBoxLayout;

namespace Pavix {

/*! A tree of split views: the root is a leaf widget or a splitter with exactly two
	children, each again a leaf or such a splitter.
*/
class SplitWidget : public QWidget {
	Q_OBJECT
public:
	explicit SplitWidget(QWidget * parent = nullptr);

	/*! Deletes the current root and makes w (not null) the root. */
	void setRootWidget(QWidget * w);
	/*! Takes the root out (without parent). Null when there is none. */
	std::unique_ptr<QWidget> releaseRootWidget();
	QWidget * rootWidget() const { return m_rootWidget; }

	/*! Replaces leaf w by a splitter holding w and newWidget; orientation names the
		direction of the dividing line. */
	void split(QWidget * w, QWidget * newWidget, Qt::Orientation orientation, bool insertBefore = false);
	/*! Removes and destroys leaf w (not the root); its sibling moves up one level. */
	void removeWidget(QWidget * w);

	/*! Sibling of w (first leaf below it when it is a splitter); null for the root. */
	QWidget * neighbor(QWidget * w);
	/*! First non-splitter widget following the first children downwards. */
	QWidget * searchWidget(QSplitter * s);
	QWidget * child(QSplitter * s, bool first);
	bool hasChilds(const QWidget * w) const;

private:
	QWidget			*m_rootWidget;
	QVBoxLayout		*m_mainLayout;
};

} // namespace Pavix

#endif // Pavix_SplitWidgetH
