/*
 * Gives the value of a time-dependent quantity for any hour of a year, from one of five
 * representations, and moves these to and from the project XML. The type selects which data count:
 * evaluation and writing branch on it, and reading skips elements that belong to a different type.
 * Hourly tables are indexed from 0 at the start of 1 January, while the linear spline runs in
 * seconds and is the one representation that uses the exact time. An annual table can also be
 * loaded from a KVD file, which happens after the whole element was read. Numbers that cannot be
 * read become reader errors; bad splines and files throw, so a caller has to handle both.
 */
#include "MV_Schedule.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <QCoreApplication>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>
#include <ZEP_UnitVector.h>
#include <ZEP_messages.h>

#include <ARO_ClimateDataLoader.h>

#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// 365 days of 86400 s; leap years do not occur.
const double SECONDS_PER_YEAR = 31536000.0;

/*! A message of the project reader in the interface language: the box that refuses the file shows it. */
ZEP::FormatString readerText(const char * text) {
	// The text is looked up before its placeholders are filled, so callers pass the literal with
	// %1 still in it, marked by QT_TRANSLATE_NOOP for the same context "Schedule".
	return ZEP::FormatString(QCoreApplication::translate("Schedule", text).toStdString());
}

// The position is the enum value: typeKeyword() uses the type as index and readXML() casts the
// index back. Reordering the list would give saved schedules a different type.
const char * const TYPE_KEYWORDS[Schedule::NUM_TYPES] = {
	"CONSTANT", "DAILY_SEASONAL", "DAILY_WEEK", "ANNUAL", "DATLINEAR"
};

// Index 0 is Monday, matching the day number modulo 7 in value(). Writer and reader share these
// words.
const char * const WEEKDAY_NAMES[7] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };

/*! Child elements that belong to one schedule type only. */
struct TypedElement {
	const char *	tag;
	Schedule::Type	type;
};

// A tag in this table is skipped by readXML() when the schedule has another type. "LinearSpline"
// is not listed and is therefore read whatever the type is.
const TypedElement TYPED_ELEMENTS[] = {
	{ "ConstantValue",		Schedule::CONSTANT },
	{ "SummerSchedule",		Schedule::DAILY_SEASONAL },
	{ "WinterSchedule",		Schedule::DAILY_SEASONAL },
	{ "SummerStartDay",		Schedule::DAILY_SEASONAL },
	{ "WinterStartDay",		Schedule::DAILY_SEASONAL },
	{ "WeekDaySchedule",	Schedule::DAILY_WEEK },
	{ "WeekEndSchedule",	Schedule::DAILY_WEEK },
	{ "WeekEndDays",		Schedule::DAILY_WEEK },
	{ "AnnualSchedule",		Schedule::ANNUAL },
	{ "AnnualScheduleKVD",	Schedule::ANNUAL }
};

std::string formatValues(const double * values, std::size_t n) {
	std::string out;
	for (std::size_t i = 0; i < n; ++i)
		out += exactNumberString(values[i]) + ' ';
	return out;
}

/*! Reads the numbers of the element the reader stands on into values[0..n): elements without
	a number keep their value, numbers beyond n are not used. A word that is no number is a
	reader error naming it, and values stay as they were. */
void readValues(QXmlStreamReader & reader, double * values, std::size_t n) {
	std::vector<double> read;
	if (!readDoubleListElement(reader, read))
		return;
	// Twenty numbers for 24 hours replace hours 0 to 19 and leave 20 to 23 as they were.
	std::copy(read.begin(), read.begin() + std::min(n, read.size()), values);
}

} // namespace


// A new schedule yields 0 at every hour. The start days count from 0, so 90 is 1 April and 273 is
// 1 October in a year of 365 days; the weekend is days 5 and 6, Saturday and Sunday.
Schedule::Schedule() :
	m_name("UndefinedSchedule"),
	m_type(DAILY_WEEK),
	m_constantValue(0),
	m_summerStartDay(90),
	m_winterStartDay(273)
{
	for (unsigned int i = 0; i < 24; ++i) {
		m_summerSchedule[i] = 0;
		m_winterSchedule[i] = 0;
		m_weekDaySchedule[i] = 0;
		m_weekEndSchedule[i] = 0;
	}
	for (unsigned int i = 0; i < 7; ++i)
		m_weekEndDays[i] = (i >= 5);
}


