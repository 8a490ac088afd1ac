#ifndef Pavix_ReportData2H
#define Pavix_ReportData2H

#include "Pavix_ReportData.h"

namespace Pavix {

/*! Report data made of two objects owned elsewhere. */
template <typename T1, typename T2>
class ReportData2 : public ReportData {
public:
	ReportData2(T1 * first = nullptr, T2 * second = nullptr) : m_1(first), m_2(second) {}

	T1	*m_1;
	T2	*m_2;
};

} // namespace Pavix

#endif // Pavix_ReportData2H
