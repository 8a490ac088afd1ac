/*
 * Moves values between a window type and the widgets of an editor form, and decides which entries
 * are stored. setupPlot() must run first, because filling and emptying the form use the table,
 * spin box and curve it registers. The editor sets m_current after showFields(); from then on the
 * store functions write straight into that type, provided it is not built-in. Curve edits work on
 * copies of the points, put them into the type's spline and rebuild table, count and plot from it.
 * Every stored change ends in announce().
 */
#include "WindowEditorCore.h"

#include <cmath>

#include <QAbstractItemModel>
#include <QBrush>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include <ZEP_Exception.h>
#include <ZEP_LinearSpline.h>

#include <Pavix_Locale.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_Database.h>
#include <MV_WindowType.h>

#include "DBEditHelpers.h"
#include "EditedValue.h"
#include "WindowDBModel.h"

namespace {

// The plot and table texts are translated in the context of the editor using the core
// (see translated()); listed here so that lupdate finds them in both contexts.
[[maybe_unused]] const char * const EDITOR_TEXTS[] = {
	QT_TRANSLATE_NOOP("WindowEditWidget", "Incident Angle [Deg]"),
	QT_TRANSLATE_NOOP("WindowEditWidget", "SHGC [-]"),
	QT_TRANSLATE_NOOP("WindowEditWidget", "[deg]"),
	QT_TRANSLATE_NOOP("WindowEditWidget", "[-]"),
	QT_TRANSLATE_NOOP("WindowEditWidget_2", "Incident Angle [Deg]"),
	QT_TRANSLATE_NOOP("WindowEditWidget_2", "SHGC [-]"),
	QT_TRANSLATE_NOOP("WindowEditWidget_2", "[deg]"),
	QT_TRANSLATE_NOOP("WindowEditWidget_2", "[-]")
};

} // namespace


WindowEditorCore::WindowEditorCore(MV::Database * db, QAbstractItemModel * model, double tolerance,
								   const char * context) :
	m_current(nullptr),
	m_db(db),
	m_model(model),
	m_tolerance(tolerance),
	m_context(context),
	m_plot(nullptr),
	m_table(nullptr),
	m_spinBox(nullptr),
	m_pointMinimum(2),
	m_curve(nullptr)
{
}


// Being static, this has no m_context to use: both editors get these messages from the
// WindowEditWidget_2 context.
void WindowEditorCore::setupNumberFields(Pavix::ValidatingLineEdit * u, Pavix::ValidatingLineEdit * g,
										 Pavix::ValidatingLineEdit * f)
{
	u->setup(0, 1e7, QCoreApplication::translate("WindowEditWidget_2", "U-value must be a positive number below 10000000 W/m2K."),
			 false, false);
	g->setup(0, 1, QCoreApplication::translate("WindowEditWidget_2",
			 "Transmissibility must be a percentage, a value between 0 and 1."), true, true);
	f->setup(0, 1, QCoreApplication::translate("WindowEditWidget_2",
			 "Frame factor must be a percentage, a value between 0 and 1."), true, true);
}


void WindowEditorCore::clearFields(const Fields & fields) {
	m_current = nullptr;
	fields.nameEn->clear();
	fields.nameDe->clear();
	for (Pavix::ValidatingLineEdit * e : {fields.u, fields.g, fields.f})
		e->setText(QString());
	// Default palettes take away the colours that a built-in type shown before may have left.
	fields.nameEn->setPalette(QPalette());
	fields.nameDe->setPalette(QPalette());
	for (QLineEdit * e : {fields.nameEn, fields.nameDe})
		e->setReadOnly(true);
	for (Pavix::ValidatingLineEdit * e : {fields.u, fields.g, fields.f})
		e->setReadOnly(true);
	fields.spinBox->setReadOnly(true);
	clearShgc();
}


void WindowEditorCore::showFields(const Fields & fields, const MV::WindowType & type) {
	// Left null on return: the calling editor makes the type current once its whole form is
	// filled.
	m_current = nullptr;
	fields.nameEn->setText(type.name("en"));
	fields.nameDe->setText(type.name("de"));
	fields.u->setText(EditedValue::text(type.m_uValue));
	fields.g->setText(EditedValue::text(type.m_shgc));
	fields.f->setText(EditedValue::text(type.m_frameFactor));
	const bool builtin = type.m_builtin;
	for (QLineEdit * e : {fields.nameEn, fields.nameDe})
		e->setReadOnly(builtin);
	for (Pavix::ValidatingLineEdit * e : {fields.u, fields.g, fields.f})
		e->setReadOnly(builtin);
	fields.spinBox->setReadOnly(builtin);
	for (QWidget * w : {static_cast<QWidget *>(fields.nameEn), static_cast<QWidget *>(fields.nameDe),
						static_cast<QWidget *>(fields.spinBox), static_cast<QWidget *>(fields.table)})
		DBEditHelpers::setBuiltInPalette(w, builtin);
	if (builtin) {
		for (Pavix::ValidatingLineEdit * e : {fields.u, fields.g, fields.f})
			e->setPalette(DBEditHelpers::readOnlyPalette());
	}
	showShgc(type);
}


