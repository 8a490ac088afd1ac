#include "ConstructionTableDelegate.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <Pavix_DoubleSpinBox.h>
#include <Pavix_Locale.h>

#include <MV_Database.h>
#include <MV_ShadingType.h>

#include "CalculationInputWidget.h"
#include "ConstructionSelectionWidget.h"
#include "ConstructionTableModel.h"
#include "WindowSelectionWidget.h"

namespace {

// below this height a chooser that starts at a low cell is moved up, so it stays usable
const int MIN_CHOOSER_HEIGHT = 300;
// types a chooser shows at once when the page (the window chooser) or the screen (the
// construction chooser) has the room
const int CHOOSER_ROWS = 15;
// the value a number editor showed when it opened
const char * const SHOWN_VALUE = "shownValue";

QDoubleSpinBox * spinBox(QWidget * parent, int decimals, double minimum, double maximum) {
	auto * box = new Pavix::DoubleSpinBox(parent);
	box->setDecimals(decimals);
	box->setRange(minimum, maximum);
	box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	box->setAutoFillBackground(true);
	return box;
}

QComboBox * angleBox(QWidget * parent, const QList<int> & presets) {
	auto * box = new QComboBox(parent);
	box->setEditable(true);
	box->setAutoFillBackground(true);
	for (int a : presets)
		box->addItem(QString::number(a), a);
	return box;
}

/*! Shows a preset only for exactly its value; any other angle as full-precision text,
	so that leaving the editor unchanged stores the same number. */
void showAngle(QComboBox * box, double value) {
	const int preset = box->findData(static_cast<int>(std::lround(value)));
	if (preset >= 0 && box->itemData(preset).toDouble() == value) {
		box->setCurrentIndex(preset);
	}
	else {
		box->setCurrentIndex(-1);
		box->setEditText(Pavix::Locale().toString(value, 'g', QLocale::FloatingPointShortest));
	}
	if (box->lineEdit() != nullptr)
		box->lineEdit()->selectAll();
}

/*! The angle typed or chosen, read as every number field reads; false when the text is
	no finite number or has two readings. */
bool typedAngle(const QComboBox * box, double & value) {
	bool ok = false;
	value = Pavix::Locale().toDoubleWithFallback(box->currentText().trimmed(), &ok);
	return ok;
}

/*! Result of a chooser: the id to store, or false for no choice. */
bool chosenId(int selectedId, unsigned int & id) {
	if (selectedId == -2) {
		id = 0;
		return true;
	}
	if (selectedId < 0)
		return false;
	id = static_cast<unsigned int>(selectedId);
	return true;
}

/*! r moved (and cut, where it is larger) into area. */
QRect within(QRect r, const QRect & area) {
	r.setWidth(std::min(r.width(), area.width()));
	r.setHeight(std::min(r.height(), area.height()));
	if (r.right() > area.right())
		r.moveRight(area.right());
	if (r.bottom() > area.bottom())
		r.moveBottom(area.bottom());
	if (r.left() < area.left())
		r.moveLeft(area.left());
	if (r.top() < area.top())
		r.moveTop(area.top());
	return r;
}

} // namespace


ConstructionTableDelegate::ConstructionTableDelegate(QObject * parent, MV::Database * db) :
	QItemDelegate(parent),
	m_db(db)
{
}


QRect ConstructionTableDelegate::fileButtonRect(const QRect & cell) {
	const int side = cell.height();
	return QRect(cell.right() + 1 - side, cell.top(), side, side);
}


void ConstructionTableDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
									  const QModelIndex & index) const
{
	if (index.flags() & Qt::ItemIsEditable) {
		const bool alternate = option.features & QStyleOptionViewItem::Alternate;
		painter->fillRect(option.rect, QColor(alternate ? "#f9f6c8" : "#f9ffd8"));
	}
	QItemDelegate::paint(painter, option, index);
	if (index.column() == ConstructionTableModel::COL_OPPOSITE_TEMPERATURE
		&& index.data(Qt::UserRole).toInt() == 2)
	{
		QStyleOptionButton button;
		button.rect = fileButtonRect(option.rect);
		button.text = "...";
		button.state = QStyle::State_Enabled;
		QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
	}
}


