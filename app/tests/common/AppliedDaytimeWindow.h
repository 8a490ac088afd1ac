#ifndef AppliedDaytimeWindowH
#define AppliedDaytimeWindowH

#include <utility>

#include <QChar>
#include <QString>

#include <MV_DIN4108_2Assessment.h>

namespace apptest {

/*! The daytime window as the calculation applies it to the type of use of din: the first and
	the last hour of a day in which the enhanced day ventilation may run, both hours inside, in
	the form the page and the report give them ("06:00"). Empty hours when the window does not
	begin and end at whole hours. Pages and reports compare with this, not with a literal, so
	that a text that says another hour than the calculation applies fails. */
inline std::pair<QString, QString> appliedDaytimeWindow(MV::DIN4108_2Assessment din) {
	// the day ventilation on, so that the calculation shows its window
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(2.0 / 3600);
	double first = -1, last = -1;
	for (int quarter = 0; quarter < 24 * 4; ++quarter) {
		const double h = quarter / 4.0;
		if (!din.hasEnhancedDayVentilation(30, 20, h))
			continue;
		if (first < 0)
			first = h;
		last = h;
	}
	const auto text = [](double h) {
		return h >= 0 && h == static_cast<int>(h) ? QString("%1:00").arg(static_cast<int>(h), 2, 10, QChar('0')) : QString();
	};
	return {text(first), text(last)};
}

} // namespace apptest

#endif // AppliedDaytimeWindowH
