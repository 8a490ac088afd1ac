#ifndef PlotExportMenuH
#define PlotExportMenuH

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QwtPlot;

/*! The context menu of a plot, with "Export...": the chart library's export dialog for
	the plot as it is shown (its zoom, curves and legend) into a bitmap, PDF or SVG file.

	A right click on the canvas stays the zoomer's while it has a zoom step to go back
	(with Shift it always is): there the menu opens on a right click (pressed and released
	at one place, so that a drag with the right button still pans) once no zoom step is
	left. A right click on the title, the axes or the legend always opens it, and so do
	the menu key and Shift+F10.
*/
class PlotExportMenu : public QObject {
	Q_OBJECT
public:
	/*! Gives plot its menu; the plot owns it. */
	static PlotExportMenu * install(QwtPlot * plot);

	/*! The menu while it is open, else null. */
	QMenu * openMenu() const { return m_menu; }

public slots:
	/*! Opens the export dialog for the plot and waits until it is closed. */
	void exportPlot();

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	explicit PlotExportMenu(QwtPlot * plot);
	/*! True when a right click on the canvas would go back a zoom step. */
	bool zoomStepLeft() const;
	void showMenu(const QPoint & globalPos);

	QwtPlot *			m_plot;
	/*! The open menu (it deletes itself when closed). */
	QPointer<QMenu>		m_menu;
	/*! A right press on the canvas that may become a click for the menu. */
	bool				m_rightPressForMenu = false;
	QPoint				m_rightPressPos;
};

#endif // PlotExportMenuH
