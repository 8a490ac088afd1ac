#include "Lmp_BarLabelScaleDraw.h"

#include <cmath>

namespace LMP {

BarLabelScaleDraw::~BarLabelScaleDraw() {
}


QwtText BarLabelScaleDraw::label(double value) const {
	// round() rounds halves away from zero; out-of-range doubles must not reach the int cast
	double r = std::round(value);
	if (!(r >= 0) || r >= m_labels.size())
		return QwtText();
	return QwtText(m_labels[static_cast<int>(r)], QwtText::AutoText);
}

} // namespace LMP
