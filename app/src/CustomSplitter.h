#ifndef CustomSplitterH
#define CustomSplitterH

#include <QSplitter>

/*! The vertical splitter between the input tabs and the results view; its handles
	are CustomSplitterHandle. */
class CustomSplitter : public QSplitter {
	Q_OBJECT
public:
	explicit CustomSplitter(QWidget * parent = nullptr);

protected:
	QSplitterHandle * createHandle() override;
};

#endif // CustomSplitterH
