#include "Lmp_SeriesDataEmpty.h"
