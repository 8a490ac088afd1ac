#ifndef MV_RoomH
#define MV_RoomH

namespace MV {

/*! The room that the system simulates. */
class Room {
public:
	/*! Room volume [m3]. */
	double volume() const { return m_area * m_height; }

	/*! Floor area [m2]. */
	double	m_area = 15;
	/*! Clear room height [m]. */
	double	m_height = 3;
};

} // namespace MV

#endif // MV_RoomH
