/*
 * Writes a room's enclosing surface to the project XML, reads it back and judges whether it can be
 * used. The file holds the adjacent zone's temperature in Celsius and its humidity in percent, the
 * members hold kelvin and a fraction, so writer and reader must stay inverses of each other.
 * Database items are referred to by id; reading takes over an id as it stands, and validation
 * looks it up. Validation reports through a text for the user, reading through the reader's error
 * state, and the check of the temperature file through an exception. Reading does not check that
 * file's path, so the check has to follow before the file is opened.
 */
#include "MV_RoomConstruction.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_ShadingType.h"
#include "MV_WindowType.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// These words are part of the file format and stay untranslated. readXML() compares with the same
// three, so a new spelling has to be made in both places.
const char * typeKeyword(RoomConstruction::Type t) {
	switch (t) {
		case RoomConstruction::OUTSIDE				: return "Outside";
		case RoomConstruction::INSIDE				: return "Inside";
		case RoomConstruction::FIXED_TEMPERATURE	: return "FixedTemperature";
	}
	// Reached only with a value outside the enum. A debug build stops here; where Q_ASSERT is
	// compiled out, the default type is written.
	Q_ASSERT(false);
	return "Outside";
}

/*! False with errorText set when a referenced window or shading type is missing or invalid. */
template <typename T>
bool checkItem(const T * item, const QString & missingText, const QString & invalidText, QString & errorText) {
	if (item == nullptr) {
		errorText = missingText;
		return false;
	}
	if (!item->isValid()) {
		errorText = invalidText;
		return false;
	}
	return true;
}

} // namespace


// The checks go from the references to the sizes and stop at the first failure, so errorText names
// one problem at a time.
bool RoomConstruction::isValid(const Database * db, QString & errorText) const {
	Q_ASSERT(db != nullptr);
	const ConstructionType * ct = db->constructionById(m_constructionId);
	if (ct == nullptr) {
		errorText = tr("Missing or invalid construction type Id. Please select a valid construction type!");
		return false;
	}
	if (!ct->isValid(db)) {
		errorText = tr("Error in construction type definition. Open the database and check the construction "
					   "input data!");
		return false;
	}
	// Id 0 means no window and skips the lookup, whereas the construction type above is looked up
	// whatever its id is. Any other id must lead to an item that is valid itself.
	if (m_windowId != 0 && !checkItem(db->windowById(m_windowId),
			tr("Unknown or undefined window type. Please select a different window for this construction!"),
			tr("Error in definition of the window used in this construction. Open the database and check the "
			   "input data for this window type!"), errorText))
	{
		return false;
	}
	if (m_shadingTypeId != 0 && !checkItem(db->shadingTypeById(m_shadingTypeId),
			tr("Unknown or undefined shading type. Please select a different shading type for this construction!"),
			tr("Error in definition of the shading type used in this construction. Open the database and check "
			   "the input data for this shading type!"), errorText))
	{
		return false;
	}
	// an infinite area is no size, and a saved one could not be read again
	if (!std::isfinite(m_area)) {
		errorText = tr("The wall area must be a finite number.");
		return false;
	}
	// An area of 0 passes, so a surface may consist of its window alone.
	if (!(m_area >= 0)) {
		errorText = tr("The total wall area cannot be negative.");
		return false;
	}
	if (!std::isfinite(m_windowArea)) {
		errorText = tr("The window area must be a finite number.");
		return false;
	}
	if (!(m_windowArea >= 0)) {
		errorText = tr("The window area cannot be negative.");
		return false;
	}
	// Two finite areas can still overflow when added: 1e308 and 1e308 each pass the checks above,
	// but their sum exceeds the largest double, about 1.8e308, and becomes infinite.
	if (!std::isfinite(m_area + m_windowArea)) {
		errorText = tr("The wall area and the window area must add up to a finite number.");
		return false;
	}
	return true;
}


QString RoomConstruction::typeToString(Type t) {
	switch (t) {
		case OUTSIDE			: return tr("Outside wall/roof");
		case INSIDE				: return tr("Inside wall/construction");
		case FIXED_TEMPERATURE	: return tr("Construction to other thermal zone");
	}
	Q_ASSERT(false);
	return QString();
}


void RoomConstruction::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("RoomConstruction");
	writer.writeTextElement("orientation", exactNumberText(m_orientation));
	writer.writeTextElement("inclination", exactNumberText(m_inclination));
	writer.writeTextElement("R_ue", exactNumberText(m_Rse));
	writer.writeTextElement("R_ui", exactNumberText(m_Rsi));
	writer.writeTextElement("beta_e", exactNumberText(m_betaOutside));
	writer.writeTextElement("beta_i", exactNumberText(m_betaInside));
	writer.writeTextElement("ad", exactNumberText(m_absorption));
	// The adjacent temperature is saved for this type alone. A construction of another type that
	// is read into a new object has the default of 285.15 K again.
	if (m_type == FIXED_TEMPERATURE) {
		// 285.15 K is written as 12. The lambda repeats the conversion of readXML(), so the two
		// must change together.
		writer.writeTextElement("zoneT", exactNumberText(m_adjacentTemperature - 273.15, m_adjacentTemperature,
																  [](double celsius) { return celsius + 273.15; }));
		if (m_adjacentTemperatureFile.isValid())
			writer.writeTextElement("zoneTKVD", QString::fromStdString(m_adjacentTemperatureFile.str()));
	}
	// Written for every type, as percent: 0.5 becomes 50.
	writer.writeTextElement("zoneRH", exactNumberText(100 * m_adjacentRelativeHumidity, m_adjacentRelativeHumidity,
														  [](double percent) { return percent / 100; }));
	writer.writeTextElement("AW", exactNumberText(m_area));
	writer.writeTextElement("AF", exactNumberText(m_windowArea));
	writer.writeTextElement("constructionId", QString::number(m_constructionId));
	writer.writeTextElement("windowId", QString::number(m_windowId));
	writer.writeTextElement("shadingTypeId", QString::number(m_shadingTypeId));
	writer.writeTextElement("type", typeKeyword(m_type));
	writer.writeEndElement();
}


