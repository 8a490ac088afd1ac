/*
 * Lets a QSplitter have its own kind of handle by overriding the createHandle() hook, which
 * QSplitter calls when widgets are inserted, not from its constructor.
 */
#ifndef Pavix_SplitWidgetSplitterH
#define Pavix_SplitWidgetSplitterH

#include <QSplitter>

namespace Pavix {

/*! A splitter whose handles are SplitWidgetHandle. */
class SplitWidgetSplitter : public QSplitter {
	Q_OBJECT
public:
	explicit SplitWidgetSplitter(QWidget * parent = nullptr) : QSplitter(parent) {}
	SplitWidgetSplitter(Qt::Orientation orientation, QWidget * parent = nullptr) : QSplitter(orientation, parent) {}

protected:
	QSplitterHandle * createHandle() override;
};

} // namespace Pavix

#endif // Pavix_SplitWidgetSplitterH
