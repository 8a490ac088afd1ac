#ifndef OccupancyLoadModelInputWidgetH
#define OccupancyLoadModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class OccupancyLoadModelInputWidget;
}

namespace MV {
	class UserLoads;
}

/*! Input page of the occupants: the heat per person and the schedule of their number. */
class OccupancyLoadModelInputWidget : public QWidget {
	Q_OBJECT
public:
	OccupancyLoadModelInputWidget(QWidget * parent, MV::UserLoads * loads);
	/*! Keeps the shown maximum of the schedule for the next start. */
	~OccupancyLoadModelInputWidget() override;

	OccupancyLoadModelInputWidget(const OccupancyLoadModelInputWidget &) = delete;
	OccupancyLoadModelInputWidget & operator=(const OccupancyLoadModelInputWidget &) = delete;

	void updateInput();

private slots:
	void on_lineEditPersonLoad_editingFinished();

private:
	std::unique_ptr<Ui::OccupancyLoadModelInputWidget>	m_ui;
	MV::UserLoads						*m_loads;
};

#endif // OccupancyLoadModelInputWidgetH
