#ifndef ClimateGuiTestUtilsH
#define ClimateGuiTestUtilsH

#include <ostream>

#include <QString>

/*! Readable QString values in test failure messages. */
inline void PrintTo(const QString & s, std::ostream * os) {
	*os << '"' << s.toStdString() << '"';
}

#endif // ClimateGuiTestUtilsH
