/*
 * Checks the input controls against real Qt objects: a combo box that filters while text is typed,
 * the colour list and colour editor, the date dialog, the chart scene's pen width and the painter
 * guard. A modal dialog blocks the call that opens it, so a test first queues the closing action
 * with closeNextDialog and then makes the call. The results are read straight afterwards, once the
 * dialog has gone.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>

#include <Pavix_ChartScene.h>
#include <Pavix_ColorEditWidget.h>
#include <Pavix_ColorListModel.h>
#include <Pavix_DateTimeInputDialog.h>
#include <Pavix_FilterComboBox.h>
#include <Pavix_PainterSaver.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

QStringList visibleItems(const QComboBox & cb) {
	QStringList list;
	for (int i = 0; i < cb.count(); ++i)
		list << cb.itemText(i);
	return list;
}

/*! Closes the next modal dialog with accept (true) or reject (false) once it runs. */
void closeNextDialog(bool accept, std::function<void(QDialog *)> before = nullptr) {
	testsupport::runLater(0, [accept, before]() {
		QDialog * dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
		ASSERT_NE(dlg, nullptr);
		if (before)
			before(dlg);
		if (accept)
			dlg->accept();
		else
			dlg->reject();
	});
}

} // namespace


TEST(FilterComboBox, FiltersIgnoringCaseWithoutFillSignals) {
	Pavix::FilterComboBox cb;
	int indexChanges = 0, textChanges = 0;
	QObject::connect(&cb, QOverload<int>::of(&QComboBox::currentIndexChanged), [&]() { ++indexChanges; });
	QObject::connect(&cb, &QComboBox::editTextChanged, [&]() { ++textChanges; });
	// The first item of an empty QComboBox normally becomes current and emits currentIndexChanged;
	// filling this one has to stay silent, both for a single item and for a list.
	cb.addItem("Concrete", 1);
	cb.addItems(QList<QString>() << "Brick" << "Aerated concrete");
	EXPECT_EQ(indexChanges, 0);
	EXPECT_EQ(textChanges, 0);
	EXPECT_TRUE(cb.isEditable());
	EXPECT_EQ(cb.completer(), nullptr);
	EXPECT_EQ(cb.itemModel()->rowCount(), 3);

	cb.show();
	// The match ignores case and may lie anywhere in the text: CON finds Concrete at its start and
	// Aerated concrete in its middle, and the order of filling is kept.
	cb.lineEdit()->setText("CON");
	EXPECT_EQ(visibleItems(cb), QStringList() << "Concrete" << "Aerated concrete");
	cb.lineEdit()->setText("xyz");
	EXPECT_EQ(cb.count(), 0);
	cb.lineEdit()->setText("");
	EXPECT_EQ(cb.count(), 3);
	cb.hidePopup();
	EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}


TEST(ColorListModel, StandardAndUserColours) {
	Pavix::ColorListModel m;
	ASSERT_EQ(m.rowCount(), 16);
	EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor("#416fce"));
	EXPECT_EQ(m.data(m.index(0, 0), Qt::UserRole + 1).value<QColor>(), QColor("#416fce"));
	EXPECT_EQ(m.data(m.index(15, 0), Qt::UserRole + 1).value<QColor>(), QColor("#ffffff"));
	for (int r = 0; r < 16; ++r)
		EXPECT_EQ(m.data(m.index(r, 0), Qt::DisplayRole).toString(), QString(" "));
	EXPECT_FALSE(m.data(m.index(0, 0), Qt::ToolTipRole).isValid());

	int inserted = 0;
	QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&]() { ++inserted; });
	// Duplicates are kept: 16 standard rows plus three give 19, with red in rows 16 and 18. The
	// batch is announced by one rowsInserted, not one per colour.
	m.appendUserColor(QList<QColor>() << Qt::red << Qt::green << Qt::red);
	ASSERT_EQ(m.rowCount(), 19);
	EXPECT_EQ(inserted, 1);
	EXPECT_EQ(m.data(m.index(16, 0), Qt::UserRole + 1).value<QColor>(), QColor(Qt::red));
	EXPECT_EQ(m.data(m.index(17, 0), Qt::UserRole + 1).value<QColor>(), QColor(Qt::green));
	EXPECT_EQ(m.data(m.index(18, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));

	// Starts again from the standard colours instead of appending them, so 19 rows become 16.
	m.addColors();
	EXPECT_EQ(m.rowCount(), 16);
	// rows a stale view may still ask for are answered with nothing
	EXPECT_FALSE(m.data(m.index(17, 0), Qt::UserRole + 1).isValid());
	EXPECT_FALSE(m.data(m.index(-1, 0), Qt::DisplayRole).isValid());
}


