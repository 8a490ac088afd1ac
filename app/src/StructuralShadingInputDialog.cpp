/*
 * Edits a window and its overhang and side fins in a form beside an isometric sketch. Accepted
 * edits and ticks go straight into the caller's shading object, so closing with success only has
 * to check the fields, while rejection copies back the state saved at construction. The window's
 * area is fixed: height and width give each other through it, and only the height is stored. The
 * pictures must be loaded before presses are handled, because the event filter finds each
 * dimension mark by its position within its group.
 */
#include "StructuralShadingInputDialog.h"
#include "ui_StructuralShadingInputDialog.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <Pavix_Locale.h>
#include <Pavix_RefusalToolTip.h>
#include <Pavix_ValidatingLineEdit.h>
#include <Pavix_ValidatorBase.h>

#include "EditedValue.h"

// Stays outside the unnamed namespace below: Q_INIT_RESOURCE declares a function that has to be
// found at global scope.
static void initDrawingResources() {
	// the application library is static: its resources need an explicit start
	Q_INIT_RESOURCE(MorvaneAppDrawings);
}

namespace {

/*! The pictorial projection of the drawings: plan point (x, y) to (x - y, (x + y) / 2). */
QPolygonF isometricProjection(const QPolygonF & polygon) {
	QPolygonF p;
	// The point (800, 300), for example, goes to (500, 550).
	for (const QPointF & q : polygon)
		p << QPointF(q.x() - q.y(), (q.x() + q.y()) * 0.5);
	return p;
}

/*! Whether value passes the range that the field was set up with. */
bool inRangeOf(const Pavix::ValidatingLineEdit & field, double value) {
	if (std::isnan(value))
		return false;
	if (field.minimumInclusive() ? value < field.minimum() : value <= field.minimum())
		return false;
	// Infinity needs no test of its own: it fails the comparison with a finite maximum, such as
	// the 100 that setupFields() gives.
	return field.maximumInclusive() ? value <= field.maximum() : value < field.maximum();
}

/*! Check of the window's height and width fields. Each gives the other as area / value: a
	typed width is taken only when the height it gives, which is stored, passes the height
	field's range, and a typed height only when the width it shows is a finite number. The
	field's own range comes first, with its own tool tip; a text the dialog showed itself (the
	width of a height, rounded to its shortest digits) is held to that range alone. */
class WindowDimensionCheck : public Pavix::ValidatorBase {
public:
	WindowDimensionCheck(const Pavix::ValidatingLineEdit * field, const Pavix::ValidatingLineEdit * other, double area,
						 bool width, const QString & name) :
		m_field(field), m_other(other), m_area(area), m_width(width), m_name(name)
	{}

	// Runs the tests from the field's own range to the other dimension and leaves the reason for
	// toolTip(). Clearing the reason first matters: a refusal by range must not show the text of
	// an earlier refusal, and refusedForTheOtherDimension() tells the two cases apart by whether
	// the text is empty.
	bool isValid(double value) override {
		m_reason.clear();
		if (!inRangeOf(*m_field, value))
			return false;
		// QLineEdit::setText() clears the modified flag, so this passes text that the dialog wrote
		// and tests further only what the user typed.
		if (!m_field->isModified())
			return true;
		// The range test above has already refused zero and negative values, as both fields have
		// an exclusive minimum of 0. A very small value can still make the quotient overflow to
		// infinity.
		const double derived = m_area / value;
		// the digits as typed and stored, not rounded ones
		const QString typed = EditedValue::number(value);
		const QString area = EditedValue::number(m_area);
		// With an area of 6, a typed height of 0.05 gives a width of 120 and passes here, because
		// the width is only shown. The width field then holds a value beyond its own maximum of
		// 100, which keeps the dialog open only while a device is ticked.
		if (!m_width) {
			if (std::isfinite(derived))
				return true;
			m_reason = QCoreApplication::translate("StructuralShadingInputDialog", "%1: a height of %2 m would make the "
				"window of %3 m2 wider than any number.").arg(m_name, typed, area);
			return false;
		}
		// With an area of 6, a typed width of 0.05 would store a height of 120, beyond the height
		// field's maximum of 100, and is refused. A width of 2.5 gives 2.4 and passes.
		if (inRangeOf(*m_other, derived))
			return true;
		const QString lowest = EditedValue::number(m_other->minimum());
		const QString highest = EditedValue::number(m_other->maximum());
		// An infinite result has no digits to show, so it gets a sentence of its own.
		m_reason = std::isfinite(derived)
			? QCoreApplication::translate("StructuralShadingInputDialog", "%1: a width of %2 m would make the window of "
				"%3 m2 %4 m high; its height must be greater than %5 and at most %6 m.")
				.arg(m_name, typed, area, EditedValue::number(derived), lowest, highest)
			: QCoreApplication::translate("StructuralShadingInputDialog", "%1: a width of %2 m would make the window of "
				"%3 m2 higher than any number; its height must be greater than %4 and at most %5 m.")
				.arg(m_name, typed, area, lowest, highest);
		return false;
	}