const char * Schedule::typeKeyword(Type t) {
	if (t < CONSTANT || t >= NUM_TYPES)
		return "";
	return TYPE_KEYWORDS[t];
}


// All types but DATLINEAR go by hourOfYear and ignore t; DATLINEAR goes by t [s] alone. A caller
// has to pass both for the same moment.
double Schedule::value(unsigned int hourOfYear, double t) const {
	if (hourOfYear >= HOURS_PER_YEAR)
		hourOfYear %= HOURS_PER_YEAR;
	// Day of the year and hour of the day, both from 0: hour 50 gives day 2, hour 2.
	const unsigned int d = hourOfYear / 24;
	const unsigned int k = hourOfYear % 24;

	switch (m_type) {
		case CONSTANT :
			return m_constantValue;

		case DAILY_SEASONAL : {
			const unsigned int s = m_summerStartDay;
			const unsigned int w = m_winterStartDay;
			bool summer;
			// The start day of a season belongs to it. When summer starts after winter it spans
			// the turn of the year: with s = 273 and w = 90, days 300 and 10 are summer and day
			// 100 is winter. Equal start days give summer all year, as one of the two conditions
			// then holds for any day.
			if (s < w)
				summer = (d >= s && d < w);
			else
				summer = (d >= s || d < w);
			return summer ? m_summerSchedule[k] : m_winterSchedule[k];
		}

		case DAILY_WEEK :
			// 1 January of the simulated year is a Monday
			return m_weekEndDays[d % 7] ? m_weekEndSchedule[k] : m_weekDaySchedule[k];

		case ANNUAL :
			// Without a full table the constant value stands in, so the index cannot run past the
			// end.
			if (hasAnnualValues())
				return m_annualSchedule[hourOfYear];
			return m_constantValue;

		case DATLINEAR : {
			// A spline that describes one year is repeated in later years; one that
			// reaches beyond the year was meant for the whole period.
			const std::vector<double> & x = m_datLinearSpline.x();
			if ((t >= SECONDS_PER_YEAR || t < 0) && !x.empty() && x.back() <= SECONDS_PER_YEAR) {
				// fmod() keeps the sign of t, hence the correction: -3600 s becomes 31532400 s,
				// the last hour of the year. A time of 31539600 s becomes 3600 s.
				t = std::fmod(t, SECONDS_PER_YEAR);
				if (t < 0)
					t += SECONDS_PER_YEAR;
			}
			return m_datLinearSpline.value(t);
		}

		default :
			return m_constantValue;
	}
}


// Turns the schedule into a step curve over one year, with x in hours. Each jump needs two points,
// the old value just before the hour and the new one on it, otherwise the spline would slope
// between them. A value of 0 that changes to 5 at hour 8 gives (0, 0), (8 - STEP, 0), (8, 5) and a
// last point at HOURS_PER_YEAR with 5. A DATLINEAR schedule is sampled at the full hours and
// becomes steps as well.
void Schedule::exportLinearSpline(ZEP::LinearSpline & spline) const {
	// In hours, about 0.04 s: short enough to act as a jump, yet x still increases strictly.
	const double STEP = 1.0 / 86400;
	std::vector<double> x;
	std::vector<double> y;
	double prev = value(0, 0);
	x.push_back(0);
	y.push_back(prev);
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
		const double v = value(i, i * 3600.0);
		// Only changes add points, so a constant schedule needs just the first and the last one.
		// Hour 0 repeats the start value and adds none, which keeps i - STEP from falling below 0.
		if (v == prev)
			continue;
		x.push_back(i - STEP);
		y.push_back(prev);
		x.push_back(i);
		y.push_back(v);
		prev = v;
	}
	x.push_back(HOURS_PER_YEAR);
	y.push_back(prev);
	spline.setValues(x, y);
}