void WindowEditorCore::setupPlot(QwtPlot * plot, QTableWidget * table, QSpinBox * spinBox) {
	m_plot = plot;
	m_table = table;
	m_spinBox = spinBox;
	// Remembered because clearShgc() lowers the spin box minimum by one to show a blank, and
	// showShgc() has to restore it.
	m_pointMinimum = spinBox->minimum();

	// Changes to axes and curve become visible only with an explicit replot(), so whatever alters
	// the curve must call it.
	plot->setAutoReplot(false);
	plot->setContentsMargins(5, 5, 5, 5);
	plot->setAxisScale(QwtPlot::xBottom, 0, 90);
	plot->setAxisScale(QwtPlot::yLeft, 0, 1);
	QFont titleFont = plot->font();
	titleFont.setPointSize(9);
	QwtText xTitle(translated("Incident Angle [Deg]"));
	xTitle.setFont(titleFont);
	plot->setAxisTitle(QwtPlot::xBottom, xTitle);
	QwtText yTitle(translated("SHGC [-]"), QwtText::RichText);
	yTitle.setFont(titleFont);
	plot->setAxisTitle(QwtPlot::yLeft, yTitle);
	QFont scaleFont = plot->font();
	scaleFont.setPointSize(8);
	plot->setAxisFont(QwtPlot::xBottom, scaleFont);
	plot->setAxisFont(QwtPlot::yLeft, scaleFont);
	plot->setCanvasBackground(QColor(240, 240, 240));

	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->enableXMin(true);
	grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
	grid->setMinorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
	grid->attach(plot);

	m_curve = new QwtPlotCurve(QString());
	m_curve->setRenderHint(QwtPlotItem::RenderAntialiased);
	m_curve->setPen(QPen(Qt::black));
	m_curve->setYAxis(QwtPlot::yLeft);
	m_curve->setZ(1);
	m_curve->setVisible(false);
	m_curve->attach(plot);
	plot->replot();
}


void WindowEditorCore::showShgc(const MV::WindowType & type) {
	std::vector<double> x, y;
	type.generateShgcSplineData(x, y);
	// The table holds values relative to g, while the curve shows absolute ones: a relative value
	// of 0.5 with g = 0.6 is drawn at 0.3.
	std::vector<double> absolute(y);
	for (double & v : absolute)
		v *= type.m_shgc;
	const int n = static_cast<int>(x.size());
	{
		// Unblocked, setValue() would come back through the editor's slot into setPointCount().
		// The special text has to go too, or the smallest allowed count would appear as a blank.
		const QSignalBlocker blocker(m_spinBox);
		m_spinBox->setSpecialValueText(QString());
		m_spinBox->setMinimum(m_pointMinimum);
		m_spinBox->setValue(n);
	}
	m_curve->setSamples(x.data(), absolute.data(), n);
	m_curve->setVisible(true);
	m_plot->replot();

	// Filling cells raises itemChanged, which would end in storeCell() for values the user never
	// typed.
	const QSignalBlocker blocker(m_table);
	m_table->setColumnCount(2);
	m_table->setHorizontalHeaderLabels(QStringList() << translated("[deg]") << translated("[-]"));
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->setRowCount(n);
	Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	if (!type.m_builtin)
		flags |= Qt::ItemIsEditable;
	for (int i = 0; i < n; ++i) {
		const size_t k = static_cast<size_t>(i);
		QTableWidgetItem * angle = new QTableWidgetItem(EditedValue::number(x[k]));
		// Built-in values cannot be edited, so a rounded text does no harm: 0.8765 is shown as
		// 0.88.
		QTableWidgetItem * value = new QTableWidgetItem(type.m_builtin ? QString("%L1").arg(y[k], 0, 'f', 2)
																	   : EditedValue::number(y[k]));
		for (QTableWidgetItem * item : {angle, value}) {
			item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
			item->setFlags(flags);
		}
		// The table owns its items and deletes the one replaced here. An item pointer taken before
		// showShgc() must not be used after it.
		m_table->setItem(i, 0, angle);
		m_table->setItem(i, 1, value);
	}
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	m_table->horizontalHeader()->resizeSection(0, 50);
	m_table->horizontalHeader()->resizeSection(1, 50);
}


