#ifndef Pavix_SemanticDocumentH
#define Pavix_SemanticDocumentH

#include <vector>

#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include "Pavix_TableExportModel.h"

namespace Pavix {

/*! One content block of a placed report frame. Sizes are device pixels of the layout device. */
struct SemanticBlock {
	enum Kind {
		Unknown = 0,
		Text = 1,
		Table = 2,
		Chart = 3,
		Image = 4,
		PageBreak = 5
	};

	Kind				kind = Unknown;
	/*! Class name of the item that produced the block. */
	QString				sourceType;
	QString				text;
	/*! The same content as rich text; preferred by readers when not empty. */
	QString				html;
	TableExportModel	table;
	/*! File to use as image when not empty. */
	QString				imagePath;
	/*! Raster image, PNG. */
	QByteArray			imageData;
	/*! Vector image, SVG. */
	QByteArray			vectorData;
	/*! Caption or alternative text of an image or chart. */
	QString				caption;
	/*! -1 means unknown. */
	double				width = -1;
	/*! -1 means unknown. */
	double				height = -1;
	double				spaceAbove = 0;
	double				spaceBelow = 0;
	/*! The item shares its line with the next item. */
	bool				noYStep = false;
};

/*! A visible placed frame or sub-frame of the report. */
struct SemanticFrame {
	/*! Frame kind under which the frame was registered. */
	int							kind = 0;
	/*! 1-based page the frame was placed on (0 until placed). */
	int							page = 0;
	bool						startsOnNewPage = false;
	/*! Blocks of the frame's visible items, in item order. */
	std::vector<SemanticBlock>	blocks;
};

/*! Page header or footer. The texts may hold rich text. */
struct SemanticPageDecoration {
	bool		visible = false;
	QString		leftText;
	QString		centerText;
	QString		rightText;
	QByteArray	logoPng;
	double		logoHeightMm = 0;
	bool		showPageNumbers = false;
	bool		skipFirstPage = false;
};

/*! Format-neutral form of a laid-out report, read by the document writers. */
struct SemanticDocument {
	/*! Visible placed frames and sub-frames in placement order. */
	std::vector<SemanticFrame>	frames;
	/*! Page width and height in millimetres, A4 portrait by default. */
	QSizeF						pageSizeMm = QSizeF(210, 297);
	/*! Left, top, right, bottom in millimetres. */
	QMarginsF					marginsMm = QMarginsF(15, 15, 15, 15);
	bool						landscape = false;
	/*! Dots per inch of the layout device; converts the blocks' pixel sizes. */
	double						resolution = 96;
	SemanticPageDecoration		header;
	SemanticPageDecoration		footer;
	QFont						font;
	QString						defaultStyleSheet;
};

} // namespace Pavix

#endif // Pavix_SemanticDocumentH
