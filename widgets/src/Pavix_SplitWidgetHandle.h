#ifndef Pavix_SplitWidgetHandleH
#define Pavix_SplitWidgetHandleH

#include <QSplitterHandle>

namespace Pavix {

/*! An 8-pixel splitter handle painted with a grey-blue-grey gradient. */
class SplitWidgetHandle : public QSplitterHandle {
	Q_OBJECT
public:
	SplitWidgetHandle(Qt::Orientation orientation, QSplitter * parent);

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace Pavix

#endif // Pavix_SplitWidgetHandleH
