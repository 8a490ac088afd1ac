#ifndef HeatingModelInputWidgetH
#define HeatingModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class HeatingModelInputWidget;
}

namespace MV {
	class HeatingModel;
}

/*! Input page of the room's heating: type, maximum power and the set-point schedule. */
class HeatingModelInputWidget : public QWidget {
	Q_OBJECT
public:
	HeatingModelInputWidget(QWidget * parent, MV::HeatingModel * model);
	/*! Keeps the shown maximum of the schedule for the next start. */
	~HeatingModelInputWidget() override;

	HeatingModelInputWidget(const HeatingModelInputWidget &) = delete;
	HeatingModelInputWidget & operator=(const HeatingModelInputWidget &) = delete;

	void updateInput();

private slots:
	void on_comboBoxHeatingType_currentIndexChanged(int index);
	void on_lineEditMaxLoad_editingFinished();

private:
	std::unique_ptr<Ui::HeatingModelInputWidget>	m_ui;
	MV::HeatingModel			*m_model;
};

#endif // HeatingModelInputWidgetH
