#ifndef EquipmentLoadModelInputWidgetH
#define EquipmentLoadModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class EquipmentLoadModelInputWidget;
}

namespace MV {
	class UserLoads;
}

/*! Input page of the heat gain from equipment (W/m2 floor area): one schedule. */
class EquipmentLoadModelInputWidget : public QWidget {
	Q_OBJECT
public:
	EquipmentLoadModelInputWidget(QWidget * parent, MV::UserLoads * loads);
	/*! Keeps the shown maximum of the schedule for the next start. */
	~EquipmentLoadModelInputWidget() override;

	EquipmentLoadModelInputWidget(const EquipmentLoadModelInputWidget &) = delete;
	EquipmentLoadModelInputWidget & operator=(const EquipmentLoadModelInputWidget &) = delete;

	void updateInput();

private:
	std::unique_ptr<Ui::EquipmentLoadModelInputWidget>	m_ui;
	MV::UserLoads	*m_loads;
};

#endif // EquipmentLoadModelInputWidgetH
