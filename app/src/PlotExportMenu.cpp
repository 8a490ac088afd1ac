#include "PlotExportMenu.h"

#include <exception>
#include <string>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_zoomer.h>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include <Lmp_ExportDialog.h>

PlotExportMenu * PlotExportMenu::install(QwtPlot * plot) {
	return new PlotExportMenu(plot);
}


PlotExportMenu::PlotExportMenu(QwtPlot * plot) :
	QObject(plot),
	m_plot(plot)
{
	setObjectName("plotExportMenu");
	plot->installEventFilter(this);
	// the canvas takes the focus for its pickers; the menu key reaches the menu there too
	plot->canvas()->installEventFilter(this);
}


bool PlotExportMenu::zoomStepLeft() const {
	// the zoomers of the plot, whenever they were made
	for (const QwtPlotZoomer * z : m_plot->canvas()->findChildren<QwtPlotZoomer *>())
		if (z->isEnabled() && z->zoomRectIndex() > 0)
			return true;
	return false;
}


bool PlotExportMenu::eventFilter(QObject * watched, QEvent * event) {
	// the filter watches the plot and its canvas only; no call into the plot here, as the
	// plot's last events come while it is destroyed, when it is no QwtPlot any more
	const bool onCanvas = watched != m_plot;
	switch (event->type()) {
		case QEvent::ContextMenu: {
			QContextMenuEvent * e = static_cast<QContextMenuEvent *>(event);
			// a right click on the canvas is the zoomer's: it is looked at on release
			if (onCanvas && e->reason() == QContextMenuEvent::Mouse) {
				e->accept();
				return true;
			}
			if (onCanvas)
				return false; // the plot shows the menu
			const QPoint pos = e->reason() == QContextMenuEvent::Mouse
							   ? e->globalPos() : m_plot->canvas()->mapToGlobal(m_plot->canvas()->rect().center());
			showMenu(pos);
			e->accept();
			return true;
		}
		case QEvent::MouseButtonPress: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (onCanvas && e->button() == Qt::RightButton) {
				m_rightPressForMenu = !(e->modifiers() & Qt::ShiftModifier) && !zoomStepLeft();
				m_rightPressPos = e->pos();
			}
			else if (onCanvas)
				m_rightPressForMenu = false;
			return false;
		}
		case QEvent::MouseButtonRelease: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (onCanvas && e->button() == Qt::RightButton && m_rightPressForMenu) {
				m_rightPressForMenu = false;
				// a drag with the right button pans the schedule plot
				if ((e->pos() - m_rightPressPos).manhattanLength() < QApplication::startDragDistance())
					showMenu(e->globalPos());
			}
			return false;
		}
		case QEvent::KeyPress: {
			QKeyEvent * e = static_cast<QKeyEvent *>(event);
			const bool menuKey = e->key() == Qt::Key_Menu
								 || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
			if (!menuKey)
				return false;
			showMenu(m_plot->canvas()->mapToGlobal(m_plot->canvas()->rect().center()));
			e->accept();
			return true;
		}
		default:
			return false;
	}
}


void PlotExportMenu::showMenu(const QPoint & globalPos) {
	if (m_menu != nullptr)
		return;
	m_menu = new QMenu(m_plot);
	m_menu->setObjectName("plotContextMenu");
	m_menu->setAttribute(Qt::WA_DeleteOnClose);
	m_menu->setToolTipsVisible(true);
	QAction * exportAction = m_menu->addAction(tr("Export..."));
	exportAction->setObjectName("actionExportPlot");
	exportAction->setToolTip(tr("Exports the plot as shown into a bitmap, PDF or SVG file."));
	// the dialog opens once the menu has closed, not inside its event handling
	connect(exportAction, &QAction::triggered, this, &PlotExportMenu::exportPlot, Qt::QueuedConnection);
	m_menu->popup(globalPos);
}


void PlotExportMenu::exportPlot() {
	const char * const FUNC_ID = "[PlotExportMenu::exportPlot]";
	try {
		LMP::ExportDialog dialog(m_plot->window());
		// what the window shows: its backgrounds too, which the user may leave out
		dialog.showChartComponents(QwtPlotRenderer::DiscardNone);
		dialog.exportChart(m_plot);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(m_plot->window(), tr("Export error"),
							  tr("The plot could not be exported; the log file says why."));
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(std::string(ex.what()) + "\n", ZEP::MT_ERROR, FUNC_ID, -1);
		QMessageBox::critical(m_plot->window(), tr("Export error"),
							  tr("The plot could not be exported; the log file says why."));
	}
}