	/*! Why the last value was refused for the other dimension; empty for the field's range. */
	QString toolTip() override { return m_reason; }

private:
	const Pavix::ValidatingLineEdit *	m_field;
	const Pavix::ValidatingLineEdit *	m_other;
	// A copy taken at construction. It stays right because the area field is read only and no edit
	// in the dialog changes the area.
	double								m_area;
	// True when m_field is the width and m_other the height, false for the reverse.
	bool								m_width;
	QString								m_name;
	// Rewritten by each isValid() call, so it describes the last value tested and not necessarily
	// the text now in the field.
	QString								m_reason;
};

// Makes an item from the named SVG resource. All pictures sit at the same origin, so they overlay
// each other without further placing. The caller takes the new item and hands it to a group.
QGraphicsSvgItem * picture(const QString & name, bool visible) {
	QGraphicsSvgItem * item = new QGraphicsSvgItem(":/svg/" + name + ".svg");
	item->setPos(0, 0);
	item->setVisible(visible);
	return item;
}

}


// The shading must not be null: it is copied at once, before any field or tick can change it. The
// pointer is kept and edited in place, so the object has to outlive the dialog. The groups start
// without an owner and pass to the scene in loadDrawings().
StructuralShadingInputDialog::StructuralShadingInputDialog(MV::StructuralShading * shading, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::StructuralShadingInputDialog),
	m_scene(new QGraphicsScene(this)),
	m_groupOverhang(new QGraphicsItemGroup),
	m_groupWindow(new QGraphicsItemGroup),
	m_groupSideFinA(new QGraphicsItemGroup),
	m_groupSideFinB(new QGraphicsItemGroup),
	m_groupNorthSign(nullptr),
	m_shading(shading),
	m_shadingBackup(*shading)
{
	// Has to come before loadDrawings(), which reads its pictures from the ":/svg/" resources.
	initDrawingResources();
	m_ui->setupUi(this);
	m_ui->graphicsView->setRenderHint(QPainter::Antialiasing);

	loadDrawings();

	QPalette pal = m_ui->groupBoxWindow->palette();
	pal.setColor(QPalette::Window, QColor(50, 220, 220));
	m_ui->groupBoxWindow->setPalette(pal);

	// a press on a field or group marks the matching dimension in the drawing
	for (QWidget * w : {m_ui->widgetGroupSideFinA, m_ui->widgetGroupSideFinB, m_ui->widgetGroupOverhang}) {
		for (QLineEdit * e : w->findChildren<QLineEdit *>())
			e->installEventFilter(this);
		w->installEventFilter(this);
		// The parent is watched too, so that a press beside the fields also arrives in
		// eventFilter(). It matches no dimension there and brings the whole sketch back to full
		// strength.
		w->parentWidget()->installEventFilter(this);
	}
	for (QLineEdit * e : m_ui->groupBoxWindow->findChildren<QLineEdit *>())
		e->installEventFilter(this);
	m_ui->groupBoxWindow->installEventFilter(this);

	setupFields();
}


StructuralShadingInputDialog::~StructuralShadingInputDialog() = default;


