/*
 * Lets the user zoom a climate data table, jump to its edges and exchange cells with a spreadsheet
 * as tab-separated text. Copying reads the display text from whichever model is set, whereas
 * pasting and the unit menu need a ClimateDataTableModel. A paste parses and checks the whole
 * clipboard text first and hands it to the model in one block, so a bad cell leaves the model
 * untouched. Zooming changes the widget's font and then refits rows and columns through
 * onFontChanged.
 */
#include "AROGUI_ZoomingTableView.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWheelEvent>

#include <ZEP_Exception.h>
#include <ZEP_Time.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitList.h>
#include <ZEP_UnitVector.h>
#include <ZEP_math.h>

#include <Pavix_FontWeight.h>
#include <Pavix_Locale.h>

#include "AROGUI_ClimateDataTableModel.h"

namespace AROGUI {

namespace {

// Limits in points for zooming with the wheel; at either end the size stays put and no new layout
// is done.
const int MIN_FONT_SIZE = 4;
const int MAX_FONT_SIZE = 100;

/*! A pasted cell read as every number field reads typed text. */
bool readNumber(const QString & text, double & value) {
	// The value is overwritten even when the conversion fails, so callers use it only after a true
	// result.
	bool ok = false;
	value = Pavix::Locale().toDoubleWithFallback(text, &ok);
	return ok;
}

} // namespace


ZoomingTableView::ZoomingTableView(QWidget * parent) :
	QTableView(parent)
{
	// The size is set in points because wheelEvent steps the point size; zooming starts from 9.
	QFont f = font();
	f.setPointSize(9);
	setFont(f);
	connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ZoomingTableView::onSectionClicked);
}


ZoomingTableView::~ZoomingTableView() {
}


bool ZoomingTableView::hasNonCyclicData() const {
	// Ten or more columns mean that column 0 holds the times and the values start at column 1.
	return model() != nullptr && model()->columnCount() > 9;
}


void ZoomingTableView::copyToClipBoard(CopyMode mode) {
	if (selectionModel() == nullptr || model() == nullptr)
		return;
	const QModelIndexList sel = selectionModel()->selectedIndexes();
	if (sel.isEmpty())
		return;
	// The selection may have gaps, but the text has to be a full rectangle, so its bounding box is
	// copied. Cells (2,1) and (5,3) alone give four rows of three columns, unselected cells
	// included.
	int top = sel.first().row(), left = sel.first().column();
	int bottom = top, right = left;
	for (const QModelIndex & idx : sel) {
		top = std::min(top, idx.row());
		bottom = std::max(bottom, idx.row());
		left = std::min(left, idx.column());
		right = std::max(right, idx.column());
	}

	// A model with its own time column gets no generated stamps, since its times need not be
	// hourly.
	const bool timeStamps = (mode & COPY_WITH_TIME_STAMPS) && !hasNonCyclicData();
	QString text;
	if (mode & COPY_WITH_HEADER) {
		if (mode == COPY_WITH_HEADER_AND_TIME_STAMPS && !hasNonCyclicData())
			text += "Date/Time\t";
		for (int c = left; c <= right; ++c) {
			if (c > left)
				text += '\t';
			text += model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
		}
		text += '\n';
	}
	// Row 0 is stamped 01.01.7000 01:00 and row 23 is stamped 02.01.7000 00:00. The offset is
	// computed in 64 bits, as a large row number times 3600 would overflow an int.
	const QDateTime start(QDate(7000, 1, 1), QTime(1, 0));
	for (int r = top; r <= bottom; ++r) {
		if (timeStamps)
			text += start.addSecs(qint64(r) * 3600).toString("dd.MM.yyyy hh:mm") + '\t';
		for (int c = left; c <= right; ++c) {
			if (c > left)
				text += '\t';
			text += model()->data(model()->index(r, c), Qt::DisplayRole).toString();
		}
		text += '\n';
	}
	QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}


void ZoomingTableView::showError(const QString & msg) {
	QMessageBox::critical(this, QString(), msg, QMessageBox::Ok);
}