TEST(ColorEditWidget, SetColorAndDialog) {
	Pavix::ColorEditWidget w("Line colour");
	w.setColor(QColor("#123456"));
	EXPECT_EQ(w.color(), QColor("#123456"));
	EXPECT_EQ(w.colorFrame()->size().width() <= 48, true);

	QList<QColor> selected;
	QObject::connect(&w, &Pavix::ColorEditWidget::colorSelected, [&](QColor c) { selected << c; });
	closeNextDialog(false);
	w.onSelectColor();
	EXPECT_TRUE(selected.isEmpty());
	EXPECT_EQ(w.color(), QColor("#123456"));

	// The cast relies on onSelectColor opening a QColorDialog. The colour must be set before
	// accept(), which confirms the current one.
	closeNextDialog(true, [](QDialog * d) { static_cast<QColorDialog *>(d)->setCurrentColor(QColor("#abcdef")); });
	w.onSelectColor();
	ASSERT_EQ(selected.size(), 1);
	EXPECT_EQ(selected[0], QColor("#abcdef"));
	EXPECT_EQ(w.color(), QColor("#abcdef"));
}


TEST(DateTimeInputDialog, StartDateAndResult) {
	struct Case { QDate start; const char * format; QDate shown; };
	// A format without a year confines the date to 2021: 29 February 2020 lies before that and
	// becomes 1 January, 1 June 2023 lies after it and becomes 31 December. An invalid start also
	// gives 1 January 2021.
	const Case cases[] = {
		{QDate(2020, 2, 29), "dd.MM.", QDate(2021, 1, 1)},
		{QDate(2023, 6, 1), "dd.MM.", QDate(2021, 12, 31)},
		{QDate(2021, 5, 17), "dd.MM.yyyy", QDate(2021, 5, 17)},
		{QDate(), "dd.MM.", QDate(2021, 1, 1)},
	};
	QCoreApplication::setApplicationName("DateTest");
	for (const Case & c : cases) {
		Pavix::DateTimeInputDialog dlg;
		// An empty title falls back to the application name set above.
		dlg.setup(QString(), "Day", c.format, &c.start);
		EXPECT_EQ(dlg.windowTitle(), QString("DateTest"));
		EXPECT_EQ(dlg.date(), c.shown);
	}
	Pavix::DateTimeInputDialog dlg;
	dlg.setup("Pick", "Day", "dd.MM.yyyy", nullptr);
	EXPECT_EQ(dlg.windowTitle(), QString("Pick"));
	EXPECT_EQ(dlg.findChild<QDateEdit *>("dateEdit")->text(), QString("01.01.2021"));

	QDate start(2021, 3, 4);
	closeNextDialog(false);
	EXPECT_TRUE(Pavix::DateTimeInputDialog::requestDate("T", "L", "dd.MM.", &start).isNull());
	closeNextDialog(true);
	EXPECT_EQ(Pavix::DateTimeInputDialog::requestDate("T", "L", "dd.MM.", &start), start);
	EXPECT_EQ(start, QDate(2021, 3, 4));
}


TEST(ChartScene, PenWidthAndSetup) {
	QImage img(10, 10, QImage::Format_ARGB32);
	Pavix::ChartScene scene(true, &img);
	EXPECT_DOUBLE_EQ(scene.penWidth(0.5, 1.0), 0.5);
	// From here on 4 is the lower bound for pen widths: 0.5 is raised to 4, while 6 passes
	// unchanged.
	scene.setup(QRect(0, 0, 200, 100), &img, 4);
	EXPECT_DOUBLE_EQ(scene.penWidth(0.5, 1.0), 4.0);
	EXPECT_DOUBLE_EQ(scene.penWidth(6.0, 1.0), 6.0);
	EXPECT_EQ(scene.sceneRectangle(), QRectF(0, 0, 200, 100));
	EXPECT_EQ(scene.device(), &img);
}


TEST(PainterSaver, NestedGuardsRestore) {
	QImage img(10, 10, QImage::Format_ARGB32);
	// Declared after the image so that it is destroyed first: a paint device must outlive its
	// active painter.
	QPainter p(&img);
	p.setPen(QPen(Qt::red, 1));
	{
		Pavix::PainterSaver outer(&p);
		p.setPen(QPen(Qt::green, 2));
		{
			// Guards unwind inside out: leaving this block brings back green and the untranslated
			// transform, leaving the outer one brings back red with width 1.
			Pavix::PainterSaver inner(&p);
			p.setPen(QPen(Qt::blue, 3));
			p.translate(5, 5);
		}
		EXPECT_EQ(p.pen().color(), QColor(Qt::green));
		EXPECT_TRUE(p.transform().isIdentity());
	}
	EXPECT_EQ(p.pen().color(), QColor(Qt::red));
	EXPECT_DOUBLE_EQ(p.pen().widthF(), 1.0);
}