QWidget * ConstructionTableDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
												  const QModelIndex & index) const
{
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE : {
			auto * chooser = new ConstructionSelectionWidget(parent, m_db);
			// on the room page a popup of its own size: the table of a small screen has no room
			// for its list and layers
			if (qobject_cast<CalculationInputWidget *>(this->parent()) != nullptr)
				chooser->setWindowFlags(Qt::Popup);
			return chooser;
		}
		case ConstructionTableModel::COL_TYPE : {
			auto * box = new QComboBox(parent);
			box->addItem(tr("Outside construction"), 0);
			box->addItem(tr("Inside construction"), 1);
			box->addItem(tr("Construction to fixed-temperature zone"), 2);
			return box;
		}
		case ConstructionTableModel::COL_AREA :
		case ConstructionTableModel::COL_WINDOW_AREA :
			return spinBox(parent, 2, 0, 1e9);
		case ConstructionTableModel::COL_ABSORPTION :
			return spinBox(parent, 2, 0, 1);
		case ConstructionTableModel::COL_RSE :
		case ConstructionTableModel::COL_RSI :
			return spinBox(parent, 3, 0.001, 1e9);
		case ConstructionTableModel::COL_ORIENTATION :
			return angleBox(parent, {0, 90, 180, 270});
		case ConstructionTableModel::COL_INCLINATION :
			return angleBox(parent, {0, 45, 90});
		case ConstructionTableModel::COL_WINDOW : {
			// on the room page the chooser lies over the page, so that it can reach above a
			// low table; it still goes with the page when another page is shown
			auto * page = qobject_cast<CalculationInputWidget *>(this->parent());
			return new WindowSelectionWidget(page != nullptr ? page : parent, m_db);
		}
		case ConstructionTableModel::COL_SHADING : {
			auto * box = new QComboBox(parent);
			box->addItem(MV::Database::noShadingText(), 0u);
			for (const auto & item : m_db->m_shadingTypes) {
				const QIcon icon(item.second.isValid() ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
				box->addItem(icon, tr("%1 [%2]").arg(item.second.name()).arg(item.first), item.first);
			}
			return box;
		}
		case ConstructionTableModel::COL_OPPOSITE_TEMPERATURE : {
			auto * edit = new QLineEdit(parent);
			edit->setAutoFillBackground(true);
			return edit;
		}
		default :
			return QItemDelegate::createEditor(parent, option, index);
	}
}


void ConstructionTableDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	const QVariant value = index.data(Qt::EditRole);
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE : {
			bool ok = false;
			const int id = value.toInt(&ok);
			if (ok)
				static_cast<ConstructionSelectionWidget *>(editor)->setSelectedConstruction(id);
		} break;
		case ConstructionTableModel::COL_TYPE :
		case ConstructionTableModel::COL_SHADING : {
			auto * box = static_cast<QComboBox *>(editor);
			const int i = box->findData(value.toUInt());
			box->setCurrentIndex(i < 0 ? 0 : i);
		} break;
		case ConstructionTableModel::COL_AREA :
		case ConstructionTableModel::COL_WINDOW_AREA :
		case ConstructionTableModel::COL_ABSORPTION :
		case ConstructionTableModel::COL_RSE :
		case ConstructionTableModel::COL_RSI : {
			auto * box = static_cast<QDoubleSpinBox *>(editor);
			box->setValue(value.toDouble());
			box->setProperty(SHOWN_VALUE, box->value());
			box->selectAll();
		} break;
		case ConstructionTableModel::COL_ORIENTATION :
		case ConstructionTableModel::COL_INCLINATION :
			showAngle(static_cast<QComboBox *>(editor), value.toDouble());
			break;
		case ConstructionTableModel::COL_WINDOW : {
			bool ok = false;
			const int id = value.toInt(&ok);
			if (ok)
				static_cast<WindowSelectionWidget *>(editor)->setSelectedWindow(id);
		} break;
		case ConstructionTableModel::COL_OPPOSITE_TEMPERATURE :
			break;
		default :
			QItemDelegate::setEditorData(editor, index);
	}
}


void ConstructionTableDelegate::setModelData(QWidget * editor, QAbstractItemModel * model,
											 const QModelIndex & index) const
{
	unsigned int id = 0;
	double v = 0;
	switch (index.column()) {
		case ConstructionTableModel::CONSTRUCTION_TYPE :
			if (chosenId(static_cast<ConstructionSelectionWidget *>(editor)->m_selectedId, id))
				model->setData(index, id, Qt::EditRole);
			break;
		case ConstructionTableModel::COL_WINDOW :
			if (chosenId(static_cast<WindowSelectionWidget *>(editor)->m_selectedId, id))
				model->setData(index, id, Qt::EditRole);
			break;
		case ConstructionTableModel::COL_TYPE :
		case ConstructionTableModel::COL_SHADING :
			model->setData(index, static_cast<QComboBox *>(editor)->currentData().toUInt(), Qt::EditRole);
			break;
		case ConstructionTableModel::COL_AREA :
		case ConstructionTableModel::COL_WINDOW_AREA :
		case ConstructionTableModel::COL_ABSORPTION :
		case ConstructionTableModel::COL_RSE :
		case ConstructionTableModel::COL_RSI : {
			auto * box = static_cast<QDoubleSpinBox *>(editor);
			box->interpretText();
			// the box shows the number rounded to its decimals: left as shown, the cell keeps
			// every digit it has
			if (box->value() != box->property(SHOWN_VALUE).toDouble())
				model->setData(index, box->value(), Qt::EditRole);
		} break;
		case ConstructionTableModel::COL_ORIENTATION :
		case ConstructionTableModel::COL_INCLINATION :
			// the model refuses inclinations outside 0..180 degrees
			if (typedAngle(static_cast<QComboBox *>(editor), v))
				model->setData(index, v, Qt::EditRole);
			break;
		case ConstructionTableModel::COL_OPPOSITE_TEMPERATURE :
			model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
			break;
		default :
			QItemDelegate::setModelData(editor, model, index);
	}
}


void ConstructionTableDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
													 const QModelIndex & index) const
{
	const auto * page = qobject_cast<const CalculationInputWidget *>(parent());
	const QRect & cell = option.rect;
	if (index.column() == ConstructionTableModel::CONSTRUCTION_TYPE) {
		if (page == nullptr) {
			editor->setGeometry(cell.left(), cell.top(), 1200, 600);
			return;
		}
		// from the cell, 70 % of the viewport's width right of it and down to the viewport's
		// bottom, at least as large as it needs to show CHOOSER_ROWS types; moved into the
		// screen's free area where it reaches beyond it
		const QRect viewport = page->constructionTableViewportRect();
		const auto * chooser = static_cast<const ConstructionSelectionWidget *>(editor);
		const QSize least = chooser->minimumSizeHint();
		const int width = std::max(static_cast<int>(0.7 * (viewport.width() - cell.left())), least.width());
		const int height = std::max({viewport.height() - cell.top(), least.height(),
			chooser->heightForRows(std::min(CHOOSER_ROWS, chooser->listedConstructionCount()))});
		const QWidget * view = editor->parentWidget();
		QRect r(view != nullptr ? view->mapToGlobal(cell.topLeft()) : cell.topLeft(), QSize(width, height));
		const QScreen * screen = view != nullptr ? view->screen() : nullptr;
		if (screen != nullptr)
			r = within(r, screen->availableGeometry());
		editor->setGeometry(r);
	}
	else if (index.column() == ConstructionTableModel::COL_WINDOW) {
		if (page == nullptr) {
			editor->setGeometry(cell.left(), cell.top(), 1000, 600);
			return;
		}
		// placed as over the viewport, in the page's coordinates: from the cell down to the
		// viewport's bottom, moved up (at most to the page's top) until its list shows as
		// many types as it lists, up to CHOOSER_ROWS
		const QRect viewport = page->constructionTableViewportRect();
		const QRect inPage = page->constructionTableViewportInPage();
		const int left = static_cast<int>(0.1 * viewport.width() + viewport.left());
		const int width = static_cast<int>(0.9 * (viewport.width() - left));
		const auto * chooser = static_cast<const WindowSelectionWidget *>(editor);
		const int wanted = std::max(MIN_CHOOSER_HEIGHT,
			chooser->heightForRows(std::min(CHOOSER_ROWS, chooser->listedWindowCount())));
		const int bottom = inPage.top() + inPage.height();
		int top = inPage.top() + cell.top();
		if (bottom - top < wanted)
			top = std::max(0, bottom - wanted);
		editor->setGeometry(inPage.left() + left, top, width, bottom - top);
	}
	else {
		QItemDelegate::updateEditorGeometry(editor, option, index);
	}
}


bool ConstructionTableDelegate::editorEvent(QEvent * event, QAbstractItemModel * model,
											const QStyleOptionViewItem & option, const QModelIndex & index)
{
	if (index.column() != ConstructionTableModel::COL_OPPOSITE_TEMPERATURE
		|| index.data(Qt::UserRole).toInt() != 2 || event->type() != QEvent::MouseButtonRelease)
	{
		return QItemDelegate::editorEvent(event, model, option, index);
	}
	const QPoint p = static_cast<QMouseEvent *>(event)->localPos().toPoint();
	const QRect button = fileButtonRect(option.rect);
	if (p.x() > button.left() && p.x() < option.rect.right() + 1
		&& p.y() > option.rect.top() && p.y() < option.rect.bottom())
	{
		const QString file = QFileDialog::getOpenFileName(nullptr, tr("Other side temperature"), QString(),
			tr("Data file (*.tsv);;Climate file (*.kvd);;All files(*.*)"), nullptr,
			QFileDialog::DontUseNativeDialog);
		// a cancelled dialog leaves the cell as it is
		if (!file.isEmpty())
			model->setData(index, file, Qt::EditRole);
	}
	return true;
}


bool ConstructionTableDelegate::eventFilter(QObject * object, QEvent * event) {
	const bool chooser = qobject_cast<ConstructionSelectionWidget *>(object) != nullptr
						 || qobject_cast<WindowSelectionWidget *>(object) != nullptr;
	// a wheel turn that nothing in a chooser took would scroll the room table and slide the
	// chooser away under the header
	if (chooser && event->type() == QEvent::Wheel) {
		event->accept();
		return true;
	}
	if (chooser && event->type() == QEvent::Close) {
		auto * editor = static_cast<QWidget *>(object);
		emit commitData(editor);
		emit closeEditor(editor, QAbstractItemDelegate::NoHint);
		return false;
	}
	return QItemDelegate::eventFilter(object, event);
}