// With writeName false the name itself becomes the tag, so it must be a valid XML element name.
// This is the form from which readXML() takes the name.
void Schedule::writeXML(QXmlStreamWriter & writer, bool writeName) const {
	Q_ASSERT(m_type >= CONSTANT && m_type < NUM_TYPES);
	if (writeName) {
		writer.writeStartElement("Schedule");
		writer.writeAttribute("name", m_name);
	}
	else {
		writer.writeStartElement(m_name);
	}
	writer.writeAttribute("type", typeKeyword(m_type));

	switch (m_type) {
		case CONSTANT :
			// formatValues() puts a space after each number, which a single value should not carry
			// into the file.
			writer.writeTextElement("ConstantValue", QString::fromStdString(formatValues(&m_constantValue, 1)).trimmed());
			break;

		case DAILY_SEASONAL :
			writer.writeTextElement("SummerSchedule", QString::fromStdString(formatValues(m_summerSchedule, 24)));
			writer.writeTextElement("WinterSchedule", QString::fromStdString(formatValues(m_winterSchedule, 24)));
			writer.writeTextElement("SummerStartDay", QString::number(m_summerStartDay));
			writer.writeTextElement("WinterStartDay", QString::number(m_winterStartDay));
			break;

		case DAILY_WEEK : {
			writer.writeTextElement("WeekDaySchedule", QString::fromStdString(formatValues(m_weekDaySchedule, 24)));
			writer.writeTextElement("WeekEndSchedule", QString::fromStdString(formatValues(m_weekEndSchedule, 24)));
			// With no weekend day the element is written empty. It must not be left out, since the
			// reader would then keep the days the object already has.
			QString days;
			for (unsigned int i = 0; i < 7; ++i)
				if (m_weekEndDays[i])
					days += QString(WEEKDAY_NAMES[i]) + " ";
			writer.writeTextElement("WeekEndDays", days);
		} break;

		case ANNUAL : {
			// The table is written also when it came from a KVD file, so the values
			// stay with the project even if the file is moved.
			const bool complete = hasAnnualValues();
			if (complete)
				writer.writeTextElement("AnnualSchedule",
										QString::fromStdString(formatValues(m_annualSchedule.data(), HOURS_PER_YEAR)));
			// An incomplete table without a file still writes the element, with an empty path, and
			// for an empty path readXML() loads nothing.
			if (!m_annualScheduleKVD.empty() || !complete)
				writer.writeTextElement("AnnualScheduleKVD", QString::fromStdString(m_annualScheduleKVD));
		} break;

		// An empty or invalid spline, or one without a time unit, leaves the schedule element
		// without children. The unit is the one readXML() remembered.
		case DATLINEAR :
			// the times in the unit they were read in where it gives each back, else in seconds
			if (m_datLinearSpline.size() > 0 && m_datLinearSpline.valid() && m_datLinearTimeUnit.id() != 0)
				writeNamedZEPSplineDataInUnits(writer, "DatLinear", m_datLinearTimeUnit, ZEP::Unit("s"),
											   ZEP::Unit("---"), ZEP::Unit("---"), m_datLinearSpline);
			break;

		default : ;
	}
	writer.writeEndElement();
}


