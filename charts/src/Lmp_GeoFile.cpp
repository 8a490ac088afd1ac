#include "Lmp_GeoFile.h"
