/*
 * Defines the shared quantity colours and two helpers, one choosing a readable colour for a
 * background and one aligning text in a document.
 */
#include "Pavix_Colors.h"

#include <cmath>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace Pavix {

const QColor ColorHeat	("#e00000");
const QColor ColorVapor	("#5e8deb");
const QColor ColorWater	("#0000d5");
const QColor ColorAir	("#aecccc");
const QColor ColorVOC	("#442222");
const QColor ColorSalt	("#aaaaaa");


QColor contrastColor(const QColor & background, const QColor & preferred) {
	// The power 2.2 approximates converting the stored channel values to linear light before they
	// are weighted. A mid grey of 0.5 becomes about 0.22, so it counts as dark and gets white.
	double r = std::pow(background.redF(), 2.2);
	double g = std::pow(background.greenF(), 2.2);
	double b = std::pow(background.blueF(), 2.2);
	double luminance = 0.2126*r + 0.7152*g + 0.0722*b;
	if (luminance > 0.5)
		return preferred;
	return QColor(Qt::white);
}


void setAlignment(QTextDocument * document, Qt::Alignment alignment) {
	if (document == nullptr)
		return;
	QTextBlock block = document->firstBlock();
	if (!block.isValid())
		return;
	QTextLayout * layout = block.layout();
	if (layout == nullptr || layout->lineCount() == 0)
		return;
	QTextOption option = layout->textOption();
	option.setAlignment(alignment);
	layout->setTextOption(option);
}

} // namespace Pavix
