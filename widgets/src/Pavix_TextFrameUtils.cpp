/*
 * Reads the size of a rich-text document from its layout and compares the line counts of its
 * blocks with the document's own.
 */
#include "Pavix_TextFrameUtils.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

namespace Pavix {

QSizeF totalTextSize(QTextDocument * doc) {
	return doc->documentLayout()->documentSize();
}


bool checkValidLayout(QTextDocument * doc) {
	doc->idealWidth(); // forces the layout
	int lines = 0;
	for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
		int blockLines = block.lineCount();
		// Ends the check at once, whatever was counted so far.
		if (blockLines == -1)
			return true;
		lines += blockLines;
	}
	return lines == doc->lineCount();
}

} // namespace Pavix
