#ifndef ConstructionTableModelH
#define ConstructionTableModelH

#include <QAbstractTableModel>

namespace MV {
	class Database;
	class Room;
	class RoomConstruction;
}

/*! The room's constructions as a table of 14 columns. The model holds no data of its
	own: it reads the room's constructions, writes edits straight into them and keeps the
	room's structural shading list (one entry per construction) in step. There are always
	at least 50 rows and one empty row after the last construction, where a new
	construction is entered by choosing its construction type.
*/
class ConstructionTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	enum Column {
		COL_ID					= 0,
		COL_VALID				= 1,
		CONSTRUCTION_TYPE		= 2,
		COL_TYPE				= 3,
		COL_AREA				= 4,
		COL_ORIENTATION			= 5,
		COL_INCLINATION			= 6,
		COL_WINDOW				= 7,
		COL_WINDOW_AREA			= 8,
		COL_SHADING				= 9,
		COL_ABSORPTION			= 10,
		COL_RSE					= 11,
		COL_RSI					= 12,
		COL_OPPOSITE_TEMPERATURE	= 13,
		NUM_COLUMNS				= 14
	};

	/*! Smallest number of rows shown. */
	static const int MIN_ROWS = 50;

	/*! room and db are not owned and must outlive the model. */
	ConstructionTableModel(QObject * parent, MV::Room * room, MV::Database * db);

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	/*! Stores an edit (edit role) in the room; true and dataChanged for the whole row
		when something was stored. Non-finite numbers, an absorption outside 0..1 and an
		inclination outside 0..180 degrees are refused. */
	bool setData(const QModelIndex & index, const QVariant & value, int role = Qt::EditRole) override;

	/*! Which cells of a row can be used: a row without construction type only column 2;
		inside constructions columns 0 to 4 and 12; constructions to a fixed-temperature zone
		0 to 4 and 11 to 13; outside constructions all but 13, and 8 and 9 only with a window. */
	bool isCellEnabled(const QModelIndex & index) const;

	/*! Announces that the room's construction list was replaced as a whole. */
	void resetModel();

	/*! Column 2 of a construction whose construction type the database does not hold. */
	static QString unknownConstructionTypeText();
	/*! Column 7 of a window whose window type the database does not hold. */
	static QString unknownWindowTypeText();
	/*! Column 9 of a shading whose shading type the database does not hold. */
	static QString unknownShadingTypeText();

	/*! The kind of a construction (an MV::RoomConstruction::Type) as the column "Construction
		type" names it, also in the report; empty for any other value. */
	static QString typeText(int type);

	/*! "%L1 - North" and its seven siblings for an orientation in degrees; negative angles
		are raised by whole turns; 360 and more give an empty text. */
	static QString compassText(double orientation);

private:
	/*! The construction of row when the row has a construction type id; the type may
		be unknown to the database (removed from it), and the row is shown all the same. */
	const MV::RoomConstruction * constructionWithType(int row) const;
	/*! Gives every construction its structural shading entry (a list that is too short is padded). */
	void padShadings();
	/*! Takes window area, orientation and inclination of construction row into its structural shading. */
	void reinitShading(int row);
	/*! Column 13: a number is the constant temperature, any other text names a file. */
	bool setOppositeTemperature(MV::RoomConstruction & c, const QString & text);
	bool appendConstruction(int row, const QVariant & value);

	MV::Room		*m_room;
	MV::Database	*m_db;
};

#endif // ConstructionTableModelH
