#ifndef MV_ElementH
#define MV_ElementH

#include <cstdint>

namespace MV {

class Material;

/*! One finite volume of a wall. */
struct Element {
	/*! Running number within the construction, 0 at the outside surface. */
	std::uint32_t		index = 0;
	/*! Width in m. */
	double				dx = 0;
	/*! Centre, measured from the outside surface, in m. */
	double				x = 0;
	/*! Material of the layer; points into the material map it was meshed with (for a room
		model its own copy of the database), not owned. */
	const Material *	material = nullptr;
};

} // namespace MV

#endif // MV_ElementH