// Data without an element in the file keep the values the object had before. After a reader error
// the loop ends and the members read so far stay changed.
void Schedule::readXML(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "Schedule::readXML()";
	Q_ASSERT(reader.isStartElement());

	m_name = reader.name().toString();
	const QString typeText = reader.attributes().value("type").toString();
	// A missing or unknown type attribute leaves m_type as it was.
	for (int i = 0; i < NUM_TYPES; ++i) {
		if (typeText == TYPE_KEYWORDS[i]) {
			m_type = static_cast<Type>(i);
			break;
		}
	}
	const std::string nameUtf8 = m_name.toStdString();

	// Set only when this document names a file, so a path left in the object from earlier does not
	// trigger loading.
	bool kvdNamed = false;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement()) {
			if (reader.name() == m_name)
				break;
			// The end tag of an ignored element arrives here: its content is not skipped in one go
			// but passes through the loop, where text is passed over.
			ZEP::ZEP_Message(ZEP::FormatString("Leaving element '%1'.\n").arg(reader.name().toString().toStdString()),
							 ZEP::MT_PROGRESS, FUNC_ID, 1);
			continue;
		}
		if (!reader.isStartElement())
			continue;

		const QString tag = reader.name().toString();

		// elements of another schedule type are not read
		bool ignored = false;
		for (const TypedElement & te : TYPED_ELEMENTS) {
			if (tag == te.tag) {
				if (te.type != m_type) {
					ZEP::ZEP_Message(ZEP::FormatString(std::string(te.tag) + " is ignored for Schedule with name %1 of type %2.")
									 .arg(nameUtf8).arg(typeText.toStdString()), ZEP::MT_WARNING, FUNC_ID, 1);
					ignored = true;
				}
				break;
			}
		}
		if (ignored)
			continue;

		if (tag == "ConstantValue") {
			m_constantValue = readDoubleElement(reader);
		}
		else if (tag == "SummerSchedule") {
			readValues(reader, m_summerSchedule, 24);
		}
		else if (tag == "WinterSchedule") {
			readValues(reader, m_winterSchedule, 24);
		}
		else if (tag == "SummerStartDay") {
			m_summerStartDay = static_cast<unsigned int>(readIntElement(reader));
		}
		else if (tag == "WinterStartDay") {
			m_winterStartDay = static_cast<unsigned int>(readIntElement(reader));
		}
		else if (tag == "WeekDaySchedule") {
			readValues(reader, m_weekDaySchedule, 24);
		}
		else if (tag == "WeekEndSchedule") {
			readValues(reader, m_weekEndSchedule, 24);
		}
		else if (tag == "WeekEndDays") {
			// The list replaces the old days instead of adding to them: "Fri" alone must not leave
			// the default Saturday and Sunday set.
			for (unsigned int i = 0; i < 7; ++i)
				m_weekEndDays[i] = false;
			const QStringList words = readTextElement(reader).split(QRegExp("\\s+"), Qt::SkipEmptyParts);
			for (const QString & w : words) {
				unsigned int i = 0;
				for (; i < 7; ++i)
					if (w == WEEKDAY_NAMES[i])
						break;
				if (i < 7)
					m_weekEndDays[i] = true;
				else
					ZEP::ZEP_Message(ZEP::FormatString("Found unknown weekEndDay: '%1' in Schedule with name %2.")
									 .arg(w.toStdString()).arg(nameUtf8), ZEP::MT_WARNING, FUNC_ID, 1);
			}
		}
		else if (tag == "AnnualSchedule") {
			// readValues() writes through a plain pointer, so the table needs its full length
			// first. In a table that was empty, the hours that a short list does not reach are 0.
			m_annualSchedule.resize(HOURS_PER_YEAR, 0.0);
			readValues(reader, m_annualSchedule.data(), HOURS_PER_YEAR);
		}
		else if (tag == "AnnualScheduleKVD") {
			m_annualScheduleKVD = readTextElement(reader).toStdString();
			kvdNamed = true;
		}
		else if (tag == "LinearSpline") {
			QString splineName, xUnit, yUnit;
			ZEP::LinearSpline spline;
			readNamedZEPSplineData(reader, splineName, xUnit, yUnit, spline);
			// the reader's error says what is wrong, not the checks of an empty spline
			if (reader.hasError())
				break;
			// A spline of another name has been consumed by now and is dropped.
			if (splineName != "DatLinear")
				continue;
			try {
				const ZEP::Unit unit = unitOrNone(xUnit);
				// Any unit based on the second will do, such as hours or days. Id 0 is refused
				// with the rest.
				if (unit.id() == 0 || unit.base_unit().name() != "s")
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "Invalid x unit in linear spline "
										 "'%1', expected time point in [s] or convertible unit.")).arg(splineName.toStdString()),
										 FUNC_ID);
				// a time beyond the largest number of seconds is named with its element and unit
				std::vector<double> x = spline.x();
				convertSplineValues(x, unit, ZEP::Unit("s"), "X", splineName);
				m_datLinearSpline.setValues(x, spline.y());
				// Kept so that writeXML() can give the times in the user's unit, although the
				// spline itself is now in seconds.
				m_datLinearTimeUnit = unit;
				if (!m_datLinearSpline.valid())
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "Invalid data in linear spline "
										 "'%1', cannot create monotonically increasing spline."))
										 .arg(splineName.toStdString()), FUNC_ID);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Schedule", "Error reading LinearSpline data in "
									 "schedule.")), FUNC_ID);
			}
		}
		else {
			ZEP::ZEP_Message(ZEP::FormatString("Found unknown element in '%1' tag %2.").arg(nameUtf8).arg(tag.toStdString()),
							 ZEP::MT_WARNING, FUNC_ID, 1);
			readUnknownElement(reader);
		}
	}

	// A named file must deliver the values: silently using the constant instead
	// would give a plausible but wrong simulation.
	if (kvdNamed && !m_annualScheduleKVD.empty()) {
		// Running after the loop lets the file's values win over an "AnnualSchedule" table,
		// whichever element came first. The outer exception adds the schedule's name to the cause.
		try {
			readAnnualScheduleKVD();
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Schedule", "Error reading annual values of schedule "
								 "'%1'.")).arg(nameUtf8), FUNC_ID);
		}
	}
}


