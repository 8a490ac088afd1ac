#ifndef MV_UsageModelHelpersH
#define MV_UsageModelHelpersH

#include <functional>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_XMLHelpers.h"

namespace MV {

class Schedule;

/*! Writes a text element holding the number in the general form with six significant digits. */
void writeDoubleElement(QXmlStreamWriter & writer, const QString & tag, double value);

/*! Sets the model type from the attribute "modelType" when it matches one of the keywords
	(keywords[i] is the keyword of type i); otherwise the type stays. */
void readModelTypeAttribute(const QXmlStreamReader & reader, const char * const * keywords, int count, int & modelType);

/*! Reads the attributes "name" and "modelType" of a usage model's element. */
template <int N>
void readModelAttributes(const QXmlStreamReader & reader, const char * const (&keywords)[N], QString & name,
						 int & modelType)
{
	name = reader.attributes().value("name").toString();
	readModelTypeAttribute(reader, keywords, N, modelType);
}

/*! Keyword of a model type from the model's keyword table; empty for a type outside it. */
template <int N>
const char * keywordOfType(const char * const (&keywords)[N], int type) {
	if (type < 0 || type >= N)
		return "";
	return keywords[type];
}

/*! Starts the element of a usage model and writes its attributes "name" and "modelType". */
void writeModelStartElement(QXmlStreamWriter & writer, const char * element, const QString & name,
							const char * modelTypeKeyword);

/*! Reads one child start element (the reader stands on it, its tag is passed); false for
	a tag it does not know, leaving the reader where it is. */
typedef std::function<bool(const QStringRef & tag)> ChildElementReader;

/*! Reads the children of the start element the reader stands on, up to the end tag named
	endTag (null: the first end tag met). Each child start element goes to readChild; one it
	does not know is skipped, with a warning about an unknown element in the 'owner' tag
	when owner is given. */
void readChildElements(QXmlStreamReader & reader, const char * endTag, const char * owner, const char * funcId,
					   const ChildElementReader & readChild);

/*! The children of a usage model's element, up to its end tag; unknown ones are warned about. */
inline void readModelChildElements(QXmlStreamReader & reader, const char * element, const char * funcId,
								   const ChildElementReader & readChild)
{
	readChildElements(reader, element, element, funcId, readChild);
}

/*! Stiffens a set-point controller after a step that left the room more than 0.2 K short of
	its set point (deviation > 0): the gain grows by 20 %, up to a largest gain. The new gain is
	reported (as "<gainName> = ... W/K") with a console verbosity above 1. */
void increaseControllerSlope(double deviation, double & slope, const char * gainName, const char * funcId);

/*! Fills a day profile: value 'inside' in the hours from..to (inclusive), 'outside' otherwise. */
void fillDayProfile(double * profile, unsigned int from, unsigned int to, double inside, double outside);
/*! Sets every entry of the four day profiles of the schedule to the value. */
void fillAllDayProfiles(Schedule & schedule, double value);

/*! Day profiles with 'inside' in the hours from..to (inclusive) of summer and week days and
	'outside' at all other times. */
void fillWorkingHourProfiles(Schedule & schedule, unsigned int from, unsigned int to, double inside, double outside);

/*! Default room temperature set points of cooling: 26 C during working hours, 40 C otherwise. */
void setDefaultCoolingSetpoints(Schedule & schedule);
/*! Default relative humidity set points of cooling: 50 % during working hours, 100 % otherwise. */
void setDefaultHumiditySetpoints(Schedule & schedule);
/*! Names the set point schedules of a cooling device ("ScheduleSetPoints",
	"ScheduleHumiditySetPoints") and gives them their defaults. */
void initCoolingSetpointSchedules(Schedule & setpoints, Schedule & humiditySetpoints);

/*! Vapour flux [kg/s] and enthalpy flow [W] into the room when the air flow V [m3/s] of
	vapour density rhovIn [kg/m3] at temperature Tin [K] replaces the same volume of room air.
	Both are exact with the room state's energy and vapour mass (see the definition). */
void airExchangeFluxes(double V, double rhovIn, double Tin, double roomVaporDensity, double roomTemperature,
					   double & vaporFlux, double & heatFlux);

} // namespace MV

#endif // MV_UsageModelHelpersH
