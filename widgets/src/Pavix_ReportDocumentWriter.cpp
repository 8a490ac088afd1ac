#include "Pavix_ReportDocumentWriter.h"

namespace Pavix {

// Out of line so that the vtable lives in one translation unit of the library.
ReportDocumentWriter::~ReportDocumentWriter() = default;

} // namespace Pavix