// Fills the groups, sets the ticks from the shading and builds the scene. The first picture of a
// group is the object itself and the following ones are its dimension marks; eventFilter() relies
// on that order.
void StructuralShadingInputDialog::loadDrawings() {
	m_ui->graphicsView->setRenderHint(QPainter::Antialiasing);
	m_groupWindow->addToGroup(picture("Window_MK2", true));
	m_groupOverhang->addToGroup(picture("Overhang_MK2", true));
	// QGroupBox::setChecked() does not emit clicked(), so the slot that stores the shown values
	// does not run while loading. That is why showDevice() is called directly; given the flag as
	// both target and state, it leaves the shading unchanged.
	m_ui->groupBoxOverhang->setChecked(m_shading->m_hasOverhang);
	showDevice(m_ui->widgetGroupOverhang, m_shading->m_hasOverhang, m_groupOverhang, m_shading->m_hasOverhang);
	m_groupSideFinA->addToGroup(picture("FinA_MK2", true));
	m_ui->groupBoxSideFinA->setChecked(m_shading->m_hasSideFinA);
	showDevice(m_ui->widgetGroupSideFinA, m_shading->m_hasSideFinA, m_groupSideFinA, m_shading->m_hasSideFinA);
	m_groupSideFinB->addToGroup(picture("FinB_MK2", true));
	m_ui->groupBoxSideFinB->setChecked(m_shading->m_hasSideFinB);
	showDevice(m_ui->widgetGroupSideFinB, m_shading->m_hasSideFinB, m_groupSideFinB, m_shading->m_hasSideFinB);

	// The order gives each mark its index in dimensionOf(): width 1, length 2, distance 3, offset
	// 4. A picture inserted or moved here needs the same change there.
	for (const char * n : {"M_OverhangWidth", "M_OverhangLength", "M_OverhangDistance", "M_OverhangOffset"})
		m_groupOverhang->addToGroup(picture(n, false));
	for (const char * n : {"M_FinAWidth", "M_FinAHeight", "M_FinADistance", "M_FinAOffset"})
		m_groupSideFinA->addToGroup(picture(n, false));
	for (const char * n : {"M_FinBWidth", "M_FinBHeight", "M_FinBDistance", "M_FinBOffset"})
		m_groupSideFinB->addToGroup(picture(n, false));
	for (const char * n : {"M_WinWidth", "M_WinHeight"})
		m_groupWindow->addToGroup(picture(n, false));

	// later groups are drawn over earlier ones
	m_scene->addItem(m_groupWindow);
	m_scene->addItem(m_groupSideFinA);
	m_scene->addItem(m_groupSideFinB);
	m_scene->addItem(m_groupOverhang);
	// Creates the group that the next line adds; until then m_groupNorthSign is null.
	drawNorthSign(m_shading->m_orientation);
	m_scene->addItem(m_groupNorthSign);
	m_ui->graphicsView->setScene(m_scene);
	m_ui->graphicsView->show();
}


