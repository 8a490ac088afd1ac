#ifndef ShadingControlModelInputWidgetH
#define ShadingControlModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class ShadingControlModelInputWidget;
}

namespace MV {
	class ShadingControlModel;
	class DIN4108_2Assessment;
}

/*! Input page of the movable shading control: always closed, by a schedule of the
	shading degree, or closed above a radiation intensity per orientation. */
class ShadingControlModelInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Both objects belong to the room and outlive the page. */
	ShadingControlModelInputWidget(QWidget * parent, MV::ShadingControlModel * shadingControl,
								   MV::DIN4108_2Assessment * assessment);
	~ShadingControlModelInputWidget() override;

	ShadingControlModelInputWidget(const ShadingControlModelInputWidget &) = delete;
	ShadingControlModelInputWidget & operator=(const ShadingControlModelInputWidget &) = delete;

	void updateInput();

public slots:
	/*! Refreshes the page when true. */
	void updateShadingControl(bool automaticShading);

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditMaxRadIntensityHor_editingFinished();
	void on_lineEditMaxRadIntensityWest_editingFinished();
	void on_lineEditMaxRadIntensitySouth_editingFinished();
	void on_lineEditMaxRadIntensityEast_editingFinished();
	void on_lineEditMaxRadIntensityNorth_editingFinished();

private:
	std::unique_ptr<Ui::ShadingControlModelInputWidget>	m_ui;
	MV::ShadingControlModel				*m_shadingControl;
	MV::DIN4108_2Assessment				*m_assessment;
};

#endif // ShadingControlModelInputWidgetH
