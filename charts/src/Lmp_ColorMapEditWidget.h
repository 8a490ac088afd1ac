#ifndef Lmp_ColorMapEditWidgetH
#define Lmp_ColorMapEditWidgetH

#include <memory>

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "Lmp_ColorMap.h"

class QToolButton;

namespace LMP {

namespace Ui {
	class ColorMapEditWidget;
}

class AbstractChartModel;

/*! Edits the colour map of series 0 of a colour-grid or vector-field chart model:
	stop colours, HSV blends, interval count, inversion, presets and colour-map files.
	Every change goes into the model; the table follows the model's notifications.
*/
class ColorMapEditWidget : public QFrame {
	Q_OBJECT
public:
	/*! colorMapDirectory holds the user's colour-map files; they fill the free preset slots. */
	ColorMapEditWidget(QWidget * parent, const QString & colorMapDirectory);
	~ColorMapEditWidget() override;

	/*! Binds a model of chart type 4 or 6; null detaches the current one (the table
		keeps what it shows). A model of another type is refused with an error message
		and leaves the editor detached. */
	void setModel(AbstractChartModel * model);

	/*! Colour map of preset slot idx (0..13) with the given number of intervals; a
		default map for an unused slot. */
	ColorMap colorMapFromPreset(int idx, int steps) const;

	/*! Reads the colour-map files of the resource folder ":/colormaps/" and of the
		colour-map directory into the free preset slots (sorted by path). */
	void readColorMapsFromResource();

public slots:
	/*! Shows the model's colour map in the stop table. */
	void setProperties();
	void onSeriesViewChanged(int, int, int dataRole);

private slots:
	void on_buttonCalculate_clicked();
	void on_buttonLoadMap_clicked();
	void on_buttonSaveMap_clicked();
	void on_spinBoxCount_valueChanged(int count);
	void on_stopPointTable_cellChanged(int row, int column);
	void on_pushButtonInvertColorMap_clicked();
	void onToolButtonPresetClicked();
	void on_pushButtonGenerateHSVMap_clicked();

private:
	/*! The model's colour map, a default map when the value does not convert. */
	ColorMap modelColorMap() const;
	void storeColorMap(const ColorMap & map);
	/*! Background colours of the bottom (first stop) and top (last stop) rows; false
		for an empty table. */
	bool firstAndLastColor(QColor & first, QColor & last) const;

	std::unique_ptr<Ui::ColorMapEditWidget>					m_ui;
	AbstractChartModel						*m_model;
	QString									m_colorMapDirectory;
	int										m_chartType;
	int										m_colorMapRole;
	int										m_autoscaleRole;
	int										m_valueRangeRole;
	/*! Start directory of the load and save dialogs. */
	QString									m_lastDirectory;
	/*! Colour maps read from files, keyed by path. */
	QMap<QString, ColorMap>					m_colorMaps;
	/*! The 14 preset slots: button and name ("built-in:<n>", a file path, or empty). */
	QList<QPair<QToolButton *, QString> >	m_presets;
};

} // namespace LMP

#endif // Lmp_ColorMapEditWidgetH
