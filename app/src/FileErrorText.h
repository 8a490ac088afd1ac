#ifndef FileErrorTextH
#define FileErrorTextH

#include <Pavix_FileErrorText.h>

/*! The libraries' words for why a file could not be written. */
namespace FileErrorText = Pavix::FileErrorText;

#endif // FileErrorTextH