void StructuralShadingInputDialog::setupFields() {
	struct Field {
		Pavix::ValidatingLineEdit *	edit;
		// Only marked for translation here; tr() looks it up in the loop below.
		const char *				toolTip;
		double						minimum;
		bool						minimumInclusive;
		// The value displayed at opening. It may be a substitute that the shading does not hold.
		double						shown;
	};
	const MV::StructuralShading & s = *m_shading;
	// a window without height is shown 1.5 m high; nothing is written until the user edits or
	// ticks a device
	double h = s.m_windowHeight > 0 ? s.m_windowHeight : 1.5;
	// The height and width must stay the first two entries, as their tool tips are read below as
	// fields[0] and fields[1]. An absent device shows usable sizes, such as a depth of 1 and a
	// length of 4, which are stored once it is ticked. For a window without height and an area of
	// 3, the fields show 1.5 and 2.
	const Field fields[] = {
		{m_ui->lineEditWindowHeight, QT_TR_NOOP("Height of Window in [m]"), 0, false, h},
		{m_ui->lineEditWindowWidth, QT_TR_NOOP("Width of Window in [m]"), 0, false, s.m_windowArea / h},
		{m_ui->lineEditWindowArea, QT_TR_NOOP("Area of Window in [m2]"), 0, false, s.m_windowArea},
		{m_ui->lineEditFinAWidth, QT_TR_NOOP("Depth of left Fin in [m]"), 0, false, s.m_hasSideFinA ? s.m_sideFinAWidth : 1},
		{m_ui->lineEditFinAHeight, QT_TR_NOOP("Height of left Fin in [m]"), 0, false, s.m_hasSideFinA ? s.m_sideFinAHeight : 4},
		{m_ui->lineEditFinAOffset, QT_TR_NOOP("Offset between left Fin and Window in [m]"), -100, true, s.m_hasSideFinA ? s.m_sideFinAOffset : 0},
		{m_ui->lineEditFinADistance, QT_TR_NOOP("Distance between left Fin to Window in [m]"), 0, true, s.m_hasSideFinA ? s.m_sideFinADistance : 1},
		{m_ui->lineEditFinBWidth, QT_TR_NOOP("Depth of right Fin in [m]"), 0, false, s.m_hasSideFinB ? s.m_sideFinBWidth : 1},
		{m_ui->lineEditFinBHeight, QT_TR_NOOP("Height of right Fin in [m]"), 0, false, s.m_hasSideFinB ? s.m_sideFinBHeight : 4},
		{m_ui->lineEditFinBOffset, QT_TR_NOOP("Offset between right Fin and Window in [m]"), -100, true, s.m_hasSideFinB ? s.m_sideFinBOffset : 0},
		{m_ui->lineEditFinBDistance, QT_TR_NOOP("Distance between right Fin to Window in [m]"), 0, true, s.m_hasSideFinB ? s.m_sideFinBDistance : 1},
		{m_ui->lineEditOverhangWidth, QT_TR_NOOP("Depth of Overhang  in [m]"), 0, false, s.m_hasOverhang ? s.m_overhangWidth : 1},
		{m_ui->lineEditOverhangLength, QT_TR_NOOP("Length of Overhang  in [m]"), 0, false, s.m_hasOverhang ? s.m_overhangLength : 4},
		{m_ui->lineEditOverhangOffset, QT_TR_NOOP("Offset between Overhang  and Window in [m]"), -100, true, s.m_hasOverhang ? s.m_overhangOffset : 0},
		{m_ui->lineEditOverhangDistance, QT_TR_NOOP("Distance between Overhang  to Window in [m]"), 0, true, s.m_hasOverhang ? s.m_overhangDistance : 1},
	};
	const Pavix::Locale locale;
	for (const Field & f : fields) {
		// the refusal names the accepted range
		const QString range = f.minimumInclusive ? tr("%1: a value from %2 to %3.")
												 : tr("%1: a value greater than %2 and at most %3.");
		f.edit->setup(f.minimum, 100, range.arg(tr(f.toolTip), locale.shortText(f.minimum), locale.shortText(100)),
					  f.minimumInclusive, true);
		if (f.edit != m_ui->lineEditWindowArea)
			connect(f.edit, &Pavix::ValidatingLineEdit::editingFinishedSuccessfully,
					this, &StructuralShadingInputDialog::onEditingFinishedSuccessfully);
		f.edit->setText(EditedValue::text(f.shown));
	}
	m_ui->lineEditWindowArea->setReadOnly(true);
	m_ui->lineEditWindowArea->setText(EditedValue::text(s.m_windowArea));

	// height and width give each other: neither may make the other leave what its field takes
	Pavix::ValidatingLineEdit * height = m_ui->lineEditWindowHeight;
	Pavix::ValidatingLineEdit * width = m_ui->lineEditWindowWidth;
	// Both checks read the limits of the two fields, so they are created after the loop has called
	// setup() on them.
	height->setValidator(new WindowDimensionCheck(height, width, s.m_windowArea, false, tr(fields[0].toolTip)));
	width->setValidator(new WindowDimensionCheck(width, height, s.m_windowArea, true, tr(fields[1].toolTip)));
	for (Pavix::ValidatingLineEdit * e : {height, width}) {
		e->setText(e->text()); // checked again by the new check
		// said at once, below the field, as the fields say a refused form of a number
		connect(e, &QLineEdit::editingFinished, this, [e]() {
			if (e->validator() != nullptr && !e->isValid())
				Pavix::showRefusal(e, e->validator()->toolTip());
		});
	}
}


