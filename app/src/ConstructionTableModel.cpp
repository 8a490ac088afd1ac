/*
 * Shows the constructions of a room as an editable table and writes accepted edits straight back
 * into the room. The index of a construction in the room's list is its row, and the structural
 * shading list of the room's shading control model is matched to it by the same index.
 * isCellEnabled decides which cells apply to a row, and both flags and data follow it. Edits
 * arrive in setData, which checks the value, keeps wall area, window area and shading consistent,
 * and then reports the whole row as changed. A construction type set below the stored rows makes
 * the list grow through appendConstruction. Code that changes the room by another way has to call
 * resetModel afterwards.
 */
#include "ConstructionTableModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QIcon>
#include <QMessageBox>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <Pavix_ElidedLabel.h>
#include <Pavix_Locale.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_Room.h>
#include <MV_ShadingType.h>
#include <MV_WindowType.h>

namespace {

// Held as int because data() returns it in a QVariant, where views expect the alignment as a plain
// integer.
const int RIGHT_ALIGNED = Qt::AlignRight | Qt::AlignVCenter;

QString fixed(double v, int decimals) {
	return Pavix::Locale().toString(v, 'f', decimals);
}

// Uses the fewest digits that still read back as the same double, so 22.5 stays 22.5 and no
// precision is lost in the text.
QString shortest(double v) {
	return Pavix::Locale().toString(v, 'g', QLocale::FloatingPointShortest);
}

/*! A finite double from value (text read as typed), false for anything else. */
bool finiteNumber(const QVariant & value, double & v) {
	bool ok = false;
	v = Pavix::Locale().editValueToDouble(value, &ok);
	return ok;
}

/*! An id (0 included) from value, false for negative or too large numbers. */
bool idNumber(const QVariant & value, unsigned int & id) {
	bool ok = false;
	// Read as a signed 64-bit number first, so that values outside the id range are seen before
	// the cast: -1 would otherwise wrap to 4294967295, and 4294967296 to 0. On failure id keeps
	// the value it had.
	const qlonglong v = value.toLongLong(&ok);
	if (!ok || v < 0 || v > static_cast<qlonglong>(std::numeric_limits<unsigned int>::max()))
		return false;
	id = static_cast<unsigned int>(v);
	return true;
}

/*! The area shown and typed: the wall without windows and its windows together. */
double totalArea(const MV::RoomConstruction & c) {
	return c.m_area + c.m_windowArea;
}

/*! Whether wall and window area, and their total, are numbers that a project file keeps. */
bool finiteAreas(double wall, double window) {
	// The sum needs its own test because two finite doubles can add up to infinity, for example
	// 1e308 + 1e308.
	return std::isfinite(wall) && std::isfinite(window) && std::isfinite(wall + window);
}

} // namespace


// Both pointers are kept as passed and used without a null check, so room and database must exist
// for as long as a view may ask the model for anything.
ConstructionTableModel::ConstructionTableModel(QObject * parent, MV::Room * room, MV::Database * db) :
	QAbstractTableModel(parent),
	m_room(room),
	m_db(db)
{
}


// One more than the number of constructions, so there is a blank row after the last one in which
// the next can be entered. Short lists are filled up with blank rows to MIN_ROWS; these have no
// entry in the room.
int ConstructionTableModel::rowCount(const QModelIndex &) const {
	return std::max(MIN_ROWS, static_cast<int>(m_room->m_constructions.size()) + 1);
}


int ConstructionTableModel::columnCount(const QModelIndex &) const {
	return NUM_COLUMNS;
}


