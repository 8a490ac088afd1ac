/*
 * Makes QSplitter use SplitWidgetHandle for the handles it creates.
 */
#include "Pavix_SplitWidgetSplitter.h"

#include "Pavix_SplitWidgetHandle.h"

namespace Pavix {

QSplitterHandle * SplitWidgetSplitter::createHandle() {
	return new SplitWidgetHandle(orientation(), this);
}

} // namespace Pavix
