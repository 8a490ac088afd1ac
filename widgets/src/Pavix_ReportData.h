#ifndef Pavix_ReportDataH
#define Pavix_ReportDataH

namespace Pavix {

/*! Opaque input data of a report; derived reports know the concrete type. */
class ReportData {
public:
	virtual ~ReportData() {}
};

} // namespace Pavix

#endif // Pavix_ReportDataH