// Finds the member of the shading that a device field edits. It returns null for the window's
// fields: height and width need the area to be converted and are handled by the callers.
double * StructuralShadingInputDialog::targetOf(QObject * field) const {
	MV::StructuralShading & s = *m_shading;
	const std::pair<QObject *, double *> targets[] = {
		{m_ui->lineEditOverhangWidth, &s.m_overhangWidth}, {m_ui->lineEditOverhangLength, &s.m_overhangLength},
		{m_ui->lineEditOverhangDistance, &s.m_overhangDistance}, {m_ui->lineEditOverhangOffset, &s.m_overhangOffset},
		{m_ui->lineEditFinAWidth, &s.m_sideFinAWidth}, {m_ui->lineEditFinAHeight, &s.m_sideFinAHeight},
		{m_ui->lineEditFinADistance, &s.m_sideFinADistance}, {m_ui->lineEditFinAOffset, &s.m_sideFinAOffset},
		{m_ui->lineEditFinBWidth, &s.m_sideFinBWidth}, {m_ui->lineEditFinBHeight, &s.m_sideFinBHeight},
		{m_ui->lineEditFinBDistance, &s.m_sideFinBDistance}, {m_ui->lineEditFinBOffset, &s.m_sideFinBOffset},
	};
	for (const auto & t : targets)
		if (t.first == field)
			return t.second;
	return nullptr;
}


void StructuralShadingInputDialog::onEditingFinishedSuccessfully() {
	// One slot serves all connected fields and tells them apart by the sender, so a direct call
	// without a signal does nothing.
	Pavix::ValidatingLineEdit * edit = qobject_cast<Pavix::ValidatingLineEdit *>(sender());
	double v = 0;
	// focus passing through a field stores nothing
	if (edit == nullptr || !EditedValue::take(edit, v))
		return;
	double area = m_shading->m_windowArea;
	if (edit == m_ui->lineEditWindowHeight) {
		// Replacing the other field's text must not send signals that could be taken for an edit
		// of that field.
		QSignalBlocker block(m_ui->lineEditWindowWidth);
		m_ui->lineEditWindowWidth->setText(EditedValue::text(area / v));
		m_shading->m_windowHeight = v;
	}
	else if (edit == m_ui->lineEditWindowWidth) {
		QSignalBlocker block(m_ui->lineEditWindowHeight);
		m_ui->lineEditWindowHeight->setText(EditedValue::text(area / v));
		// Stores the full quotient and not the text shown. With an area of 10 and a width of 3,
		// the height keeps all digits of 3.333..., so reading it back from the field would lose
		// precision.
		m_shading->m_windowHeight = area / v;
	}
	else if (double * target = targetOf(edit)) {
		*target = v;
	}
}


// The flag is a reference into the shading, so a tick takes effect there at once. The dimensions
// are left alone: unticking a device keeps its values.
void StructuralShadingInputDialog::showDevice(QWidget * fields, bool & present, QGraphicsItemGroup * drawing,
											  bool checked)
{
	fields->setEnabled(checked);
	present = checked;
	drawing->setVisible(checked);
}


void StructuralShadingInputDialog::storeShownValues(QWidget * fields) {
	// a device ticked stores what its fields show and the sketch draws, not what an absent
	// device happened to keep (zeros the model cannot use)
	for (Pavix::ValidatingLineEdit * e : fields->findChildren<Pavix::ValidatingLineEdit *>()) {
		// Invalid text is skipped and the old value stays. The device is already marked present by
		// then, so accept() finds the field and keeps the dialog open.
		double * target = targetOf(e);
		if (target == nullptr || !e->isValid())
			continue;
		*target = e->value();
		e->setModified(false);
	}
	Pavix::ValidatingLineEdit * height = m_ui->lineEditWindowHeight;
	// Written as a negated comparison so that NaN counts as no height as well. This is where the
	// substitute height of 1.5 reaches the shading, with the first device ticked; an existing
	// height is kept.
	if (!(m_shading->m_windowHeight > 0) && height->isValid()) {
		m_shading->m_windowHeight = height->value();
		height->setModified(false);
	}
}