// Works on local vectors and swaps the result in as the last step, so an exception at any earlier
// point leaves the old annual table untouched.
void Schedule::readAnnualScheduleKVD() {
	const char * const FUNC_ID = "[Schedule::readAnnualScheduleKVD]";
	if (m_annualScheduleKVD.empty())
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "No KVD file given for the annual schedule.")),
							 FUNC_ID);

	namespace fs = std::filesystem;
	std::error_code ec;
	const fs::path p = fs::u8path(m_annualScheduleKVD);
	// With ec given, a path that cannot be examined yields false instead of a filesystem
	// exception, and so ends in the same message as a missing file or a directory.
	if (!fs::is_regular_file(p, ec))
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "KVD file '%1' does not exist or is not a regular "
							 "file.")).arg(m_annualScheduleKVD), FUNC_ID);
	const std::uintmax_t size = fs::file_size(p, ec);
	if (ec)
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "Cannot determine the size of KVD file '%1'."))
							 .arg(m_annualScheduleKVD), FUNC_ID);
	// Tested before loading, because the loader collects the file's values in memory.
	if (size > static_cast<std::uintmax_t>(MAX_KVD_FILE_SIZE))
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "KVD file '%1' is too large (%2 bytes, at most %3 "
							 "bytes allowed)."))
							 .arg(m_annualScheduleKVD).arg(static_cast<unsigned long>(size))
							 .arg(static_cast<unsigned long>(MAX_KVD_FILE_SIZE)), FUNC_ID);

	std::vector<double> timePoints;
	std::vector<double> values;
	std::string comment, quantity, errorMessage;
	ZEP::Unit unit;
	const ZEP::Path path(m_annualScheduleKVD);
	ARO::ClimateDataLoader::ReadFunctionReturnValues res;
	try {
		// Failure comes in two ways, as an exception or as a return code. Both end as a
		// ZEP::Exception naming the file, with the library's own message nested inside.
		res = ARO::ClimateDataLoader::readKVDFile(path, timePoints, values, comment, quantity, unit, errorMessage);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Schedule", "Error reading KVD file '%1'."))
							 .arg(m_annualScheduleKVD), FUNC_ID);
	}
	// the climate library's words on the file's content, then ours
	if (res != ARO::ClimateDataLoader::READ_OK)
		throw ZEP::Exception(ZEP::Exception(ARO::ClimateDataLoader::composeErrorText(res, path, errorMessage), FUNC_ID),
							 readerText(QT_TRANSLATE_NOOP("Schedule", "Error reading KVD file '%1'."))
							 .arg(m_annualScheduleKVD), FUNC_ID);
	if (timePoints.empty())
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "KVD file '%1' holds no values."))
							 .arg(m_annualScheduleKVD), FUNC_ID);
	try {
		// Brings the series to hourly values in place. It gets both vectors, since the values
		// alone do not tell which hours they belong to.
		ARO::ClimateDataLoader::expandToAnnualHourlyData(timePoints, values);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("Schedule", "KVD file '%1' does not hold one year of "
							 "hourly values.")).arg(m_annualScheduleKVD), FUNC_ID);
	}
	// Checked again after the expansion, since value() indexes the table directly by the hour of
	// the year.
	if (values.size() != HOURS_PER_YEAR)
		throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("Schedule", "KVD file '%1' does not hold one year of "
							 "hourly values.")).arg(m_annualScheduleKVD), FUNC_ID);
	// value k belongs to the time point at the end of hour k
	m_annualSchedule.swap(values);
}

} // namespace MV