QVariant ConstructionTableModel::headerData(int section, Qt::Orientation, int role) const {
	if (role == Qt::DisplayRole) {
		switch (section) {
			case COL_ID :						return tr("Id");
			case CONSTRUCTION_TYPE :			return tr("Construction");
			case COL_TYPE :						return tr("Construction type");
			case COL_AREA :						return tr("Area [m2]");
			case COL_ORIENTATION :				return tr("Orientation [deg]");
			case COL_INCLINATION :				return tr("Inclination [deg]");
			case COL_WINDOW :					return tr("Window type");
			case COL_WINDOW_AREA :				return tr("Window area [m2]");
			case COL_SHADING :					return tr("Shading type");
			case COL_ABSORPTION :				return tr("a");
			case COL_RSE :						return tr("Rse [m2K/W]");
			case COL_RSI :						return tr("Rsi [m2K/W]");
			case COL_OPPOSITE_TEMPERATURE :		return tr("Opposite room temperature [°C]");
			default :							return QVariant();
		}
	}
	if (role == Qt::ToolTipRole) {
		switch (section) {
			case CONSTRUCTION_TYPE :
				return tr("<html><body><p>The construction type to be used. If the construction type is not selected "
						  "the wall/roof is not considered in the simulation and all other construction inputs are "
						  "disabled.</p></body></html>");
			case COL_TYPE :
				return tr("<html><body><p>The type of the construction; outside wall/roof, inside construction, wall "
						  "to conditioned zone[m<sup>2</sup>].</p></body></html>");
			case COL_AREA :
				return tr("<html><body><p>The total wall/roof area including the windows in "
						  "[m<sup>2</sup>].</p></body></html>");
			case COL_ORIENTATION :
				return tr("<html><body><p>The orientation of the wall/roof in degrees starting north with 0 "
						  "degrees.</p></body></html>");
			case COL_INCLINATION :
				return tr("<html><body><p>The inclination of the construction in degrees: 0 - flat roof, 90 - "
						  "wall.</p></body></html>");
			case COL_WINDOW :
				return tr("<html><body><p>The window type used in the construction (if any).</p></body></html>");
			case COL_WINDOW_AREA :
				return tr("<html><body><p>The total window area (the sum of the areas of all windows, if several "
						  "windows are in the same wall.</p></body></html>");
			case COL_SHADING :
				return tr("<html><body><p>The type of shading used for the window.</p></body></html>");
			case COL_ABSORPTION :
				return tr("<html><body><p>Absorption coefficient for short wave radiation on outside "
						  "surface.</p></body></html>");
			case COL_RSE :
				return tr("<html><body><p>Surface heat transfer coefficient on outside (convective and "
						  "radiative).</p></body></html>");
			case COL_RSI :
				return tr("<html><body><p>Surface heat transfer coefficient coefficient on room side (convective "
						  "and radiative).</p></body></html>");
			case COL_OPPOSITE_TEMPERATURE :
				return tr("<html><body><p>Temperature in room on the opposite side of this "
						  "construction.</p></body></html>");
			default :
				return QVariant();
		}
	}
	return QVariant();
}


// Gives nullptr both for rows past the end of the list and for stored rows whose construction id
// is 0, so callers treat the two alike as blank. The pointer points into the vector and must not
// be kept across a call that lets the list grow.
const MV::RoomConstruction * ConstructionTableModel::constructionWithType(int row) const {
	if (row < 0 || row >= static_cast<int>(m_room->m_constructions.size()))
		return nullptr;
	const MV::RoomConstruction & c = m_room->m_constructions[static_cast<std::size_t>(row)];
	return c.m_constructionId == 0 ? nullptr : &c;
}


// An unknown type value gives an empty string, which data() turns into an empty cell.
QString ConstructionTableModel::typeText(int type) {
	switch (type) {
		case MV::RoomConstruction::OUTSIDE :			return tr("Outside construction");
		case MV::RoomConstruction::INSIDE :				return tr("Inside construction");
		case MV::RoomConstruction::FIXED_TEMPERATURE :	return tr("Construction to fixed-temperature zone");
		default :										return QString();
	}
}


QString ConstructionTableModel::unknownConstructionTypeText() {
	return tr("<unknown construction type>");
}


QString ConstructionTableModel::unknownWindowTypeText() {
	return tr("<unknown window type>");
}


QString ConstructionTableModel::unknownShadingTypeText() {
	return tr("<unknown shading type>");
}


// The range comparisons depend on the numeric order of the column constants: moving or inserting a
// column changes which cells are enabled here. In a blank row only the construction type is open,
// since every other value needs a type first.
bool ConstructionTableModel::isCellEnabled(const QModelIndex & index) const {
	const int col = index.column();
	const MV::RoomConstruction * c = constructionWithType(index.row());
	if (c == nullptr)
		return col == CONSTRUCTION_TYPE;
	switch (c->m_type) {
		case MV::RoomConstruction::INSIDE :
			return col <= COL_AREA || col == COL_RSI;
		case MV::RoomConstruction::FIXED_TEMPERATURE :
			return col <= COL_AREA || (col >= COL_RSE && col <= COL_OPPOSITE_TEMPERATURE);
		default :
			if (col == COL_OPPOSITE_TEMPERATURE)
				return false;
			// Without a window type there is nothing to give an area or a shading to; the window
			// type cell itself stays enabled so that one can be chosen.
			if (c->m_windowId == 0 && (col == COL_WINDOW_AREA || col == COL_SHADING))
				return false;
			return col >= 0 && col < NUM_COLUMNS;
	}
}


