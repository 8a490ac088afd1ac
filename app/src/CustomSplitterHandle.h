#ifndef CustomSplitterHandleH
#define CustomSplitterHandleH

#include <QSplitterHandle>

/*! Splitter handle drawn with a gradient and three grip marks at the middle of its top edge. */
class CustomSplitterHandle : public QSplitterHandle {
	Q_OBJECT
public:
	explicit CustomSplitterHandle(QSplitter * parent);

protected:
	void paintEvent(QPaintEvent * event) override;
};

#endif // CustomSplitterHandleH