void WindowEditorCore::clearShgc() {
	{
		const QSignalBlocker blocker(m_table);
		m_table->clearContents();
		m_table->setRowCount(0);
	}
	{
		// a count box always shows a number: one below the smallest, shown as a blank
		const QSignalBlocker blocker(m_spinBox);
		// The minimum has to drop before the value is set, or the spin box would clamp the value.
		// With a minimum of 2 the blank stands at 1.
		m_spinBox->setMinimum(m_pointMinimum - 1);
		m_spinBox->setSpecialValueText(QStringLiteral(" "));
		m_spinBox->setValue(m_pointMinimum - 1);
	}
	m_curve->setSamples(nullptr, nullptr, 0);
	m_curve->setVisible(false);
	m_plot->replot();
}


MV::WindowType * WindowEditorCore::editable() const {
	return m_current != nullptr && !m_current->m_builtin ? m_current : nullptr;
}


bool WindowEditorCore::storeName(const QString & langId, const QString & text) {
	MV::WindowType * wt = editable();
	if (wt == nullptr || wt->name(langId) == text)
		return false;
	wt->setName(langId, text);
	announce();
	return true;
}


bool WindowEditorCore::storeNumber(Pavix::ValidatingLineEdit * edit, double & member, bool updateCurve) {
	double value;
	// The order matters: value is uninitialised until read() succeeds, and only then is it
	// compared. An equal number returns early, so the database is not marked modified for nothing.
	if (editable() == nullptr || !EditedValue::read(edit, value) || equal(value, member))
		return false;
	member = value;
	edit->setModified(false);
	if (updateCurve)
		showShgc(*m_current);
	announce();
	return true;
}


bool WindowEditorCore::storeText(const QString & text, QString & member) {
	if (editable() == nullptr || text == member)
		return false;
	member = text;
	announce();
	return true;
}


bool WindowEditorCore::setPointCount(int count) {
	MV::WindowType * wt = editable();
	if (wt == nullptr || count < 2)
		return false;
	// An unchanged count needs no work. Two is let through and settled by comparing the points
	// further down.
	if (count == static_cast<int>(wt->m_relativeSHGC.size()) && count != 2)
		return false;
	std::vector<double> x, y;
	wt->generateShgcSplineData(x, y);
	while (static_cast<int>(x.size()) > count) {
		// Removes the last but one point, so that the end angle stays: 0, 30, 60, 90 cut to three
		// points gives 0, 30, 90.
		x.erase(x.end() - 2);
		y.erase(y.end() - 2);
	}
	// Each new point goes into the middle of the last gap and takes the value of the last point.
	// From 0, 90 to four points, 45 is added first and then 67.5, giving 0, 45, 67.5, 90.
	while (static_cast<int>(x.size()) < count) {
		const double angle = 0.5 * (x[x.size() - 1] + x[x.size() - 2]);
		// each new point halves the last gap: after some 50 points the mean is one of the
		// two angles, and the curve would drop the point again
		if (!(angle > x[x.size() - 2] && angle < x[x.size() - 1])) {
			// The count includes points added in this call. They exist only in the local copies,
			// so showShgc() sets the spin box back to what the type really holds.
			const int stored = static_cast<int>(x.size());
			showShgc(*wt);
			QMessageBox::warning(m_spinBox, QCoreApplication::translate("WindowEditorCore", "Data Points"),
				QCoreApplication::translate("WindowEditorCore",
					"The curve cannot take more than %1 points here: a further point would have the angle of "
					"its neighbour. Spread the angles in the table to add more points.").arg(stored));
			return false;
		}
		x.insert(x.end() - 1, angle);
		y.insert(y.end() - 1, y.back());
	}
	if (x == wt->m_relativeSHGC.x() && y == wt->m_relativeSHGC.y()) {
		showShgc(*wt);
		return false;	// the stored curve already (two points once more)
	}
	try {
		wt->m_relativeSHGC.setValues(x, y);
	}
	catch (ZEP::Exception &) {
		// points that come this close cannot be told apart any more
		showShgc(*wt);
		return false;
	}
	showShgc(*wt);
	announce();
	return true;
}