// The flag is set before the values are stored, and storing happens only on ticking. The two fin
// slots below follow the same pattern.
void StructuralShadingInputDialog::on_groupBoxOverhang_clicked(bool checked) {
	showDevice(m_ui->widgetGroupOverhang, m_shading->m_hasOverhang, m_groupOverhang, checked);
	if (checked)
		storeShownValues(m_ui->widgetGroupOverhang);
}


void StructuralShadingInputDialog::on_groupBoxSideFinA_clicked(bool checked) {
	showDevice(m_ui->widgetGroupSideFinA, m_shading->m_hasSideFinA, m_groupSideFinA, checked);
	if (checked)
		storeShownValues(m_ui->widgetGroupSideFinA);
}


void StructuralShadingInputDialog::on_groupBoxSideFinB_clicked(bool checked) {
	showDevice(m_ui->widgetGroupSideFinB, m_shading->m_hasSideFinB, m_groupSideFinB, checked);
	if (checked)
		storeShownValues(m_ui->widgetGroupSideFinB);
}


// Reports the first failing field in the order of the rows. The three references are set only when
// the result is true.
bool StructuralShadingInputDialog::firstInvalidField(QGroupBox *& box, QLabel *& label,
													 Pavix::ValidatingLineEdit *& field) const
{
	struct Row { QGroupBox * box; QLabel * label; Pavix::ValidatingLineEdit * field; bool needed; };
	const bool anyDevice = m_shading->hasShadingDevice();
	// A device's fields count only while it is ticked. The window's fields count with any device,
	// or when a typed size spoils the other dimension. Without devices, a height of 120 merely
	// fails its range and does not stop the dialog from closing.
	const Row rows[] = {
		{m_ui->groupBoxWindow, m_ui->labelWindowHeight, m_ui->lineEditWindowHeight,
		 anyDevice || refusedForTheOtherDimension(m_ui->lineEditWindowHeight)},
		{m_ui->groupBoxWindow, m_ui->labelWindowLength, m_ui->lineEditWindowWidth,
		 anyDevice || refusedForTheOtherDimension(m_ui->lineEditWindowWidth)},
		{m_ui->groupBoxOverhang, m_ui->labelOverhangWidth, m_ui->lineEditOverhangWidth, m_shading->m_hasOverhang},
		{m_ui->groupBoxOverhang, m_ui->labelOverhangLength, m_ui->lineEditOverhangLength, m_shading->m_hasOverhang},
		{m_ui->groupBoxOverhang, m_ui->labelOverhangDistance, m_ui->lineEditOverhangDistance, m_shading->m_hasOverhang},
		{m_ui->groupBoxOverhang, m_ui->labelOverhangOffset, m_ui->lineEditOverhangOffset, m_shading->m_hasOverhang},
		{m_ui->groupBoxSideFinA, m_ui->labelFinAWidth, m_ui->lineEditFinAWidth, m_shading->m_hasSideFinA},
		{m_ui->groupBoxSideFinA, m_ui->labelFinAHeight, m_ui->lineEditFinAHeight, m_shading->m_hasSideFinA},
		{m_ui->groupBoxSideFinA, m_ui->labelFinADistance, m_ui->lineEditFinADistance, m_shading->m_hasSideFinA},
		{m_ui->groupBoxSideFinA, m_ui->labelFinAOffset, m_ui->lineEditFinAOffset, m_shading->m_hasSideFinA},
		{m_ui->groupBoxSideFinB, m_ui->labelFinBWidth, m_ui->lineEditFinBWidth, m_shading->m_hasSideFinB},
		{m_ui->groupBoxSideFinB, m_ui->labelFinBHeight, m_ui->lineEditFinBHeight, m_shading->m_hasSideFinB},
		{m_ui->groupBoxSideFinB, m_ui->labelFinBDistance, m_ui->lineEditFinBDistance, m_shading->m_hasSideFinB},
		{m_ui->groupBoxSideFinB, m_ui->labelFinBOffset, m_ui->lineEditFinBOffset, m_shading->m_hasSideFinB},
	};
	for (const Row & r : rows) {
		if (r.needed && !r.field->isValid()) {
			box = r.box;
			label = r.label;
			field = r.field;
			return true;
		}
	}
	return false;
}


