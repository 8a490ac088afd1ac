#ifndef Pavix_TextFrameUtilsH
#define Pavix_TextFrameUtilsH

#include <QSizeF>

class QTextDocument;

namespace Pavix {

/*! Size of the laid-out document as its document layout reports it. */
QSizeF totalTextSize(QTextDocument * doc);

/*! Forces the layout and checks that the line counts of all blocks add up to the
	document's line count. A block without layout (line count -1) counts as valid. */
bool checkValidLayout(QTextDocument * doc);

} // namespace Pavix

#endif // Pavix_TextFrameUtilsH
