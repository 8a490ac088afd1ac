#ifndef Lmp_BarLabelScaleDrawH
#define Lmp_BarLabelScaleDrawH

#include <QStringList>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include "Lmp_ScaleDraw.h"

namespace LMP {

/*! Scale draw of a bar chart's x axis: writes the label of the bar position nearest
	to each tick.
*/
class BarLabelScaleDraw : public FractionalPenScaleDraw<QwtScaleDraw> {
public:
	~BarLabelScaleDraw() override;

	/*! The label at the rounded value; empty outside the label list. */
	QwtText label(double value) const override;

	QStringList	m_labels;
};

} // namespace LMP

#endif // Lmp_BarLabelScaleDrawH
