#ifndef DaytimeWindowTextH
#define DaytimeWindowTextH

#include <QString>

namespace DaytimeWindowText {

/*! A whole hour of the day as "06:00", the form the DIN 4108-2 page and the report give the
	hours of the daytime window in. */
inline QString hour(int h) {
	return QString("%1:00").arg(h, 2, 10, QLatin1Char('0'));
}

} // namespace DaytimeWindowText

#endif // DaytimeWindowTextH
