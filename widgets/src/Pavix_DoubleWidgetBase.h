#ifndef Pavix_DoubleWidgetBaseH
#define Pavix_DoubleWidgetBaseH

#include <QWidget>

namespace Pavix {

/*! Two widgets sharing one place; exactly one of them is visible. */
class DoubleWidgetBase : public QWidget {
	Q_OBJECT
public:
	DoubleWidgetBase(QWidget * first, QWidget * second, QWidget * parent = nullptr);

	QWidget * firstWidget() const { return m_first; }
	QWidget * secondWidget() const { return m_second; }

signals:
	void widgetsChanged();

public slots:
	void toggleWidgets();
	void setFirstVisible(bool visible);

private:
	QWidget		*m_first;
	QWidget		*m_second;
};

} // namespace Pavix

#endif // Pavix_DoubleWidgetBaseH
