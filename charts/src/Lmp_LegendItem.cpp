#include "Lmp_LegendItem.h"

namespace LMP {

LegendItem::LegendItem() {
	setMargin(4);
}


LegendItem::~LegendItem() {
}

} // namespace LMP
