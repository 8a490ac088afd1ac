/*
 * Paints a scaled picture centred in a cell widget and swaps it while the table row under the
 * widget is selected. The first show finds the enclosing QTableWidget and ties its selection
 * changes to repaints; until then the icon counts as unselected. Both picture names are static, so
 * all icons share them.
 */
#include "Pavix_TableCellIcon.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableWidget>

#include <cmath>

namespace Pavix {

QString TableCellIcon::m_normalIcon;
QString TableCellIcon::m_selectedIcon;


TableCellIcon::TableCellIcon(QWidget * parent) :
	QWidget(parent)
{
}


void TableCellIcon::setTooltipText(const QString & text) {
	m_popupController.setContent(text);
}


void TableCellIcon::setNormalIcon(const QString & resource) {
	m_normalIcon = resource;
}


void TableCellIcon::setSelectedIcon(const QString & resource) {
	m_selectedIcon = resource;
}


bool TableCellIcon::isRowSelected() const {
	if (m_tableWidget == nullptr)
		return false;
	// The row is looked up by position instead of being stored, so it stays right after rows are
	// inserted, removed or sorted. rowAt gives -1 where no row lies.
	QPoint global = mapToGlobal(QPoint(0, 0));
	QPoint inViewport = m_tableWidget->viewport()->mapFromGlobal(global);
	int row = m_tableWidget->rowAt(inViewport.y());
	if (row < 0)
		return false;
	return m_tableWidget->selectionModel()->isRowSelected(row, m_tableWidget->rootIndex());
}


QPixmap TableCellIcon::currentPixmap(QPoint * topLeft) const {
	QString res = (isRowSelected() && !m_selectedIcon.isEmpty()) ? m_selectedIcon : m_normalIcon;
	if (res.isEmpty())
		return QPixmap();
	// QIcon reads resources as ":/x.png", so "qrc:/x.png" loses its first three characters.
	if (res.startsWith("qrc:"))
		res = res.mid(3);
	const int side = qMin(width(), height());
	if (side < 5)
		return QPixmap();
	QIcon icon(res);
	if (icon.isNull())
		return QPixmap();
	const qreal dpr = devicePixelRatioF();
	// A 24 x 20 widget at ratio 2 has side 20 and px 32; a full-size pixmap then measures 16 x 16
	// in widget units and lands at (4, 2).
	const int px = int(std::lround((side - 4) * dpr));
	QPixmap pm = icon.pixmap(QSize(px, px), QIcon::Normal, QIcon::Off);
	if (pm.isNull())
		return pm;
	pm.setDevicePixelRatio(dpr);
	if (topLeft != nullptr) {
		const double w = pm.width() / dpr;
		const double h = pm.height() / dpr;
		*topLeft = QPoint(int(std::lround((width() - w) * 0.5)), int(std::lround((height() - h) * 0.5)));
	}
	return pm;
}


void TableCellIcon::paintEvent(QPaintEvent * /*event*/) {
	QPoint pos;
	QPixmap pm = currentPixmap(&pos);
	if (pm.isNull())
		return;
	QPainter p(this);
	p.setRenderHint(QPainter::SmoothPixmapTransform);
	p.drawPixmap(pos, pm);
}


void TableCellIcon::showEvent(QShowEvent * event) {
	// Searched until a table is found; the check also keeps later shows from connecting the signal
	// twice.
	if (m_tableWidget == nullptr) {
		for (QWidget * w = parentWidget(); w != nullptr; w = w->parentWidget()) {
			QTableWidget * tw = qobject_cast<QTableWidget *>(w);
			if (tw != nullptr) {
				m_tableWidget = tw;
				connect(tw->selectionModel(), &QItemSelectionModel::selectionChanged,
						this, QOverload<>::of(&QWidget::update));
				break;
			}
		}
	}
	QWidget::showEvent(event);
}


bool TableCellIcon::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_popupController.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_popupController.hide();
	return QWidget::event(event);
}

} // namespace Pavix
