#ifndef MV_UsageModelHelpersH
#define MV_UsageModelHelpersH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MV {

class Schedule;

/*! Writes a text element holding the number in the general form with six significant digits. */
void writeDoubleElement(QXmlStreamWriter & writer, const QString & tag, double value);
/*! Reads the text of the current start element as a number; 0 when it is none. */
double readDoubleElement(QXmlStreamReader & reader);

/*! Sets the model type from the attribute "modelType" when it matches one of the keywords
	(keywords[i] is the keyword of type i); otherwise the type stays. */
void readModelTypeAttribute(const QXmlStreamReader & reader, const char * const * keywords, int count, int & modelType);

/*! Fills a day profile: value 'inside' in the hours from..to (inclusive), 'outside' otherwise. */
void fillDayProfile(double * profile, unsigned int from, unsigned int to, double inside, double outside);
/*! Sets every entry of the four day profiles of the schedule to the value. */
void fillAllDayProfiles(Schedule & schedule, double value);

/*! Default room temperature set points of cooling: 26 C during working hours, 40 C otherwise. */
void setDefaultCoolingSetpoints(Schedule & schedule);
/*! Default relative humidity set points of cooling: 50 % during working hours, 100 % otherwise. */
void setDefaultHumiditySetpoints(Schedule & schedule);

} // namespace MV

#endif // MV_UsageModelHelpersH