// Cells that do not apply stay enabled for the view but can be neither selected nor edited. The
// delegate uses the editable flag to choose the coloured background, so this also decides how a
// cell looks.
Qt::ItemFlags ConstructionTableModel::flags(const QModelIndex & index) const {
	if (index.column() >= CONSTRUCTION_TYPE && isCellEnabled(index))
		return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
	return Qt::ItemIsEnabled;
}


QString ConstructionTableModel::compassText(double orientation) {
	double a = orientation;
	if (!std::isfinite(a))
		return QString();
	// Adds as many full turns as a negative angle needs: -90 becomes 270, and -450 gets ceil(1.25)
	// = 2 turns and also becomes 270. Angles of 360 and more are not wrapped and give no text.
	if (a < 0)
		a += 360 * std::ceil(-a / 360);
	if (a >= 360)
		return QString();
	// The literals are only marked for translation here; tr() looks up the chosen one at run time.
	const char * const patterns[] = {
		QT_TR_NOOP("%L1 - North"), QT_TR_NOOP("%L1 - North-East"), QT_TR_NOOP("%L1 - East"),
		QT_TR_NOOP("%L1 - South-East"), QT_TR_NOOP("%L1 - South"), QT_TR_NOOP("%L1 - South-West"),
		QT_TR_NOOP("%L1 - West"), QT_TR_NOOP("%L1 - North-West")
	};
	// sectors of 45 degrees centred on the directions; the last half sector is north again
	int sector = static_cast<int>(std::floor((a + 22.5) / 45));
	// For 350 degrees floor(372.5 / 45) is 8, one past the last pattern, and means north just as
	// sector 0 does. Without this step the array would be read beyond its end.
	if (sector >= 8)
		sector = 0;
	// The number is inserted as finished text, so it has the format of Pavix::Locale with all its
	// digits; the shown angle is the wrapped one.
	return tr(patterns[sector]).replace(QLatin1String("%L1"), shortest(a));
}