void RoomConstruction::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	// The first end element that the loop itself meets counts as the end of the construction. This
	// works because the read helpers consume a child up to its own end tag. Members without an
	// element in the file keep the value they had.
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement())
			break;
		if (!reader.isStartElement())
			continue;
		// The reference points into the reader's storage, so each branch uses tag before it reads
		// on.
		const QStringRef tag = reader.name();
		double * number = nullptr;
		unsigned int * id = nullptr;
		if (tag == QLatin1String("orientation"))			number = &m_orientation;
		else if (tag == QLatin1String("inclination"))		number = &m_inclination;
		else if (tag == QLatin1String("R_ue"))				number = &m_Rse;
		else if (tag == QLatin1String("R_ui"))				number = &m_Rsi;
		else if (tag == QLatin1String("beta_e"))			number = &m_betaOutside;
		else if (tag == QLatin1String("beta_i"))			number = &m_betaInside;
		else if (tag == QLatin1String("ad"))				number = &m_absorption;
		else if (tag == QLatin1String("AW"))				number = &m_area;
		else if (tag == QLatin1String("AF"))				number = &m_windowArea;
		else if (tag == QLatin1String("constructionId"))	id = &m_constructionId;
		else if (tag == QLatin1String("windowId"))			id = &m_windowId;
		else if (tag == QLatin1String("shadingTypeId"))		id = &m_shadingTypeId;

		// numbers and ids that cannot be read are reader errors: a construction must
		// not silently get 0 (or lose its construction type)
		if (number != nullptr) {
			*number = readDoubleElement(reader);
		}
		else if (id != nullptr) {
			*id = readUnsignedElement(reader);
		}
		else if (tag == QLatin1String("zoneT")) {
			m_adjacentTemperature = readDoubleElement(reader) + 273.15;
		}
		else if (tag == QLatin1String("zoneTKVD")) {
			m_adjacentTemperatureFile = ZEP::Path(readTextElement(reader).toUtf8().toStdString());
		}
		else if (tag == QLatin1String("zoneRH")) {
			m_adjacentRelativeHumidity = readDoubleElement(reader) / 100;
		}
		else if (tag == QLatin1String("type")) {
			// An unknown word leaves m_type unchanged and puts the reader into its error state,
			// which also ends the loop. An error that reading the text has already raised is kept,
			// as it names the first cause.
			const QString t = readTextElement(reader);
			if (t == QLatin1String("Inside"))
				m_type = INSIDE;
			else if (t == QLatin1String("FixedTemperature"))
				m_type = FIXED_TEMPERATURE;
			else if (t == QLatin1String("Outside"))
				m_type = OUTSIDE;
			else if (!reader.hasError())
				reader.raiseError(tr("Unknown construction type '%1' in element 'type' (expected Outside, Inside "
									 "or FixedTemperature).").arg(t));
		}
		else {
			ZEP::ZEP_Message(ZEP::FormatString("Found unknown element in RoomConstruction tag: '%1'.")
							 .arg(tag.toString().toUtf8().toStdString()), ZEP::MT_WARNING,
							 "RoomConstruction::readXML()", 1);
			readUnknownElement(reader);
		}
	}
}


void RoomConstruction::checkAdjacentTemperatureFile(const ZEP::Path & path) {
	const char * const FUNC_ID = "[RoomConstruction::checkAdjacentTemperatureFile]";
	namespace fs = std::filesystem;
	std::error_code ec;
	// The path is stored as UTF-8; u8path() keeps umlauts intact where the system's narrow
	// encoding is a different one.
	const fs::path p = fs::u8path(path.str());
	if (!fs::is_regular_file(p, ec))
		throw ZEP::Exception(ZEP::FormatString("Temperature file '%1' does not exist or is not a regular file.")
							 .arg(path.str()), FUNC_ID);
	// On failure file_size() returns the largest possible value, so ec must be tested before the
	// size is compared, or the message would complain of a huge file.
	const std::uintmax_t size = fs::file_size(p, ec);
	if (ec)
		throw ZEP::Exception(ZEP::FormatString("Cannot determine the size of temperature file '%1'.")
							 .arg(path.str()), FUNC_ID);
	// The limit itself is accepted: 16777216 bytes pass, one byte more is refused.
	if (size > static_cast<std::uintmax_t>(MAX_ADJACENT_TEMPERATURE_FILE_SIZE))
		throw ZEP::Exception(ZEP::FormatString("Temperature file '%1' is too large (%2 bytes, at most %3 bytes "
											   "allowed).").arg(path.str()).arg(static_cast<unsigned long>(size))
							 .arg(static_cast<unsigned long>(MAX_ADJACENT_TEMPERATURE_FILE_SIZE)), FUNC_ID);
}

} // namespace MV
