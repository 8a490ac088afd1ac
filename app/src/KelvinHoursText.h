#ifndef KelvinHoursTextH
#define KelvinHoursTextH

#include <QString>

/*! Kelvin hours above a limit temperature are shown as one figure wherever they appear:
	the results summary and the report. */
namespace KelvinHoursText {

/*! kh rounded to whole Kh (the DIN 4108-2 verification judges that figure), in the
	interface locale; "0" for a value that is not finite. */
QString number(double kh);

} // namespace KelvinHoursText

#endif // KelvinHoursTextH
