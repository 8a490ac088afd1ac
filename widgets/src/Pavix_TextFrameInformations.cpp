/*
 * Measures how many lines and how much room an HTML text takes at different widths. set() lays the
 * text out unwrapped and, on request, has setInternal() search for the widths at which the line
 * count grows. sizeForMaximumWidth() then answers from these ranges without a new layout, or lays
 * the text out on the spot. The document is working space: both measuring paths load the text into
 * it first, so its former content is lost.
 */
#include "Pavix_TextFrameInformations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>

namespace Pavix {

int TextFrameInformations::m_pixelStep = 5;

namespace {

/*! Narrowest width the width table measures. */
const int MIN_TABLE_WIDTH = 10;

struct Measurement {
	int		lineCount;
	QSizeF	size;
};

/*! Number of laid-out lines of all blocks. QTextDocument::lineCount() cannot be used:
	with the rich-text layout it is the number of blocks, whatever the wrapping. */
int laidOutLines(QTextDocument * doc) {
	int lines = 0;
	for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
		if (const QTextLayout * layout = block.layout())
			lines += layout->lineCount();
	return lines;
}

/*! Lays out the document's current content at the given text width (-1: unwrapped). */
Measurement layoutAt(QTextDocument * doc, double width) {
	doc->setTextWidth(width);
	doc->idealWidth(); // forces the layout
	return Measurement{laidOutLines(doc), doc->documentLayout()->documentSize()};
}

} // namespace


TextFrameInformations::TextFrameInformations(QTextDocument * textDocument, const QString & html, bool withWidthTable) {
	set(textDocument, html, withWidthTable);
}


// The by-value parameter is already a full copy, so swapping with it also handles self-assignment.
TextFrameInformations & TextFrameInformations::operator=(TextFrameInformations other) {
	Swap(other);
	return *this;
}


void TextFrameInformations::Swap(TextFrameInformations & other) {
	std::swap(m_textDocument, other.m_textDocument);
	m_infoVect.swap(other.m_infoVect);
	m_text.swap(other.m_text);
}


void TextFrameInformations::set(QTextDocument * textDocument, const QString & html, bool withWidthTable) {
	Q_ASSERT(textDocument != nullptr);
	// The pointer is replaced even for an equal text, because direct measurements go on using it.
	m_textDocument = textDocument;
	if (html == m_text)
		return;
	m_infoVect.clear();
	m_text = html;
	setInternal(withWidthTable);
}


void TextFrameInformations::setInternal(bool withWidthTable) {
	m_infoVect.clear();
	if (m_text.isEmpty() || m_textDocument == nullptr)
		return;

	QTextDocument * doc = m_textDocument;
	doc->setHtml(m_text);
	doc->setDocumentMargin(0);
	Measurement unwrapped = layoutAt(doc, -1);
	m_infoVect.push_back(TextFrameInfo(unwrapped.lineCount, unwrapped.size.height(), unwrapped.size.width(), 1e10));
	if (!withWidthTable)
		return;

	// Measurements at integer widths, reused by the step and bisection searches.
	std::map<int, Measurement> cache;
	// Returned references stay good while more widths are added, because std::map does not move
	// its elements.
	auto measure = [&](int width) -> const Measurement & {
		auto it = cache.find(width);
		if (it == cache.end())
			it = cache.emplace(width, layoutAt(doc, width)).first;
		return it->second;
	};

	int lines = m_infoVect.back().m_lineCount;
	// An unwrapped width of 100.4 gives 101, so the first width tried is 100. The lower limit of
	// 11 makes even a very narrow text be measured at 10.
	int n = std::max(MIN_TABLE_WIDTH + 1, static_cast<int>(std::ceil(unwrapped.size.width())));
	while (n > MIN_TABLE_WIDTH) {
		--n;
		if (measure(n).lineCount <= lines) {
			// search downwards with a growing step for the next width that needs more lines
			bool complete = false;
			int step = std::max(1, m_pixelStep);
			for (;;) {
				if (n <= MIN_TABLE_WIDTH) {
					complete = true;
					break;
				}
				int candidate = std::max(MIN_TABLE_WIDTH, n - step);
				if (measure(candidate).lineCount > lines) {
					// threshold between candidate (more lines) and n (same lines)
					int low = candidate;
					int high = n;
					// low always needs more lines. Rounding mid up keeps the loop from standing
					// still when high is low + 1. If 62 is the widest width that needs more lines,
					// a start with 60 and 65 tries 63, 61 and 62 and ends at 62.
					while (low < high) {
						int mid = low + (high - low + 1) / 2;
						if (measure(mid).lineCount > lines)
							low = mid;
						else
							high = mid - 1;
					}
					n = low;
					break;
				}
				n = candidate;
				step *= 2;
			}
			if (complete) {
				TextFrameInfo & last = m_infoVect.back();
				// The line count stays the same down to the limit, so the last range is extended
				// to it.
				last.m_width = std::min<double>(MIN_TABLE_WIDTH, last.m_width);
				break;
			}
		}
		// new entry at threshold n
		const Measurement & m = measure(n);
		TextFrameInfo & prev = m_infoVect.back();
		// The previous range ends where the new one begins: n = 62 gives 63 for both, unless the
		// previous bound is already smaller, as with 100.4 at n = 100.
		double upper = std::min<double>(n + 1, prev.m_width);
		prev.m_width = upper;
		TextFrameInfo info(m.lineCount, m.size.height(), std::min<double>(n, m.size.width()), upper);
		m_infoVect.push_back(info);
		lines = info.m_lineCount;
	}
}


TextFrameInformations::TextFrameInfo TextFrameInformations::sizeForMaximumWidth(double maxWidth, bool measureDirectly) {
	if (m_text.isEmpty())
		return TextFrameInfo();

	if (measureDirectly) {
		if (m_textDocument == nullptr)
			return TextFrameInfo();
		m_textDocument->setHtml(m_text);
		m_textDocument->setDocumentMargin(0);
		if (maxWidth < 0) {
			Measurement m = layoutAt(m_textDocument, -1);
			return TextFrameInfo(m.lineCount, m.size.height(), m.size.width(), 0);
		}
		Measurement m = layoutAt(m_textDocument, maxWidth);
		return TextFrameInfo(m.lineCount, m.size.height(), std::min(maxWidth, m.size.width()), 0);
	}

	if (m_infoVect.empty())
		setInternal(false);
	if (m_infoVect.empty())
		return TextFrameInfo();
	if (maxWidth < 0)
		return m_infoVect.front().isValid() ? m_infoVect.front() : TextFrameInfo();

	const TextFrameInfo * lastValid = nullptr;
	// Neighbouring ranges share a bound, so a width of 62.5 under a bound of 63 gets the values
	// measured at 62. A width below the whole table falls through to the narrowest range.
	for (const TextFrameInfo & info : m_infoVect) {
		if (!info.isValid())
			continue;
		if (info.m_width <= maxWidth && maxWidth < info.m_widthMax)
			return info;
		lastValid = &info;
	}
	return lastValid != nullptr ? *lastValid : TextFrameInfo();
}

} // namespace Pavix
