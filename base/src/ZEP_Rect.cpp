/*
 * Instantiates rectangle here for the two types the header declares extern.
 */
#include "ZEP_Rect.h"

namespace ZEP {

template class rectangle<int>;
template class rectangle<unsigned int>;

} // namespace ZEP