void ZoomingTableView::copyFromClipBoard() {
	if (selectionModel() == nullptr || model() == nullptr)
		return;
	const QModelIndexList sel = selectionModel()->selectedIndexes();
	if (sel.isEmpty())
		return;
	// The block's first cell lands here. C also decides how the first pasted column is read: as
	// times when it is 0, otherwise as plain numbers.
	const int R = sel.first().row();
	const int C = sel.first().column();
	if (C == 0 && !(model()->flags(sel.first()) & Qt::ItemIsEditable)) {
		showError(tr("Cannot paste into disabled column. Please select editable column, first!"));
		return;
	}

	// With another type of model the text is still checked against fallback values, but nothing is
	// written at the end.
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	const int refYear = climateModel ? climateModel->referenceYear() : 2007;

	QStringList lines = QApplication::clipboard()->text(QClipboard::Clipboard).split('\n');
	// Text ending in a line break splits into one extra empty line, which would otherwise be
	// refused for its cell count. An empty clipboard ends up with no lines at all.
	if (!lines.isEmpty() && lines.last().isEmpty())
		lines.removeLast();

	std::vector<std::vector<double> > rows;
	rows.reserve(static_cast<std::size_t>(lines.size()));
	int cellCount = -1;
	// Times must be all numbers or all date stamps. The two flags record which kind has been met,
	// so that a mixture is refused at the first row that differs.
	bool haveNumberTimes = false;
	bool haveDateTimes = false;
	for (int i = 0; i < lines.size(); ++i) {
		const int rowNo = i + 1;
		const QStringList cells = lines[i].split('\t');
		if (cellCount != -1 && cells.size() != cellCount) {
			showError(tr("Row #%1 contains %2 colums, but previous row(s) contained %3.")
					  .arg(rowNo).arg(cells.size()).arg(cellCount));
			return;
		}
		cellCount = cells.size();
		std::vector<double> values(static_cast<std::size_t>(cells.size()), 0.0);
		for (int j = 0; j < cells.size(); ++j) {
			const QString & cell = cells[j];
			double v = 0;
			if (j == 0 && C == 0) {
				if (readNumber(cell, v)) {
					if (haveDateTimes) {
						showError(tr("Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.")
								  .arg(cell).arg(rowNo));
						return;
					}
					haveNumberTimes = true;
				}
				else {
					ZEP::Time t = ZEP::Time::fromDateTimeFormat(cell.toStdString());
					if (!t.isValid()) {
						showError(tr("Time value %1 in row #%2 is neither a number nor a value date/time stamp "
									 "(expected format is 'dd.MM.yyyy hh:mm:ss').").arg(cell).arg(rowNo));
						return;
					}
					if (t.m_year < 1000)
						t.m_year += 2000; // two-digit years
					if (haveNumberTimes) {
						showError(tr("Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.")
								  .arg(cell).arg(rowNo));
						return;
					}
					haveDateTimes = true;
					// Stamps become seconds since the start of the reference year, so 01:00 on its
					// first day gives 3600.
					v = ZEP::Time(refYear, 0).secondsUntil(t);
				}
			}
			else if (!readNumber(cell, v)) {
				QString msg = j == 0 ? tr("Value %1 in column 1 of row #%2 is not a valid number.").arg(cell).arg(rowNo)
									 : tr("Value %1 in column %2 of row #%3 is not a valid number.")
										   .arg(cell).arg(j + 1).arg(rowNo);
				const QString reason = Pavix::Locale().refusalReason(cell);
				if (!reason.isEmpty())
					msg += "\n" + reason;
				showError(msg);
				return;
			}
			values[static_cast<std::size_t>(j)] = v;
		}
		rows.push_back(std::move(values));
	}

	// Numeric times are in the unit the column shows and are converted to seconds here; date
	// stamps already are seconds. With hours, a pasted 2 becomes 7200.
	if (C == 0 && haveNumberTimes && !rows.empty()) {
		ZEP::UnitVector times;
		times.m_unit = climateModel ? climateModel->timeUnit() : ZEP::Unit("h");
		for (const std::vector<double> & r : rows)
			times.m_data.push_back(r[0]);
		times.convert(ZEP::Unit("s"));
		for (std::size_t i = 0; i < rows.size(); ++i)
			rows[i][0] = times.m_data[i];
	}

	// Without rows cellCount is still -1, which would turn into a huge unsigned number; hence the
	// explicit zero.
	const unsigned int nCols = rows.empty() ? 0u : static_cast<unsigned int>(cellCount);
	ZEP::matrix<double> block(nCols, static_cast<unsigned int>(rows.size()));
	for (std::size_t i = 0; i < rows.size(); ++i)
		for (unsigned int j = 0; j < nCols; ++j)
			block(static_cast<unsigned int>(i), j) = rows[i][j];
	if (climateModel)
		climateModel->copyFromMatrix(R, C, block);
}


