#ifndef MV_ScheduleH
#define MV_ScheduleH

#include <string>
#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>
#include <ZEP_Unit.h>

namespace MV {

/*! One time-dependent input of the room model (set point, fraction, load) with a
	value for every hour of the 365-day year. The values are plain numbers in the
	owner's unit.
	value() runs inside the model's right-hand side: it allocates nothing.
*/
class Schedule {
public:
	/*! Kind of schedule; the enumerator names are the texts of the XML attribute "type". */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum Type : int {
		CONSTANT		= 0,
		DAILY_SEASONAL	= 1,
		DAILY_WEEK		= 2,
		ANNUAL			= 3,
		DATLINEAR		= 4,
		NUM_TYPES
	};

	/*! Hours of the 365-day year. */
	static const unsigned int HOURS_PER_YEAR = 8760;
	/*! Largest KVD file accepted for an annual schedule. */
	static const long long MAX_KVD_FILE_SIZE = 16 * 1024 * 1024;

	Schedule();

	/*! Value for the hour of the year and the time t [s] (t is used only by DATLINEAR).
		Hours and times beyond the first year are wrapped into the year, so every
		simulated year sees the same values. */
	double value(unsigned int hourOfYear, double t) const;

	/*! True when the table holds the values of the whole year. */
	bool hasAnnualValues() const { return m_annualSchedule.size() == HOURS_PER_YEAR; }
	/*! True for an annual schedule without the values of the whole year: value() then
		gives the constant value. */
	bool annualValuesMissing() const { return m_type == ANNUAL && !hasAnnualValues(); }

	/*! Replaces the spline by a step-preserving linear spline of the year, x in hours. */
	void exportLinearSpline(ZEP::LinearSpline & spline) const;

	/*! Writes one element; with writeName the element is called "Schedule" and gets the
		attribute "name", otherwise the element is named m_name. */
	void writeXML(QXmlStreamWriter & writer, bool writeName) const;
	/*! Reads the element the reader stands on and returns after its end tag.
		An annual schedule that names a KVD file loads its values from that file.
		Throws ZEP::Exception for a bad spline or KVD file. */
	void readXML(QXmlStreamReader & reader);

	/*! Loads m_annualSchedule from the KVD file m_annualScheduleKVD.
		Throws ZEP::Exception when the file is not a readable regular file of acceptable
		size or does not hold one year of hourly values. */
	void readAnnualScheduleKVD();

	/*! Text of the XML attribute "type"; empty for a value outside the enumeration. */
	static const char * typeKeyword(Type t);

	QString				m_name;
	Type				m_type;
	/*! Value of a CONSTANT schedule, fallback of ANNUAL without a complete table. */
	double				m_constantValue;
	/*! Day profiles, index = hour of the day. */
	double				m_summerSchedule[24];
	double				m_winterSchedule[24];
	double				m_weekDaySchedule[24];
	double				m_weekEndSchedule[24];
	/*! Weekdays that use the weekend profile, Monday first. */
	bool				m_weekEndDays[7];
	/*! Zero-based day of the year on which summer begins. */
	unsigned int		m_summerStartDay;
	/*! Zero-based day of the year on which summer ends (first winter day). */
	unsigned int		m_winterStartDay;
	/*! Hourly values of the year; used only when it holds exactly 8760 values. */
	std::vector<double>	m_annualSchedule;
	/*! x: time in s, y: value. */
	ZEP::LinearSpline	m_datLinearSpline;
	/*! Unit in which the spline's x values are written (the unit they were read in). */
	ZEP::Unit			m_datLinearTimeUnit;
	/*! Path of a KVD file holding the annual values (UTF-8). */
	std::string			m_annualScheduleKVD;
};

} // namespace MV

#endif // MV_ScheduleH
