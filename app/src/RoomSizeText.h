#ifndef RoomSizeTextH
#define RoomSizeTextH

namespace MV {
	class Room;
}

/*! Room sizes (floor area, height, volume) are shown with one number of decimals wherever
	they appear: the input page, the results summary and the report. */
namespace RoomSizeText {

/*! Decimals that v was entered with: the fewest that give v back, at most 4. */
int enteredDecimals(double v);

/*! As many decimals as the room's floor area and height were entered with, at least one. */
int decimals(const MV::Room & room);

} // namespace RoomSizeText

#endif // RoomSizeTextH