void ZoomingTableView::onFontChanged() {
	QFont f = font();
	// Widths are measured in bold. Column 0 is sized for a sample date, as its cells are wider
	// than its header, and the others for their header text.
	Pavix::setFontWeight(f, 700);
	QFontMetrics fm(f);
	verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
	if (model() == nullptr)
		return;
	for (int c = 0; c < model()->columnCount(); ++c) {
		const QString text = (c == 0) ? QStringLiteral("15.01.2007 15:00:00xx")
									  : model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
		setColumnWidth(c, fm.boundingRect(text).width() + 4);
	}
}


void ZoomingTableView::onSectionClicked(int logicalIndex) {
	// The unit menu belongs to the time column, and only while that shows numbers rather than
	// dates.
	if (logicalIndex != 0)
		return;
	ClimateDataTableModel * climateModel = qobject_cast<ClimateDataTableModel *>(model());
	if (climateModel == nullptr || climateModel->showDateTime())
		return;
	std::vector<ZEP::Unit> units;
	if (!ZEP::UnitList::instance().convertible_units(units, ZEP::Unit("s"), false))
		return;
	QMenu menu(this);
	for (const ZEP::Unit & u : units) {
		QAction * a = menu.addAction(QString::fromStdString(u.name()));
		a->setData(u.id());
	}
	QAction * chosen = menu.exec(mapToGlobal(QPoint(0, 0)));
	if (chosen == nullptr)
		return;
	try {
		climateModel->setTimeColumnType(false, chosen->text());
	}
	catch (ZEP::Exception &) {}
}


void ZoomingTableView::wheelEvent(QWheelEvent * event) {
	if (!(event->modifiers() & Qt::ControlModifier)) {
		QTableView::wheelEvent(event);
		return;
	}
	QFont f = font();
	const int size = f.pointSize();
	int newSize = size;
	if (event->angleDelta().y() < 0)
		newSize = std::max(MIN_FONT_SIZE, size - 1);
	else
		newSize = std::min(MAX_FONT_SIZE, size + 1);
	if (newSize != size) {
		f.setPointSize(newSize);
		setFont(f);
		onFontChanged();
	}
	// Accepted even at a size limit, so that the parent does not scroll on Ctrl+wheel.
	event->accept();
}


void ZoomingTableView::keyPressEvent(QKeyEvent * event) {
	if (event->matches(QKeySequence::Copy)) {
		copyToClipBoard(COPY_VALUES);
		return;
	}
	if (event->matches(QKeySequence::Paste)) {
		copyFromClipBoard();
		return;
	}
	const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
	const int key = event->key();
	const bool arrow = (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down);
	if (!arrow || !(mods & Qt::ControlModifier) || model() == nullptr) {
		QAbstractItemView::keyPressEvent(event);
		return;
	}

	const QModelIndex cur = currentIndex();
	// Without a current cell the jump starts from the top left cell.
	int row = cur.isValid() ? cur.row() : 0;
	int col = cur.isValid() ? cur.column() : 0;
	switch (key) {
		case Qt::Key_Left:	col = 0; break;
		case Qt::Key_Right:	col = model()->columnCount() - 1; break;
		case Qt::Key_Up:	row = 0; break;
		case Qt::Key_Down:	row = model()->rowCount() - 1; break;
	}
	const QModelIndex target = model()->index(row, col);
	// An empty model yields row or column -1 and thus an invalid index; the key then goes to the
	// base class.
	if (!target.isValid()) {
		QAbstractItemView::keyPressEvent(event);
		return;
	}

	if (!(mods & Qt::ShiftModifier) || selectionModel() == nullptr) {
		setCurrentIndex(target);
		return;
	}
	// The new selection is the smallest rectangle around the target, the current cell and all
	// earlier ranges. From row 5 of 8760, Ctrl+Shift+Down selects rows 5 to 8759.
	int top = target.row(), bottom = top, left = target.column(), right = left;
	auto include = [&](int r, int c) {
		top = std::min(top, r); bottom = std::max(bottom, r);
		left = std::min(left, c); right = std::max(right, c);
	};
	if (cur.isValid())
		include(cur.row(), cur.column());
	for (const QItemSelectionRange & range : selectionModel()->selection()) {
		include(range.top(), range.left());
		include(range.bottom(), range.right());
	}
	// The current cell moves without touching the selection, which the next call then replaces in
	// one step.
	selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
	selectionModel()->select(QItemSelection(model()->index(top, left), model()->index(bottom, right)),
							 QItemSelectionModel::ClearAndSelect);
}

} // namespace AROGUI
