/*
 * Gives two columns of the shading table their own behaviour and leaves the others to
 * QItemDelegate. In the button column, paint draws a button where the item data asks for one, and
 * editorEvent turns a mouse release on it into a modal dialog working directly on the room's
 * entry. In the file column the view calls createEditor, setEditorData and updateEditorGeometry to
 * open a chooser, and setModelData to put the chosen name into the item. That change reaches the
 * room through the table's itemChanged signal, not from here.
 */
#include "StructuralShadingTableItemDelegate.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include <Pavix_FileSelectionWidget.h>

#include <MV_Room.h>

#include "StructuralShadingInputDialog.h"

namespace {

/*! The button's rectangle: the right BUTTON_WIDTH pixels of the cell. */
QRect buttonRect(const QRect & cell) {
	// Both corners belong to a QRect, hence the - 1: a cell ending at x = 499 gets a button from
	// 340 to 499, which is 160 pixels.
	return QRect(QPoint(cell.right() - (StructuralShadingTableItemDelegate::BUTTON_WIDTH - 1), cell.top()),
				 QPoint(cell.right(), cell.bottom()));
}

// A cell that never had the role set fails the conversion and a disabled cell holds 0; both count
// as having no button.
bool hasButton(const QModelIndex & index) {
	bool ok = false;
	const int flag = index.data(Qt::UserRole).toInt(&ok);
	return ok && flag != 0;
}

} // namespace


StructuralShadingTableItemDelegate::StructuralShadingTableItemDelegate(MV::Room * room, QObject * parent) :
	QItemDelegate(parent),
	m_room(room)
{
}


void StructuralShadingTableItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option,
											   const QModelIndex & index) const
{
	if (index.column() != COL_SHADING_OBJECT || !hasButton(index)) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	QStyleOptionButton button;
	button.rect = buttonRect(option.rect);
	button.text = tr("Edit");
	button.state = QStyle::State_Enabled;
	QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}


bool StructuralShadingTableItemDelegate::editorEvent(QEvent * event, QAbstractItemModel * model,
													 const QStyleOptionViewItem & option, const QModelIndex & index)
{
	if (index.column() != COL_SHADING_OBJECT)
		return QItemDelegate::editorEvent(event, model, option, index);
	// Returning true marks the event as handled, so presses and moves in this column start nothing
	// else.
	if (!hasButton(index) || event->type() != QEvent::MouseButtonRelease)
		return true;
	bool ok = false;
	const int row = index.data(Qt::UserRole + 1).toInt(&ok);
	std::vector<MV::StructuralShading> & shadings = m_room->m_shadingControlModel.m_structuralShading;
	// a row beyond the list has nothing to edit
	if (!ok || row < 0 || static_cast<std::size_t>(row) >= shadings.size())
		return true;
	// The cast relies on the event type checked above. The position and option.rect are both in
	// viewport coordinates and can be compared directly.
	const QPoint p = static_cast<QMouseEvent *>(event)->localPos().toPoint();
	const QRect & cell = option.rect;
	if (p.x() <= cell.right() - (BUTTON_WIDTH - 1) || p.x() > cell.right() || p.y() <= cell.top()
		|| p.y() > cell.bottom())
	{
		return true;
	}
	try {
		// The dialog keeps this pointer until exec returns, so the shading list must not be
		// resized while it is open.
		StructuralShadingInputDialog dialog(&shadings[static_cast<std::size_t>(row)], nullptr);
		// No screen may cover the origin, in which case the primary screen serves, and a fixed
		// 1024 x 768 area if there is none at all.
		QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
		if (screen == nullptr)
			screen = QGuiApplication::primaryScreen();
		const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
		// two fifths of the screen or what the dialog needs, centred, and never beyond the free area
		const QSize wanted(static_cast<int>(std::lround(area.width() * 0.4)),
						   static_cast<int>(std::lround(area.height() * 0.4)));
		// The order matters: bounding last lets the free area win over the size hint. An area of
		// 1920 x 1040 asks for 768 x 416, and the move below then starts 576 pixels from its left
		// edge.
		dialog.resize(wanted.expandedTo(dialog.minimumSizeHint()).boundedTo(area.size()));
		dialog.move(area.left() + std::max(0, (area.width() - dialog.width()) / 2),
					area.top() + std::max(0, (area.height() - dialog.height()) / 2));
		dialog.exec();
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(nullptr, tr("Structural shading"), QString::fromStdString(ex.msgStack()));
	}
	catch (std::exception & ex) {
		// nothing may pass into the event loop
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[StructuralShadingTableItemDelegate::editorEvent]", -1);
		QMessageBox::critical(nullptr, tr("Structural shading"), QString::fromUtf8(ex.what()));
	}
	return true;
}


QWidget * StructuralShadingTableItemDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
														   const QModelIndex & index) const
{
	if (index.column() != COL_SHADING_FILE)
		return QItemDelegate::createEditor(parent, option, index);
	auto * chooser = new Pavix::FileSelectionWidget(parent);
	chooser->setCurrentDir(QFileInfo(m_room->m_projectFile).absoluteDir());
	// a double click on a file ends the edit at once
	connect(chooser, &Pavix::FileSelectionWidget::editingFinished, this, [this, chooser]() {
		// Committing has to come first, since it makes the view call setModelData with the
		// chooser, and closing gives the chooser up. The casts are needed because this method is
		// const while the signals are not.
		emit const_cast<StructuralShadingTableItemDelegate *>(this)->commitData(chooser);
		emit const_cast<StructuralShadingTableItemDelegate *>(this)->closeEditor(chooser);
	});
	return chooser;
}


void StructuralShadingTableItemDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	if (index.column() != COL_SHADING_FILE) {
		QItemDelegate::setEditorData(editor, index);
		return;
	}
	static_cast<Pavix::FileSelectionWidget *>(editor)->setFilename(QFileInfo(index.data(Qt::DisplayRole).toString()));
}


void StructuralShadingTableItemDelegate::setModelData(QWidget * editor, QAbstractItemModel * model,
													  const QModelIndex & index) const
{
	if (index.column() != COL_SHADING_FILE) {
		QItemDelegate::setModelData(editor, model, index);
		return;
	}
	// A table widget item keeps one text for the display and edit roles, so the page reads this
	// name back with text().
	model->setData(index, static_cast<Pavix::FileSelectionWidget *>(editor)->filename(), Qt::DisplayRole);
}


void StructuralShadingTableItemDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
															  const QModelIndex & index) const
{
	if (index.column() != COL_SHADING_FILE) {
		QItemDelegate::updateEditorGeometry(editor, option, index);
		return;
	}
	const QRect & cell = option.rect;
	// The chooser needs more room than a cell, so it is at least 500 wide and 500 high, growing
	// left over the neighbouring columns. A cell 300 wide ending at x = 799 gives an editor from
	// 299 to 798.
	const int w = std::max(cell.width(), 500);
	editor->setGeometry(QRect(QPoint(cell.right() - w, cell.top()), QPoint(cell.right() - 1, cell.top() + 499)));
}
