#include "MV_UsageModelHelpers.h"

#include "MV_Schedule.h"
#include "MV_XMLHelpers.h"

namespace MV {

void writeDoubleElement(QXmlStreamWriter & writer, const QString & tag, double value) {
	writer.writeTextElement(tag, QString::number(value, 'g', 6));
}


double readDoubleElement(QXmlStreamReader & reader) {
	return readTextElement(reader).toDouble(); // 0 when not a number
}


void readModelTypeAttribute(const QXmlStreamReader & reader, const char * const * keywords, int count, int & modelType) {
	const QStringRef text = reader.attributes().value("modelType");
	for (int i = 0; i < count; ++i) {
		if (text == QLatin1String(keywords[i])) {
			modelType = i;
			return;
		}
	}
}


void fillDayProfile(double * profile, unsigned int from, unsigned int to, double inside, double outside) {
	for (unsigned int i = 0; i < 24; ++i)
		profile[i] = (i >= from && i <= to) ? inside : outside;
}


void fillAllDayProfiles(Schedule & schedule, double value) {
	for (unsigned int i = 0; i < 24; ++i) {
		schedule.m_summerSchedule[i] = value;
		schedule.m_winterSchedule[i] = value;
		schedule.m_weekDaySchedule[i] = value;
		schedule.m_weekEndSchedule[i] = value;
	}
}


void setDefaultCoolingSetpoints(Schedule & schedule) {
	schedule.m_type = Schedule::DAILY_WEEK;
	schedule.m_constantValue = 26;
	fillDayProfile(schedule.m_summerSchedule, 8, 16, 26, 40);
	fillDayProfile(schedule.m_weekDaySchedule, 8, 16, 26, 40);
	fillDayProfile(schedule.m_winterSchedule, 0, 23, 40, 40);
	fillDayProfile(schedule.m_weekEndSchedule, 0, 23, 40, 40);
}


void setDefaultHumiditySetpoints(Schedule & schedule) {
	schedule.m_type = Schedule::DAILY_WEEK;
	schedule.m_constantValue = 50;
	fillDayProfile(schedule.m_summerSchedule, 8, 16, 50, 100);
	fillDayProfile(schedule.m_weekDaySchedule, 8, 16, 50, 100);
	fillDayProfile(schedule.m_winterSchedule, 0, 23, 100, 100);
	fillDayProfile(schedule.m_weekEndSchedule, 0, 23, 100, 100);
}

} // namespace MV
