#ifndef Pavix_FileErrorTextH
#define Pavix_FileErrorTextH

#include <QString>

#include <ZEP_FileUtils.h>

namespace Pavix {

/*! Why a file could not be written, said in the interface language. */
namespace FileErrorText {

/*! Our own words for kind, followed by the system's text in brackets when there is one;
	for a kind without words of its own only the system's text. */
QString reason(ZEP::FileErrorKind kind, const QString & systemText = QString());
/*! reason() for a system error text such as QFileDevice::errorString() gives it. */
QString reasonOfSystemText(const QString & systemText);
/*! reason() for the errno of a failed call, with the system's text for it. */
QString reasonOfErrno(int errorNumber);
/*! "'<file>': <reason>" for a file that was not written (its path in UTF-8). */
QString failureLine(const ZEP::FileWriteFailure & failure);

} // namespace FileErrorText

} // namespace Pavix

#endif // Pavix_FileErrorTextH
