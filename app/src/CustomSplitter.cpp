/*
 * Supplies QSplitter with self-painted handles through createHandle(), each owned by its splitter.
 */
#include "CustomSplitter.h"

#include "CustomSplitterHandle.h"

CustomSplitter::CustomSplitter(QWidget * parent) :
	QSplitter(Qt::Vertical, parent)
{
}


QSplitterHandle * CustomSplitter::createHandle() {
	return new CustomSplitterHandle(this);
}