QVariant ConstructionTableModel::data(const QModelIndex & index, int role) const {
	// Cells that do not apply return nothing in any role. A value still stored in the
	// construction, such as a shading id without a window, is therefore hidden and not deleted.
	if (!index.isValid() || !isCellEnabled(index))
		return QVariant();
	const int col = index.column();
	const int row = index.row();
	const MV::RoomConstruction * c = constructionWithType(row);
	if (c == nullptr) {
		// rows at or beyond the list and rows without type
		if (col == CONSTRUCTION_TYPE && (role == Qt::DisplayRole || role == Qt::EditRole))
			return MV::Database::invalidConstructionText();
		return QVariant();
	}

	if (role == Qt::TextAlignmentRole) {
		switch (col) {
			case COL_ID : case COL_AREA : case COL_WINDOW_AREA : case COL_ABSORPTION : case COL_RSE : case COL_RSI :
				return RIGHT_ALIGNED;
			default :
				return QVariant();
		}
	}

	// Handled for all roles before the display and edit branches: the column has only an icon and,
	// for an invalid construction, the message from isValid as tool tip.
	if (col == COL_VALID) {
		if (role != Qt::DecorationRole && role != Qt::ToolTipRole)
			return QVariant();
		QString message;
		const bool valid = c->isValid(m_db, message);
		if (role == Qt::DecorationRole)
			return QIcon(valid ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
		return valid ? QVariant() : QVariant(message);
	}

	// The delegate compares this number with 2 to draw its file button and to react to clicks on
	// it, and its type combo box stores 2 for the fixed-temperature kind. The enumerator values
	// and those literals must stay in step.
	if (col == COL_OPPOSITE_TEMPERATURE && role == Qt::UserRole)
		return static_cast<int>(c->m_type);

	// the name columns are narrower than a long name: the tool tip has all of it
	if (role == Qt::ToolTipRole && (col == CONSTRUCTION_TYPE || col == COL_WINDOW || col == COL_SHADING))
		return Pavix::plainToolTip(data(index, Qt::DisplayRole).toString());

	if (role == Qt::DisplayRole) {
		switch (col) {
			case COL_ID :
				return QString("%1").arg(row);
			case CONSTRUCTION_TYPE : {
				// a type removed from the database: the row keeps its values and says so
				const MV::ConstructionType * ct = m_db->constructionById(c->m_constructionId);
				return ct != nullptr ? ct->name() : unknownConstructionTypeText();
			}
			case COL_TYPE : {
				const QString type = typeText(c->m_type);
				return type.isEmpty() ? QVariant() : QVariant(type);
			}
			case COL_AREA :
				return fixed(totalArea(*c), 2);
			case COL_ORIENTATION :
				return compassText(c->m_orientation);
			case COL_INCLINATION :
				// Only the exact values get a name; 44.9 is shown as a plain number, so a rounded
				// label never hides the real inclination.
				if (c->m_inclination == 0)
					return tr(" 0 - Horizontal");
				if (c->m_inclination == 45)
					return tr("45 - Tilted");
				if (c->m_inclination == 90)
					return tr("90 - Vertical");
				return shortest(c->m_inclination);
			case COL_WINDOW : {
				if (c->m_windowId == 0)
					return MV::Database::noWindowText();
				const MV::WindowType * wt = m_db->windowById(c->m_windowId);
				return wt != nullptr ? wt->name() : unknownWindowTypeText();
			}
			case COL_WINDOW_AREA :
				return fixed(c->m_windowArea, 2);
			case COL_SHADING : {
				if (c->m_shadingTypeId == 0)
					return MV::Database::noShadingText();
				const MV::ShadingType * st = m_db->shadingTypeById(c->m_shadingTypeId);
				return st != nullptr ? st->name() : unknownShadingTypeText();
			}
			case COL_ABSORPTION :
				return fixed(c->m_absorption, 2);
			case COL_RSE :
				return fixed(c->m_Rse, 3);
			case COL_RSI :
				return fixed(c->m_Rsi, 3);
			case COL_OPPOSITE_TEMPERATURE :
				// A file takes precedence over the number, which may still be stored beside it.
				// Numbers are kept in kelvin and shown in degrees Celsius, so 293.15 reads 20.00.
				if (c->m_adjacentTemperatureFile.isValid())
					return QString::fromStdString(c->m_adjacentTemperatureFile.str());
				return fixed(c->m_adjacentTemperature - 273.15, 2);
			default :
				return QVariant();
		}
	}

	// Gives the stored values unrounded, unlike the display role, so that an editor can compare
	// and return them without losing digits.
	if (role == Qt::EditRole) {
		switch (col) {
			case CONSTRUCTION_TYPE :	return c->m_constructionId;
			case COL_TYPE :				return static_cast<int>(c->m_type);
			case COL_AREA :				return totalArea(*c);
			case COL_ORIENTATION :		return c->m_orientation;
			case COL_INCLINATION :		return c->m_inclination;
			case COL_WINDOW :			return c->m_windowId;
			case COL_WINDOW_AREA :		return c->m_windowArea;
			case COL_SHADING :			return c->m_shadingTypeId;
			case COL_ABSORPTION :		return c->m_absorption;
			case COL_RSE :				return c->m_Rse;
			case COL_RSI :				return c->m_Rsi;
			default :					return QVariant();
		}
	}
	return QVariant();
}


// Adds the shadings that are missing at the end and initialises each from its construction.
// Entries already there are not touched, and a list that is longer than the constructions is not
// cut.
void ConstructionTableModel::padShadings() {
	std::vector<MV::StructuralShading> & shadings = m_room->m_shadingControlModel.m_structuralShading;
	const std::size_t n = m_room->m_constructions.size();
	if (shadings.size() >= n)
		return;
	const std::size_t first = shadings.size();
	shadings.resize(n);
	for (std::size_t i = first; i < n; ++i)
		shadings[i].initShadingDevice(m_room->m_constructions[i]);
}


// Call this after the construction has been changed, because the shading device is set up from its
// current values. The padding comes first since row may lie beyond a shorter shading list; row
// itself must be a stored construction.
void ConstructionTableModel::reinitShading(int row) {
	padShadings();
	m_room->m_shadingControlModel.m_structuralShading[static_cast<std::size_t>(row)]
			.initShadingDevice(m_room->m_constructions[static_cast<std::size_t>(row)]);
}


// Expects a row at or beyond the end of the list. Id 0 is refused, because choosing no
// construction in a blank row must not create an entry.
bool ConstructionTableModel::appendConstruction(int row, const QVariant & value) {
	unsigned int id = 0;
	if (!idNumber(value, id) || id == 0)
		return false;
	// The loop below adds one entry to each list. If the shading list were still shorter, the new
	// shading would land at the index of an earlier construction.
	padShadings();
	const int oldRows = rowCount();
	// The list will have row + 1 entries, and one blank row follows them. While the result stays
	// within the rows already shown, no insertion is announced to the views.
	const int newRows = std::max(MIN_ROWS, row + 2);
	if (newRows > oldRows)
		beginInsertRows(QModelIndex(), oldRows, newRows - 1);
	std::vector<MV::RoomConstruction> & constructions = m_room->m_constructions;
	std::vector<MV::StructuralShading> & shadings = m_room->m_shadingControlModel.m_structuralShading;
	// Rows skipped between the old end and row are filled with default constructions: with 3
	// stored and a type set in row 5, entries 3, 4 and 5 are created and only the last gets the
	// id.
	while (static_cast<int>(constructions.size()) <= row) {
		constructions.push_back(MV::RoomConstruction());
		shadings.push_back(MV::StructuralShading());
	}
	constructions.back().m_constructionId = id;
	if (newRows > oldRows)
		endInsertRows();
	return true;
}


bool ConstructionTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid())
		return false;
	const int row = index.row();
	const int col = index.column();
	std::vector<MV::RoomConstruction> & constructions = m_room->m_constructions;

	// Past the end there is no construction to write to, so a construction type is the only value
	// that can be accepted here.
	if (row >= static_cast<int>(constructions.size())) {
		if (col != CONSTRUCTION_TYPE || !appendConstruction(row, value))
			return false;
		emit dataChanged(this->index(row, 0), this->index(row, NUM_COLUMNS - 1));
		return true;
	}
	if (role != Qt::EditRole)
		return false;

	// This reference stays valid through the switch because nothing below lets the list of
	// constructions grow; reinitShading may resize only the shading list.
	MV::RoomConstruction & c = constructions[static_cast<std::size_t>(row)];
	double v = 0;
	unsigned int id = 0;
	switch (col) {
		case COL_ID :
		case COL_VALID :
			break;

		case CONSTRUCTION_TYPE :
			// An unchanged id ends here, as unchanged values do in the cases below, so that
			// neither the shading is set up again nor the views are told of a change.
			if (!idNumber(value, id) || id == c.m_constructionId)
				return false;
			// a surface that gets its first construction type starts from the defaults
			if (c.m_constructionId == 0)
				c = MV::RoomConstruction();
			c.m_constructionId = id;
			reinitShading(row);
			break;

		case COL_TYPE : {
			// The upper limit is tested before the cast, so no number above the last accepted kind
			// gets into m_type.
			if (!idNumber(value, id) || id > MV::RoomConstruction::FIXED_TEMPERATURE)
				return false;
			const MV::RoomConstruction::Type type = static_cast<MV::RoomConstruction::Type>(id);
			if (type == c.m_type)
				return false;
			// The window id is left alone: a row switched to another kind and back shows its
			// window type again, with a window area of 0.
			c.m_type = type;
			// only outside constructions have windows: the wall stays, the total loses the window
			if (type != MV::RoomConstruction::OUTSIDE)
				c.m_windowArea = 0;
			reinitShading(row);
		} break;

		case COL_AREA : {
			// the total is typed; the wall is what the window leaves of it
			if (!finiteNumber(value, v))
				return false;
			// With 8 of wall and 2 of window, typing 12 gives 10 of wall and the same window.
			// Typing 1.5, less than the window alone, gives no wall and cuts the window to 1.5.
			const bool windowOnly = v < c.m_windowArea;
			const double wall = windowOnly ? 0 : v - c.m_windowArea;
			const double window = windowOnly ? v : c.m_windowArea;
			if (!finiteAreas(wall, window) || (wall == c.m_area && window == c.m_windowArea))
				return false;
			c.m_area = wall;
			c.m_windowArea = window;
			reinitShading(row);
		} break;

		case COL_ORIENTATION :
		case COL_INCLINATION : {
			if (!finiteNumber(value, v))
				return false;
			if (col == COL_INCLINATION && (v < 0 || v > 180))
				return false;
			// Orientation takes any finite angle and stores it as entered; only compassText wraps
			// it for display.
			double & target = col == COL_ORIENTATION ? c.m_orientation : c.m_inclination;
			if (v == target)
				return false;
			target = v;
			reinitShading(row);
		} break;

		case COL_WINDOW :
			if (!idNumber(value, id) || id == c.m_windowId)
				return false;
			c.m_windowId = id;
			// without window the window area becomes wall area; the total stays
			if (id == 0 && !std::isfinite(totalArea(c)))
				return false;
			if (id == 0) {
				c.m_area += c.m_windowArea;
				c.m_windowArea = 0;
			}
			reinitShading(row);
			break;

		case COL_WINDOW_AREA : {
			if (!finiteNumber(value, v))
				return false;
			// the total stays, unless the window is larger than it
			const double total = totalArea(c);
			// With 8 of wall and 2 of window, typing 5 leaves 5 of wall and the total of 10.
			// Typing 12 exceeds the total, so the wall becomes 0 and the total grows to 12.
			const double wall = v > total ? 0 : total - v;
			// An equal window area counts as unchanged only if it fits into the total. With a
			// stored wall of -1 and a window of 5 the total is 4, and entering 5 again goes on to
			// set the wall to 0.
			if (!finiteAreas(wall, v) || (v <= total && v == c.m_windowArea))
				return false;
			c.m_area = wall;
			c.m_windowArea = v;
			reinitShading(row);
		} break;

		case COL_SHADING :
			if (!idNumber(value, id) || id == c.m_shadingTypeId)
				return false;
			c.m_shadingTypeId = id;
			break;

		case COL_ABSORPTION :
		case COL_RSE :
		case COL_RSI : {
			if (!finiteNumber(value, v))
				return false;
			if (col == COL_ABSORPTION && (v < 0 || v > 1))
				return false;
			double & target = col == COL_ABSORPTION ? c.m_absorption : (col == COL_RSE ? c.m_Rse : c.m_Rsi);
			if (v == target)
				return false;
			target = v;
		} break;

		case COL_OPPOSITE_TEMPERATURE :
			if (!setOppositeTemperature(c, value.toString()))
				return false;
			break;

		default :
			return false;
	}
	// The whole row is reported because one edit reaches other cells: a type enables or disables
	// columns, a window area changes the validity or the wall, and the icon may change with any of
	// them.
	emit dataChanged(this->index(row, 0), this->index(row, NUM_COLUMNS - 1));
	return true;
}


