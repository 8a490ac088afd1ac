#ifndef CoolingModelInputWidgetH
#define CoolingModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class CoolingModelInputWidget;
}

namespace MV {
	class CoolingModel;
}

/*! Input page of the room's air conditioning: type, maximum power and the set-point
	schedules of temperature and relative humidity. */
class CoolingModelInputWidget : public QWidget {
	Q_OBJECT
public:
	CoolingModelInputWidget(QWidget * parent, MV::CoolingModel * model);
	/*! Keeps the shown maxima of both schedules for the next start. */
	~CoolingModelInputWidget() override;

	CoolingModelInputWidget(const CoolingModelInputWidget &) = delete;
	CoolingModelInputWidget & operator=(const CoolingModelInputWidget &) = delete;

	void updateInput();

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditMaxLoad_editingFinished();

private:
	std::unique_ptr<Ui::CoolingModelInputWidget>	m_ui;
	MV::CoolingModel			*m_model;
};

#endif // CoolingModelInputWidgetH