bool WindowEditorCore::storeCell(QTableWidgetItem * item) {
	MV::WindowType * wt = editable();
	if (wt == nullptr)
		return false;
	// showShgc() fills the table from the same function, so the row of a cell is also the index of
	// its point.
	std::vector<double> x, y;
	wt->generateShgcSplineData(x, y);
	Q_ASSERT_X(static_cast<unsigned int>(item->row()) < x.size(), "[WindowEditorCore::storeCell]",
			   "(unsigned int)item->row() < x.size()");
	Q_ASSERT_X(static_cast<unsigned int>(item->row()) < y.size(), "[WindowEditorCore::storeCell]",
			   "(unsigned int)item->row() < y.size()");
	if (item->row() < 0 || static_cast<size_t>(item->row()) >= x.size())
		return false;
	if (item->column() == 1)
		return storeRelativeValue(item, x, y);
	if (item->column() == 0)
		return storeAngle(item, x, y);
	return false;
}


bool WindowEditorCore::storeRelativeValue(QTableWidgetItem * item, std::vector<double> & x, std::vector<double> & y) {
	const size_t row = static_cast<size_t>(item->row());
	bool ok;
	const double value = Pavix::Locale().toDoubleWithFallback(item->text(), &ok);
	// Marked red before the checks, so that a refusing branch can simply return.
	markCell(item, true);
	showRefusal(item);
	if (!ok || value < 0 || value > 1 || equal(value, y[row]))
		return false;
	y[row] = value;
	try {
		m_current->m_relativeSHGC.setValues(x, y);
	}
	catch (ZEP::Exception &) {
		return false;	// the angles are those of the stored curve, so this does not happen
	}
	// Has to come before showShgc(), which deletes this item and puts a new one in its place.
	markCell(item, false);
	showShgc(*m_current);
	announce();
	return true;
}


bool WindowEditorCore::storeAngle(QTableWidgetItem * item, std::vector<double> & x, std::vector<double> & y) {
	const size_t row = static_cast<size_t>(item->row());
	bool ok;
	const double angle = Pavix::Locale().toDoubleWithFallback(item->text(), &ok);
	markCell(item, true);
	showRefusal(item);
	if (!ok || equal(angle, x[row]))
		return false;
	// The curve must span 0 to 90 degrees: the first row takes only 0, the last only 90, and rows
	// between them nothing outside that range.
	if ((row == 0 && !equal(angle, 0)) || (row == x.size() - 1 && !equal(angle, 90)) || angle < 0 || angle > 90)
		return false;
	x[row] = angle;
	// Tried on a separate spline first. Angles it refuses, by exception or through valid(), leave
	// the type's curve as it was.
	ZEP::LinearSpline spline;
	try {
		spline.setValues(x, y);
	}
	catch (ZEP::Exception &) {
		return false;
	}
	if (!spline.valid())
		return false;
	m_current->m_relativeSHGC = spline;
	// The rebuilt cells carry no background, which also removes the red mark.
	showShgc(*m_current);
	announce();
	return true;
}


void WindowEditorCore::markCell(QTableWidgetItem * item, bool invalid) {
	// Changing an item's background raises itemChanged as well; unblocked, it would lead back into
	// storeCell() and from there to this function again. The same holds for the tool tip in
	// showRefusal().
	const QSignalBlocker blocker(m_table);
	item->setBackground(invalid ? QBrush(Qt::red, Qt::SolidPattern) : QBrush());
}


void WindowEditorCore::showRefusal(QTableWidgetItem * item) {
	const QSignalBlocker blocker(m_table);
	item->setToolTip(Pavix::Locale().refusalReason(item->text()));
}


QString WindowEditorCore::translated(const char * text) const {
	// The context is known only at run time, so lupdate cannot collect these texts from this call;
	// a new text needs its entries in EDITOR_TEXTS.
	return QCoreApplication::translate(m_context, text);
}


bool WindowEditorCore::equal(double a, double b) const {
	// The plain comparison is needed for a tolerance of 0, where a difference of 0 is not below
	// the tolerance and equal values would count as changed.
	return a == b || std::fabs(a - b) < m_tolerance;
}


// Requires a current type, which callers ensure through editable(). With a model that is not a
// WindowDBModel, or none, only the database is marked.
void WindowEditorCore::announce() {
	m_db->setModified(true);
	if (WindowDBModel * model = qobject_cast<WindowDBModel *>(m_model))
		model->windowTypeChanged(m_current->m_id);
}
