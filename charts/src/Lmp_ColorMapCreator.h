#ifndef Lmp_ColorMapCreatorH
#define Lmp_ColorMapCreatorH

#include <memory>

#include "Lmp_ColorMap.h"

class QwtColorMap;

namespace LMP {

/*! Turns a ColorMap into a Qwt colour map. */
class ColorMapCreator {
public:
	/*! Returns a new Qwt colour map (null for an unknown type).
		With fixed the linear map uses Qwt's fixed-colour mode. Invalid stop lists
		are reported and give Qwt's default colours. */
	static std::unique_ptr<QwtColorMap> createColorMap(const ColorMap & map, bool fixed);
};

} // namespace LMP

#endif // Lmp_ColorMapCreatorH