// Tries the text as a number in degrees Celsius first and as a file name only after that, so a
// file whose name reads as a number is taken as a temperature. A number clears the file, whereas a
// file leaves the stored number in place.
bool ConstructionTableModel::setOppositeTemperature(MV::RoomConstruction & c, const QString & text) {
	const Pavix::Locale locale;
	bool ok = false;
	const double number = locale.toDoubleWithFallback(text, &ok);
	if (ok) {
		const double T = number + 273.15;
		// The same number is still a change while a file is set, because the file has to be
		// cleared for the number to count.
		if (T == c.m_adjacentTemperature && !c.m_adjacentTemperatureFile.isValid())
			return false;
		c.m_adjacentTemperature = T;
		c.m_adjacentTemperatureFile.clear();
		return true;
	}
	const QString reason = locale.refusalReason(text);
	if (!reason.isEmpty()) {
		// "20.500" is a temperature with two readings, not the name of a file
		QMessageBox::critical(nullptr, tr("Invalid input"), reason);
		return false;
	}

	const ZEP::Path typed(text.toStdString());
	ZEP::Path tested = typed;
	try {
		if (!typed.isAbsolute() && !m_room->m_projectFile.isEmpty())
			tested = ZEP::Path(m_room->m_projectFile.toStdString()).parentPath() / typed;
	}
	catch (ZEP::Exception & ex) {
		// a project path without folder: the name is tested as typed
		ex.writeMsgStackToError();
	}
	// A relative name has been joined to the folder of the project file by now, so the test does
	// not depend on the working directory once the project has a path.
	if (!tested.exists()) {
		// For a relative name the message shows the joined path, so the user sees where the file
		// was looked for.
		const QString shown = typed.isAbsolute() ? text : QString::fromStdString(tested.str());
		QMessageBox::critical(nullptr, tr("Invalid input"),
							  tr("The file path '%1' to climate data file is invalid (or the number you have entered "
								 "has invalid format).").arg(shown));
		return false;
	}
	// kept as typed: a relative name stays relative to the project
	c.m_adjacentTemperatureFile = typed;
	return true;
}


// Meant to be called after the room's data has been replaced, which is why nothing happens between
// the two calls. Views drop their indexes and selection and read everything anew.
void ConstructionTableModel::resetModel() {
	beginResetModel();
	endResetModel();
}
