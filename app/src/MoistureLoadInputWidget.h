#ifndef MoistureLoadInputWidgetH
#define MoistureLoadInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class MoistureLoadInputWidget;
}

namespace MV {
	class MoistureLoads;
}

/*! Input page of the moisture produced in the room (g/h): one schedule. */
class MoistureLoadInputWidget : public QWidget {
	Q_OBJECT
public:
	MoistureLoadInputWidget(QWidget * parent, MV::MoistureLoads * loads);
	/*! Keeps the shown maximum of the schedule for the next start. */
	~MoistureLoadInputWidget() override;

	MoistureLoadInputWidget(const MoistureLoadInputWidget &) = delete;
	MoistureLoadInputWidget & operator=(const MoistureLoadInputWidget &) = delete;

	void updateInput();

private:
	std::unique_ptr<Ui::MoistureLoadInputWidget>	m_ui;
	MV::MoistureLoads	*m_loads;
};

#endif // MoistureLoadInputWidgetH
