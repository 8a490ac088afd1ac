#ifndef Lmp_LegendH
#define Lmp_LegendH

#include <qwt_legend.h>
#include <qwt_plot.h>

namespace LMP {

/*! Legend widget beside the canvas: no scroll bars, one icon-text spacing for all entries. */
class Legend : public QwtLegend {
	Q_OBJECT
public:
	/*! Inserts itself into plot (which must not be null) at position, replacing a
		previous legend widget of the plot. */
	Legend(QwtPlot * plot, QwtPlot::LegendPosition position);

	/*! Gives existing and later entries this spacing between icon and text. */
	void setSpacing(int spacing);
	int spacing() const { return m_spacing; }
	void setMaxColumns(unsigned int columns);

public slots:
	/*! Keeps the entries in plot item order. */
	void sortLegend();

protected:
	QWidget * createWidget(const QwtLegendData & data) const override;

private:
	int	m_spacing;
};

} // namespace LMP

#endif // Lmp_LegendH
