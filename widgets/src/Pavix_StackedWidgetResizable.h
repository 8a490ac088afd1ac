#ifndef Pavix_StackedWidgetResizableH
#define Pavix_StackedWidgetResizableH

#include <QStackedWidget>

namespace Pavix {

/*! A stacked widget whose size follows its current page, not its largest one. */
class StackedWidgetResizable : public QStackedWidget {
	Q_OBJECT
public:
	explicit StackedWidgetResizable(QWidget * parent = nullptr);

	/*! Adds a page whose size counts only while it is current; returns its index. */
	int addWidget(QWidget * w);

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;
	bool hasHeightForWidth() const override { return false; }

public slots:
	void onCurrentChanged(int index);
};

} // namespace Pavix

#endif // Pavix_StackedWidgetResizableH