// An empty tool tip after a failed test means that the field's own range refused the value; the
// result is then false.
bool StructuralShadingInputDialog::refusedForTheOtherDimension(const Pavix::ValidatingLineEdit * field) {
	// the check's reason is set by the test isValid() has just run
	return !field->isValid() && field->validator() != nullptr && !field->validator()->toolTip().isEmpty();
}


void StructuralShadingInputDialog::accept() {
	QGroupBox * box = nullptr;
	QLabel * label = nullptr;
	Pavix::ValidatingLineEdit * field = nullptr;
	// the model cannot use a device without depth or length: said here, at the field, not by
	// the calculation later in words about polygons; so is a typed window size that would give
	// the other dimension no usable value, which nothing in the field's range shows
	if (firstInvalidField(box, label, field)) {
		// Escaped because the message is shown as rich text, where a "<" in a title or reason
		// would be read as markup.
		const QString group = box->title().toHtmlEscaped();
		// the field's tip says why its text is refused; the range where it says nothing yet
		const QString reason = (field->toolTip().isEmpty() ? field->invalidToolTip() : field->toolTip()).toHtmlEscaped();
		const bool anyDevice = m_shading->hasShadingDevice();
		// The wording depends on the way out: Cancel for a window without devices, correction when
		// devices need the window, or unticking the device. Passing all texts in one arg() call
		// keeps a "%1" inside one of them from being replaced again.
		const QString text = box == m_ui->groupBoxWindow && !anyDevice
			? tr("%1: the field \"%2\" holds no valid value.<br>%3<br>Correct the value, or close the dialog with "
				 "Cancel.").arg(group, label->text(), reason)
			: box == m_ui->groupBoxWindow
			? tr("%1: the field \"%2\" holds no valid value.<br>%3<br>The shading devices need the window's size: "
				 "correct the value.").arg(group, label->text(), reason)
			: tr("%1: the field \"%2\" holds no valid value.<br>%3<br>Correct the value, or untick \"%1\".")
				 .arg(group, label->text(), reason);
		QMessageBox msg(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
		msg.setTextFormat(Qt::RichText);
		msg.exec();
		field->setFocus();
		field->selectAll();
		// Leaves without calling the base class, so the dialog stays open with the faulty text
		// selected for retyping.
		return;
	}
	QDialog::accept();
}


// Needed because edits and ticks have already changed the caller's object. The name has the form
// on_object_signal that Qt connects by name, and no connect() here replaces that, so renaming the
// slot or the dialog object would cut the link.
void StructuralShadingInputDialog::on_StructuralShadingInputDialog_rejected() {
	*m_shading = m_shadingBackup;
}


void StructuralShadingInputDialog::drawNorthSign(double orientation) {
	QPen pen(QBrush(Qt::black), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	QGraphicsItemGroup * group = new QGraphicsItemGroup;
	// Turns the orientation from degrees into the rotation of the sign. At 0 the angle is 270
	// degrees and the tip (0, 30) turns to (30, 0); at 270 the angle is 0 and the tip stays where
	// it is.
	double a = (270 - orientation) * M_PI / 180;
	// The order matters: rotating about the origin before shifting turns the sign about its own
	// centre, and projecting last tilts it like the drawings. For orientation 0 the tip goes to
	// (830, 300) and then to (530, 565), while the centre lies at (500, 550).
	auto place = [a](const QPolygonF & poly) {
		QPolygonF p;
		for (const QPointF & q : poly)
			p << QPointF(q.x() * std::cos(a) - q.y() * std::sin(a) + 800,
						 q.x() * std::sin(a) + q.y() * std::cos(a) + 300);
		return isometricProjection(p);
	};
	QPolygonF outline;
	outline << QPointF(-15, -15) << QPointF(0, 30) << QPointF(15, -15) << QPointF(-15, -15);
	QGraphicsPolygonItem * outlineItem = new QGraphicsPolygonItem(place(outline));
	outlineItem->setPen(pen);
	outlineItem->setBrush(Qt::NoBrush);
	group->addToGroup(outlineItem);
	QPolygonF half;
	// The half of the arrow with negative x, filled black over the open outline.
	half << QPointF(-15, -15) << QPointF(0, 30) << QPointF(0, -15) << QPointF(-15, -15);
	QGraphicsPolygonItem * halfItem = new QGraphicsPolygonItem(place(half));
	halfItem->setBrush(QBrush(Qt::black));
	group->addToGroup(halfItem);
	m_groupNorthSign = group;
}


// Gives the group and the child position of the mark that belongs to a field. Position 0 is not
// used, since it is the object's own picture. On false, both references are left untouched.
bool StructuralShadingInputDialog::dimensionOf(QObject * field, QGraphicsItemGroup *& group, int & index) const {
	const struct { QObject * field; QGraphicsItemGroup * group; int index; } marks[] = {
		{m_ui->lineEditWindowWidth, m_groupWindow, 1}, {m_ui->lineEditWindowHeight, m_groupWindow, 2},
		{m_ui->lineEditOverhangWidth, m_groupOverhang, 1}, {m_ui->lineEditOverhangLength, m_groupOverhang, 2},
		{m_ui->lineEditOverhangDistance, m_groupOverhang, 3}, {m_ui->lineEditOverhangOffset, m_groupOverhang, 4},
		{m_ui->lineEditFinAWidth, m_groupSideFinA, 1}, {m_ui->lineEditFinAHeight, m_groupSideFinA, 2},
		{m_ui->lineEditFinADistance, m_groupSideFinA, 3}, {m_ui->lineEditFinAOffset, m_groupSideFinA, 4},
		{m_ui->lineEditFinBWidth, m_groupSideFinB, 1}, {m_ui->lineEditFinBHeight, m_groupSideFinB, 2},
		{m_ui->lineEditFinBDistance, m_groupSideFinB, 3}, {m_ui->lineEditFinBOffset, m_groupSideFinB, 4},
	};
	for (const auto & m : marks) {
		if (m.field == field) {
			group = m.group;
			index = m.index;
			return true;
		}
	}
	return false;
}


// Highlights the dimension of the pressed field. Each path returns false, so the press still
// reaches the widget and places the cursor as usual.
bool StructuralShadingInputDialog::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() != QEvent::MouseButtonPress)
		return false;
	// Starts from a common state, with the objects faded and the marks hidden, so that no mark of
	// an earlier press remains.
	for (QGraphicsItemGroup * g : {m_groupWindow, m_groupOverhang, m_groupSideFinA, m_groupSideFinB}) {
		const QList<QGraphicsItem *> items = g->childItems();
		for (int i = 0; i < items.size(); ++i) {
			if (i == 0)
				items[i]->setOpacity(0.3);
			else
				items[i]->setVisible(false);
		}
	}
	QGraphicsItemGroup * group = nullptr;
	int index = 0;
	if (dimensionOf(watched, group, index)) {
		QList<QGraphicsItem *> items = group->childItems();
		items[index]->setVisible(true);
		items[0]->setOpacity(1.0);
	}
	else {
		// Reached for the watched groups and for the read-only area field, which has no mark.
		for (QGraphicsItemGroup * g : {m_groupWindow, m_groupOverhang, m_groupSideFinA, m_groupSideFinB})
			g->childItems().first()->setOpacity(1.0);
	}
	return false;
}


void StructuralShadingInputDialog::wheelEvent(QWheelEvent * event) {
	// The two factors are inverse, so one step in and one step out restore the scale. The zoom
	// lasts until the next fitInView() on resizing, showing or moving the splitter.
	double f = event->angleDelta().y() > 0 ? 1.05 : 1 / 1.05;
	m_ui->graphicsView->scale(f, f);
}


void StructuralShadingInputDialog::resizeEvent(QResizeEvent * event) {
	// Resizing can happen before the view is visible; showEvent() then does the first fit.
	if (m_ui->graphicsView->isVisible())
		m_ui->graphicsView->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
	QWidget::resizeEvent(event);
}


void StructuralShadingInputDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	m_ui->graphicsView->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}


void StructuralShadingInputDialog::on_splitter_splitterMoved(int /*pos*/, int /*index*/) {
	// Moving the splitter resizes the view without resizing the dialog, so resizeEvent() does not
	// cover it. The rectangle is computed from the items now present, whereas an automatic scene
	// rectangle grows but does not shrink.
	m_ui->graphicsView->fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
}
