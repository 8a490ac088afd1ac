// Material and construction type pages in detail: the material adapter, editor, selector
// and page; the construction type model, filters, editor with its layer table, and the
// export for the hygrothermal tool.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <Pavix_Locale.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_Database.h>

#include "ConstructionDBFilterProxyModel.h"
#include "ConstructionDBModel.h"
#include "ConstructionDBWidget.h"
#include "ConstructionEditWidget.h"
#include "MaterialDBWidget.h"
#include "MaterialEditWidget.h"
#include "MaterialSelectorDialog.h"
#include "MaterialTransfer.h"
#include "common/DBPagesFixture.h"

// Registered during static setup and owned by GoogleTest from then on.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);
// The comma expression runs the call during static setup, before the first widget asks for an
// icon; the bool exists only to give the call a place to stand.
static const bool resources = (dbpages::initResources(), true);

namespace {

using dbpages::child;

/*! A widget that lists the materials: the material page, or the selector dialog through which
	the construction editor chooses a layer's material. */
struct MaterialList {
	const char * name;
	// Gives a new widget without a parent, so the caller owns it; the tests put it into a
	// unique_ptr.
	std::function<QWidget *(MV::Database *)> make;
};

// The return type is spelled out because each lambda makes a different class and std::function
// needs a QWidget pointer. The two constructors take database and parent in opposite order.
const MaterialList MATERIAL_LISTS[] = {
	{"material page", [](MV::Database * db) -> QWidget * { return new MaterialDBWidget(nullptr, db); }},
	{"material selector", [](MV::Database * db) -> QWidget * { return new MaterialSelectorDialog(db, nullptr); }},
};

/*! The table view of a material list. */
QTableView * tableOf(QWidget * list) {
	// Null when the widget has no material list inside. The helpers that follow use the result
	// without a check, so they may be given material lists only.
	auto * selection = list->findChild<Pavix::MaterialDatabaseSelectionWidget *>();
	return selection != nullptr ? selection->findChild<QTableView *>() : nullptr;
}

/*! The column of the list that shows parameter p, -1 when none. */
int columnOf(QWidget * list, Pavix::MaterialBase::parameter_t p) {
	// The parameter number is read from the cells of the first row, under role UserRole + 3, so
	// columns can be moved without changing the tests. A list without rows has no such cells and
	// gives -1.
	const QAbstractItemModel * m = tableOf(list)->model();
	for (int c = 0; c < m->columnCount(); ++c)
		if (m->rowCount() > 0 && m->index(0, c).data(Qt::UserRole + 3).toInt() == p)
			return c;
	return -1;
}

/*! The texts the list shows in the column of parameter p, by material id. */
std::map<int, QString> shownTexts(QWidget * list, Pavix::MaterialBase::parameter_t p) {
	// The id comes from role UserRole + 1 of the same cell, so sorting does not matter. For an
	// empty list the column is -1, but the loop does not run and the map stays empty, which the
	// filter cases without a match rely on.
	std::map<int, QString> texts;
	const QAbstractItemModel * m = tableOf(list)->model();
	const int c = columnOf(list, p);
	for (int r = 0; r < m->rowCount(); ++r)
		texts[m->index(r, c).data(Qt::UserRole + 1).toInt()] = m->index(r, c).data().toString();
	return texts;
}

} // namespace


// --- material adapter ---------------------------------------------------------

TEST(MaterialTransfer, ReportsASnapshotOfTheRecord) {
	// One record and what the adapter must report about it. An empty rh leaves the material
	// without an isotherm, an empty source without a source text.
	struct Case {
		const char *		name;
		std::vector<double>	rh, w;
		double				mu;
		QString				source;
		double				w80, wsat;
		int					capabilities;
		const char *		notesEnd;
	};
	// Capabilities rise from 1 to 3 only with both an isotherm and a mu above 0. w80 is
	// interpolated at 80 % humidity: between 10 at 0.5 and 30 at 1 that is 10 + 0.3 / 0.5 * 20 =
	// 22. wsat is the value at humidity 1, so 30. Both are reported even when mu is 0.
	const Case cases[] = {
		{"no isotherm", {}, {}, 300, "", 0, 0, 1, "\nNo moisture transport."},
		{"isotherm but mu 0", {0, 0.5, 1}, {0, 10, 30}, 0, "", 22, 30, 1, "\nNo moisture transport."},
		{"isotherm and mu", {0, 0.5, 1}, {0, 10, 30}, 10, "Lab",
		 22, 30, 3, "\nMoisture transport.\nµ= 10\nSorption isotherm.\n"
		 "phi [%]:\t\t   0\t  50\t 100\t\nw [kg/m3]:\t   0\t  10\t  30\t\n"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::Material mat("en:Clay", 0.9, 1700, 1000);
		mat.m_mu = c.mu;
		mat.setText(MV::Material::COMMENT, "en", "Fired clay");
		if (!c.source.isEmpty())
			mat.setText(MV::Material::SOURCE, "en", c.source);
		if (!c.rh.empty())
			mat.init(c.rh, c.w);
		// Made last, after the record is complete, because the adapter takes its values at
		// construction.
		MaterialTransfer t(42, mat);
		EXPECT_DOUBLE_EQ(t.w80(), c.w80);
		EXPECT_DOUBLE_EQ(t.wsat(), c.wsat);
		EXPECT_EQ(t.capabilities(), c.capabilities);
		const QString notes = t.notes();
		EXPECT_TRUE(notes.endsWith(QString::fromUtf8(c.notesEnd))) << notes.toStdString();
		// The notes begin with the source line if there is a source, else directly with the
		// comment.
		EXPECT_TRUE(notes.startsWith(c.source.isEmpty() ? QString("Fired clay") : "Data source: " + c.source + "\n"));
	}
}


// Ids from 10000 on count as user-defined; 9999 and 10000 test both sides of that limit. The
// categories are translated from the database's list to that of the Pavix library, which has a
// value for unknown of its own.
TEST(MaterialTransfer, IdCategoryAndLaterChanges) {
	MV::Material mat("en:Clay", 0.9, 1700, 1000);
	mat.m_category = MV::MaterialCategory(13u);
	MaterialTransfer miscellaneous(9999, mat);
	EXPECT_EQ(miscellaneous.category().category(), Pavix::MaterialCategory::MC_MISCELLANEOUS);
	EXPECT_FALSE(miscellaneous.isUserDefined());
	EXPECT_TRUE(MaterialTransfer(10000, mat).isUserDefined());
	mat.m_category.m_category = MV::MaterialCategory::MC_UNDEFINED;
	// Needs a new adapter: the one made above keeps the category it was made with.
	EXPECT_EQ(MaterialTransfer(1, mat).category().category(), Pavix::MaterialCategory::MC_UNKNOWN);
	// a snapshot: the record may change afterwards
	mat.m_rho = 1;
	// 1700 is the density given to the constructor at the top, not the 1 written just before.
	EXPECT_DOUBLE_EQ(miscellaneous.rho(), 1700);
}


// --- material editor ----------------------------------------------------------

TEST(MaterialEditWidget, BuiltInMaterialIsReadOnlyAndUnchanged) {
	MV::Database db;
	dbpages::fillDatabase(db);
	MaterialEditWidget editor(nullptr, &db);
	editor.updateInput(dbpages::BRICK);
	// Every field is tried with "5", which would be a possible density, so it is the built-in
	// state that has to refuse it and not the range check.
	for (const char * name : {"lineEditNameEn", "lineEditNameDe", "lineEditRho", "lineEditCet", "lineEditLambda",
							  "lineEditPCMEnthalpy", "lineEditPCMTlow"}) {
		QLineEdit * e = child<QLineEdit>(&editor, name);
		EXPECT_TRUE(e->isReadOnly()) << name;
		// The colour of a locked field, different from the one that marks an error.
		EXPECT_EQ(e->palette().color(QPalette::Base), QColor("#d6e9ff")) << name;
		dbpages::enterText(e, "5");
	}
	EXPECT_FALSE(child<QComboBox>(&editor, "comboBoxCategories")->isEnabled());
	EXPECT_DOUBLE_EQ(db.materialById(dbpages::BRICK)->m_rho, 1800);
	EXPECT_EQ(db.materialById(dbpages::BRICK)->name("en"), QString("Brick"));
	// Not even the modified flag may be set, or the user would be asked to save a database that
	// did not change.
	EXPECT_FALSE(db.m_modified);
}


// An entry is either taken completely (record, modified flag, one signal) or not at all. A refused
// one leaves the record as it was, and the typed text stays so that the user can correct it.
TEST(MaterialEditWidget, StoresOnlyFinitePhysicalValues) {
	struct Case {
		const char *	field;
		QString			text;
		bool			stored;
		double			expected;	// rho, cT, lambda, HPCM or TPCMLow after the edit
	};
	// For refused entries the expected number is what the fixture's plaster had before: 1400,
	// 1000, 0.7, 0 and 23. Latent heat is typed in kJ/kg and stored in J/kg, so 200 becomes
	// 200000. "1e999" is too large for a double, and "inf" and "nan" are no usable quantities even
	// where a parser accepts them.
	const Case cases[] = {
		{"lineEditRho", "1500", true, 1500},
		{"lineEditRho", "0", false, 1400},
		{"lineEditRho", "-20", false, 1400},
		{"lineEditRho", "inf", false, 1400},
		{"lineEditCet", "0", false, 1000},
		{"lineEditCet", "nan", false, 1000},
		{"lineEditCet", "900", true, 900},
		{"lineEditLambda", "0", false, 0.7},
		{"lineEditLambda", "1e999", false, 0.7},
		{"lineEditLambda", "0.035", true, 0.035},
		// the phase-change values only in their ranges too
		{"lineEditPCMEnthalpy", "200", true, 200000},
		{"lineEditPCMEnthalpy", "400", false, 0},
		{"lineEditPCMTlow", "101", false, 23},
		{"lineEditPCMEnthalpy", "-inf", false, 0},
		{"lineEditPCMTlow", "nan", false, 23},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.text.toStdString());
		// A fresh database for each case: the old values and the cleared modified flag are part of
		// what is expected.
		MV::Database db;
		dbpages::fillDatabase(db);
		MaterialEditWidget editor(nullptr, &db);
		int changes = 0;
		// Connected before updateInput(), so the count also shows that merely displaying a
		// material does not report a change.
		QObject::connect(&editor, &MaterialEditWidget::materialChanged, [&changes](int) { ++changes; });
		editor.updateInput(dbpages::USER_PLASTER);
		Pavix::ValidatingLineEdit * e = child<Pavix::ValidatingLineEdit>(&editor, c.field);
		dbpages::enterText(e, c.text);
		const MV::Material & m = *db.materialById(dbpages::USER_PLASTER);
		const double values[] = {m.m_rho, m.m_cT, m.m_lambda, m.m_HPCM, m.m_TPCMLow};
		const std::string f = c.field;
		// Picks the value that belongs to the field. The last branch takes all remaining names as
		// the melting temperature, so a case for another field needs a branch of its own here.
		const double value = f == "lineEditRho" ? values[0] : f == "lineEditCet" ? values[1]
			: f == "lineEditLambda" ? values[2] : f == "lineEditPCMEnthalpy" ? values[3] : values[4];
		EXPECT_DOUBLE_EQ(value, c.expected);
		EXPECT_TRUE(std::isfinite(m.m_rho) && std::isfinite(m.m_cT) && std::isfinite(m.m_lambda));
		EXPECT_EQ(db.m_modified, c.stored);
		EXPECT_EQ(changes, c.stored ? 1 : 0);
		if (!c.stored) {
			// the typed text stays, marked as an error
			EXPECT_EQ(e->text(), c.text);
			EXPECT_EQ(e->palette().color(QPalette::Base), QColor("#ff7777"));
		}
	}
}


// Pressing Return finishes the editing even if nothing was typed. Reading the shown text back must
// then give exactly the stored number, or each visit to a field would slowly round the data.
TEST(MaterialEditWidget, ReturnInAnUntouchedFieldKeepsTheStoredPrecision) {
	MV::Database db;
	dbpages::fillDatabase(db);
	MV::Material & m = *db.materialById(dbpages::USER_PLASTER);
	// Values with more digits than a rounded display would keep, so that writing back a shortened
	// text would be noticed. They are set before the editor loads the material.
	m.m_rho = 1234.56;
	m.m_lambda = 0.123456;
	m.m_HPCM = 12345.6;
	MaterialEditWidget editor(nullptr, &db);
	editor.updateInput(dbpages::USER_PLASTER);
	QLineEdit * rho = child<QLineEdit>(&editor, "lineEditRho");
	EXPECT_EQ(rho->text(), QString("1234.56"));
	EXPECT_EQ(child<QLineEdit>(&editor, "lineEditLambda")->text(), QString("0.123456"));
	// 12345.6 J/kg is no typed number of kJ/kg times 1000: the text that gives it back
	EXPECT_EQ(child<QLineEdit>(&editor, "lineEditPCMEnthalpy")->text(), QString("12.345600000000001"));
	for (const char * name : {"lineEditRho", "lineEditLambda", "lineEditPCMEnthalpy"})
		dbpages::pressReturn(child<QLineEdit>(&editor, name));
	EXPECT_DOUBLE_EQ(m.m_rho, 1234.56);
	EXPECT_DOUBLE_EQ(m.m_lambda, 0.123456);
	EXPECT_DOUBLE_EQ(m.m_HPCM, 12345.6);
	// The three Returns were no changes, so there is nothing to save.
	EXPECT_FALSE(db.m_modified);

	// a typed value is stored and shown as typed
	dbpages::enterText(rho, "1500.25");
	EXPECT_DOUBLE_EQ(m.m_rho, 1500.25);
	EXPECT_EQ(rho->text(), QString("1500.25"));
	dbpages::waitMs(120);
	dbpages::pressReturn(rho);
	EXPECT_DOUBLE_EQ(m.m_rho, 1500.25);
}


// With a German locale, numbers are typed and shown with a comma. The locale object is declared
// first, so it is in force before the editor is built and is given back after the editor is gone.
TEST(MaterialEditWidget, GermanLatentHeatCategoryAndEmptyName) {
	apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
	MV::Database db;
	dbpages::fillDatabase(db);
	MV::Material & m = *db.materialById(dbpages::USER_PLASTER);
	m.m_category.m_category = MV::MaterialCategory::MC_UNDEFINED;
	m.setName("de", "Putz");
	MaterialEditWidget editor(nullptr, &db);
	editor.updateInput(dbpages::USER_PLASTER);
	QComboBox * category = child<QComboBox>(&editor, "comboBoxCategories");
	// A material whose category is undefined still gets an entry of the box selected, the one at
	// index 12.
	EXPECT_EQ(category->currentIndex(), 12);

	QLineEdit * latent = child<QLineEdit>(&editor, "lineEditPCMEnthalpy");
	dbpages::enterText(latent, "12,5");
	// 12,5 kJ/kg times 1000. The field then shows the typed form again, with comma and without
	// added digits.
	EXPECT_DOUBLE_EQ(m.m_HPCM, 12500);
	EXPECT_EQ(latent->text(), QString("12,5"));
	QLineEdit * melting = child<QLineEdit>(&editor, "lineEditPCMTlow");
	dbpages::enterText(melting, "24,25");
	EXPECT_EQ(melting->text(), QString("24,25"));
	// Storing the melting temperature must not rewrite the text of the neighbouring field.
	EXPECT_EQ(latent->text(), QString("12,5"));

	category->setCurrentIndex(0);
	EXPECT_EQ(m.m_category.m_category, MV::MaterialCategory::MC_COATING);
	dbpages::enterText(child<QLineEdit>(&editor, "lineEditNameDe"), "");
	// Clearing the name stores an empty text; the entry for the language itself stays.
	EXPECT_TRUE(m.m_names.contains("de"));
	EXPECT_TRUE(m.name("de").isEmpty());
}


// "2.400" in German may be 2400 or 2,4: refused with both readings, never stored as 2.4
TEST(MaterialEditWidget, GermanNumbersWithTwoReadingsAreRefused) {
	apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
	struct Case { const char * field; QString text; bool stored; double expected; QString shown; };
	// A point followed by exactly three digits can be a thousands separator, so "2.400" and
	// "1.000" are refused. "2400" and "1,5" have one reading each. An accepted number is shown
	// again in German form, so "0.040" turns into "0,04".
	const Case cases[] = {
		{"lineEditRho", "2.400", false, 1400, "2.400"},
		{"lineEditCet", "1.000", false, 1000, "1.000"},
		{"lineEditRho", "2400", true, 2400, "2400"},
		{"lineEditCet", "1,5", true, 1.5, "1,5"},
		{"lineEditLambda", "0.040", true, 0.04, "0,04"},	// a leading zero is no thousands group
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.field) + " " + c.text.toStdString());
		MV::Database db;
		dbpages::fillDatabase(db);
		MaterialEditWidget editor(nullptr, &db);
		editor.updateInput(dbpages::USER_PLASTER);
		Pavix::ValidatingLineEdit * e = child<Pavix::ValidatingLineEdit>(&editor, c.field);
		dbpages::enterText(e, c.text);
		const MV::Material & m = *db.materialById(dbpages::USER_PLASTER);
		const std::string f = c.field;
		EXPECT_DOUBLE_EQ(f == "lineEditRho" ? m.m_rho : f == "lineEditCet" ? m.m_cT : m.m_lambda, c.expected);
		EXPECT_EQ(db.m_modified, c.stored);
		EXPECT_EQ(e->text(), c.shown);
		// The tool tip quotes the entry and names the possible readings, so the user sees why it
		// was refused.
		if (!c.stored) {
			EXPECT_TRUE(e->toolTip().startsWith("'" + c.text + "' may mean")) << e->toolTip().toStdString();
		}
	}
}


// --- material selector and page ----------------------------------------------

TEST(MaterialSelectorDialog, PreselectionDoubleClickAndCancel) {
	MV::Database db;
	dbpages::fillDatabase(db);
	struct Case {
		const char *	name;
		int				preselect;
		const char *	action;		// "ok", "cancel", "double"
		int				result;
		int				expectedId;
	};
	// With an id that is not in the database the first row is chosen, which is the brick. After
	// cancel selectedMaterialId still holds an id, so a caller has to look at the result of exec()
	// before using it.
	const Case cases[] = {
		{"ok keeps the preselection", dbpages::INSULATION, "ok", QDialog::Accepted, dbpages::INSULATION},
		{"unknown id selects the first row", 4711, "ok", QDialog::Accepted, dbpages::BRICK},
		{"double click chooses", dbpages::BRICK, "double", QDialog::Accepted, dbpages::CONCRETE},
		{"cancel", dbpages::BRICK, "cancel", QDialog::Rejected, dbpages::BRICK},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MaterialSelectorDialog dlg(&db, nullptr);
		dlg.selectMaterial(c.preselect);
		const std::string action = c.action;
		// Set before exec(), which blocks until the dialog is closed. The double click is played
		// by calling the slot by its name with the concrete's id while the brick is selected, so
		// the result has to come from the clicked row and not from the selection.
		apptest::onNextModal([action](QWidget * w) {
			QDialogButtonBox * box = w->findChild<QDialogButtonBox *>();
			if (action == "ok")
				box->button(QDialogButtonBox::Ok)->click();
			else if (action == "cancel")
				box->button(QDialogButtonBox::Cancel)->click();
			else
				QMetaObject::invokeMethod(w, "onMaterialDoubleClick", Q_ARG(int, dbpages::CONCRETE));
		});
		EXPECT_EQ(dlg.exec(), c.result);
		EXPECT_EQ(dlg.selectedMaterialId, c.expectedId);
	}
}


// Follows the page through selecting, copying and a refill. What counts is that the buttons and
// the editor agree with the selection at each step, and that after a refill they no longer refer
// to a material that is gone.
TEST(MaterialDBWidget, SelectionDecidesButtonsAndRefillForgetsIt) {
	MV::Database db;
	dbpages::fillDatabase(db);
	MV::Material boundary("en:Boundary", 0.5, 1000, 1000);
	// The id is kept twice, in the record and as the key of the map, and both must be the same.
	boundary.m_id = 10000;
	db.m_materials[10000] = boundary;
	MaterialDBWidget page(nullptr, &db);
	page.show();
	QToolButton * copy = child<QToolButton>(&page, "toolButtonCopy");
	QToolButton * remove = child<QToolButton>(&page, "toolButtonRemove");
	auto * table = page.findChild<Pavix::MaterialDatabaseSelectionWidget *>();

	table->selectMaterial(10000);
	// a user material, editable, but ids handed out start above 10000
	EXPECT_TRUE(copy->isEnabled());
	EXPECT_FALSE(remove->isEnabled());
	EXPECT_FALSE(child<QLineEdit>(&page, "lineEditNameEn")->isReadOnly());

	// copying keeps a name filter that the copy passes
	table->setMaterialNameFilter("bound");
	// The list follows the filter after a pause; the copy should be made with the filter already
	// in effect.
	dbpages::waitMs(300);
	// Copying creates the next user id and selects the copy: the editor shows its name, and unlike
	// the material with id 10000 it can be removed.
	copy->click();
	ASSERT_NE(db.materialById(dbpages::NEXT_USER_ID), nullptr);
	EXPECT_EQ(child<QLineEdit>(&page, "lineEditNameEn")->text(), QString("Boundary"));
	EXPECT_EQ(table->findChild<QLineEdit *>("lineEditMaterialNameFilter")->text(), QString("bound"));
	EXPECT_TRUE(remove->isEnabled());

	// project materials go when another project is loaded: nothing may point to them
	db.m_materials.erase(dbpages::NEXT_USER_ID);
	page.updateFromDatabase();
	EXPECT_FALSE(copy->isEnabled());
	EXPECT_FALSE(remove->isEnabled());
	EXPECT_TRUE(child<QLineEdit>(&page, "lineEditNameEn")->text().isEmpty());
	// The button is disabled, so nothing may be copied from the forgotten selection. Six are the
	// fixture's five materials and the one added above.
	copy->click();
	EXPECT_EQ(db.m_materials.size(), 6u);
	auto * proxy = qobject_cast<QSortFilterProxyModel *>(table->findChild<QTableView *>()->model());
	ASSERT_NE(proxy, nullptr);
	// Counts in the source model, behind the filter, so that the name filter does not influence
	// the number.
	EXPECT_EQ(proxy->sourceModel()->rowCount(), 6);
}


// The name filter narrows the list: a material is listed when its name holds every word of the
// filter ("M von A"), in the material page and in the selector of the construction editor.
TEST(MaterialLists, NameFilterListsOnlyNamesWithEveryWord) {
	MV::Database db;
	dbpages::fillDatabase(db);
	const char * const names[] = {"Mörtel von Arnold", "Kalkputz von Amsel", "Mauerwerk", "Beton von Berg",
								  "Lehm von Hof"};
	// Counted up before use, so the materials get 10101 to 10105.
	unsigned int id = 10100;
	for (const char * name : names) {
		MV::Material m(QString("en:") + name, 0.5, 1000, 1000);
		m.m_id = ++id;
		db.m_materials[id] = m;
	}
	struct Case { const char * filter; std::set<QString> listed; };
	// The words may stand in any order and case, and several spaces count as one. "M von A" finds
	// Amsel through the m and the A of that name, while "Lehm von Hof" fails for lack of an a. A
	// star stands for any characters, so "m*k" fits Mauerwerk, which in turn has no "von".
	const Case cases[] = {
		{"M von A", {"Mörtel von Arnold", "Kalkputz von Amsel"}},
		{"von", {"Mörtel von Arnold", "Kalkputz von Amsel", "Beton von Berg", "Lehm von Hof"}},
		{"von   mörtel", {"Mörtel von Arnold"}},
		{"m*k von", {}},
		{"m*k", {"Mauerwerk"}},
		{"putz ziegel", {}},
	};
	for (const MaterialList & l : MATERIAL_LISTS) {
		SCOPED_TRACE(l.name);
		std::unique_ptr<QWidget> list(l.make(&db));
		list->show();
		QLineEdit * filter = list->findChild<QLineEdit *>("lineEditMaterialNameFilter");
		ASSERT_NE(filter, nullptr);
		for (const Case & c : cases) {
			SCOPED_TRACE(c.filter);
			filter->setText(c.filter);	// as typed: the list follows after a pause
			dbpages::waitMs(300);
			// A set, since the order of the rows is not what is tested here.
			std::set<QString> listed;
			for (const auto & shown : shownTexts(list.get(), Pavix::MaterialBase::MP_NAME))
				listed.insert(shown.second);
			EXPECT_EQ(listed, c.listed);
		}
	}
}


// The material lists show each number with the digits it takes to read as itself, in German
// too: a column may leave out digits that are not there (1800, not 1800,0), but never shows
// another number or zero. The field of the editor shows a small number as typed.
TEST(MaterialLists, NumbersReadAsThemselves) {
	typedef Pavix::MaterialBase P;
	struct Case {
		P::parameter_t	parameter;
		double			value;
		const char *	shown;		// in German
	};
	// Large values with decimals, whole numbers and very small ones. 1e-5 is written with an
	// exponent; 0,00012345678901234567 is written out and needs all its digits to give the same
	// double again.
	const Case cases[] = {
		{P::MP_RHO, 99999.999, "99999,999"},
		{P::MP_RHO, 1800, "1800"},
		{P::MP_RHO, 0.05, "0,05"},
		{P::MP_CET, 840.125, "840,125"},
		{P::MP_LAMBDA, 1e-5, "1e-5"},
		{P::MP_LAMBDA, 0.00012345678901234567, "0,00012345678901234567"},
		{P::MP_LAMBDA, 0.04, "0,04"},
		{P::MP_LAMBDA, 1.23456789, "1,23456789"},
	};
	const apptest::LanguageScope german("de");
	MV::Database db;
	dbpages::fillDatabase(db);
	unsigned int id = 10100;
	for (const Case & c : cases) {
		MV::Material m("en:Number test", 0.5, 1000, 1000);
		m.m_id = ++id;
		// The default branch stands for the conductivity; a case for a further parameter needs its
		// own branch, or its value would end up there.
		switch (c.parameter) {
			case P::MP_RHO : m.m_rho = c.value; break;
			case P::MP_CET : m.m_cT = c.value; break;
			default : m.m_lambda = c.value; break;
		}
		db.m_materials[id] = m;
	}
	for (const MaterialList & l : MATERIAL_LISTS) {
		SCOPED_TRACE(l.name);
		std::unique_ptr<QWidget> list(l.make(&db));
		list->show();
		// Set back for each list, so that counting up meets the same ids in the same order as when
		// the materials were made.
		id = 10100;
		for (const Case & c : cases) {
			SCOPED_TRACE(c.shown);
			// If the id is missing the map gives an empty text, so the comparison fails with a
			// readable message.
			const QString shown = shownTexts(list.get(), c.parameter)[static_cast<int>(++id)];
			EXPECT_EQ(shown, QString(c.shown));
			bool ok = false;
			const double read = Pavix::Locale().toDoubleWithFallback(shown, &ok);
			EXPECT_TRUE(ok);
			// Compares the bytes, which is stricter than EXPECT_DOUBLE_EQ: that one would let
			// through a number that is a few last digits off.
			EXPECT_EQ(std::memcmp(&read, &c.value, sizeof(double)), 0) << shown.toStdString();
		}
	}

	// the editor's field after choosing the material again
	MaterialDBWidget page(nullptr, &db);
	page.show();
	auto * selection = page.findChild<Pavix::MaterialDatabaseSelectionWidget *>();
	QLineEdit * lambda = child<QLineEdit>(&page, "lineEditLambda");
	// The fifth case, 10100 + 5. The check after it fails if the table is reordered and the id no
	// longer belongs to this value.
	const int small = 10105;	// lambda 1e-5
	ASSERT_DOUBLE_EQ(db.materialById(small)->m_lambda, 1e-5);
	selection->selectMaterial(small);
	EXPECT_EQ(lambda->text(), QString("1e-5"));
	// Choosing another material and coming back makes the field load the number from the record
	// again.
	selection->selectMaterial(dbpages::BRICK);
	selection->selectMaterial(small);
	EXPECT_EQ(lambda->text(), QString("1e-5"));
	EXPECT_FALSE(db.m_modified);
}


// --- construction type model and filters --------------------------------------

TEST(ConstructionDBModel, ColumnsRolesAndInvalidTypes) {
	MV::Database db;
	dbpages::fillDatabase(db);
	// With a layer whose material cannot be found there is no thermal resistance to add up, so
	// this type can have no U-value.
	db.constructionById(dbpages::USER_WALL)->m_materialIds[0] = 999;	// a deleted material
	ConstructionDBModel model(nullptr, &db);
	ASSERT_EQ(model.rowCount(), 4);
	ASSERT_EQ(model.columnCount(), 8);
	const QModelIndex brick = model.indexById(dbpages::BRICK_WALL);
	const QModelIndex user = model.indexById(dbpages::USER_WALL);
	// All columns answer both roles, the id under UserRole and the built-in flag under UserRole +
	// 1, so a view may ask whichever cell was clicked.
	for (int c = 0; c < 8; ++c) {
		EXPECT_EQ(brick.sibling(brick.row(), c).data(Qt::UserRole).toUInt(), unsigned(dbpages::BRICK_WALL));
		EXPECT_TRUE(brick.sibling(brick.row(), c).data(Qt::UserRole + 1).toBool());
		EXPECT_FALSE(user.sibling(user.row(), c).data(Qt::UserRole + 1).toBool());
	}
	// U = 1 / (0.13 + 0.04 + 0.24 / 0.8 + 0.1 / 0.04)
	EXPECT_EQ(brick.sibling(brick.row(), 7).data().toString(), QString("0.337"));
	EXPECT_EQ(brick.sibling(brick.row(), 6).data().toString(), QString("2"));
	EXPECT_EQ(brick.sibling(brick.row(), 5).data().toString(), QString("Outer wall"));
	// The brick wall's resistances add up to 2.97, which gives 0.3367, shown as 0.337. Here a
	// material is missing, and the column shows dashes instead of a number.
	EXPECT_EQ(user.sibling(user.row(), 7).data().toString(), QString("---"));
	EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).isValid());
	// An unknown id and a row behind the end give invalid results, not a neighbouring row.
	EXPECT_FALSE(model.indexById(4711).isValid());
	EXPECT_FALSE(model.index(9, 0).data(Qt::UserRole).isValid());

	// The returned index leads straight to the new type, with its id, its placeholder name and a
	// neutral kind in all three kind columns.
	const QModelIndex added = model.addConstructionType();
	EXPECT_EQ(added.data(Qt::UserRole).toUInt(), unsigned(dbpages::NEXT_USER_ID));
	EXPECT_EQ(added.sibling(added.row(), 2).data().toString(), QString("<new construction type>"));
	for (int c = 3; c <= 5; ++c)
		EXPECT_EQ(added.sibling(added.row(), c).data().toString(), QString("Miscellaneous"));
	EXPECT_TRUE(db.m_modified);
}


TEST(ConstructionDBFilterProxyModel, NameAndKindFilters) {
	MV::Database db;
	dbpages::fillDatabase(db);
	ConstructionDBModel model(nullptr, &db);
	ConstructionDBFilterProxyModel proxy(nullptr);
	proxy.setSourceModel(&model);
	// The ids in the order in which the proxy lists them, so the expected lists also fix that
	// order.
	auto listed = [&proxy]() {
		QList<unsigned int> ids;
		for (int r = 0; r < proxy.rowCount(); ++r)
			ids << proxy.index(r, 0).data(Qt::UserRole).toUInt();
		return ids;
	};
	struct Case {
		const char *		name;
		QString				filter;
		int					construction;	// kind filter, 8 = all
		QList<unsigned int>	ids;
	};
	// Without filters all four types of the fixture are listed. "wall" leaves out type 8, and the
	// kind filter narrows the list independently of the name.
	const Case cases[] = {
		{"everything", "", 8, {7, 8, 10001, 20000}},
		{"case does not matter", "BRICK", 8, {7}},
		{"only the display name counts", "ziegel", 8, {}},
		{"part of the name", "wall", 8, {7, 10001, 20000}},
		{"kind filter", "", MV::ConstructionType::CK_INNER_WALL, {10001}},
		{"miscellaneous only under all", "Placeholder", 7, {}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Both filters are set in each case, so nothing is left over from the case before.
		proxy.setNameFilter(c.filter);
		proxy.setConstructionKindFilter(static_cast<MV::ConstructionType::ConstructionKind>(c.construction));
		EXPECT_EQ(listed(), c.ids);
	}
}


// --- construction type editor --------------------------------------------------

namespace {

/*! Editor and model over the fixture database. */
struct ConstructionEditorFixture {
	// Members are built in the order of their declaration: database, model, editor. The comma
	// expression fills the database while the editor's arguments are evaluated, so the editor's
	// constructor already finds materials and types. Moving the call into the body would be too
	// late for it.
	ConstructionEditorFixture() : model(nullptr, &db), editor((dbpages::fillDatabase(db), nullptr), &db, &model) {
		table = editor.findChild<QTableWidget *>("tableWidget");
		spin = editor.findChild<QSpinBox *>("spinBoxLayerCount");
	}
	// Dereferences without a check, so the id must exist in the database.
	MV::ConstructionType & type(unsigned int id) { return *db.constructionById(id); }

	// Declared first and so destroyed last: model and editor hold pointers to it.
	MV::Database			db;
	ConstructionDBModel		model;
	ConstructionEditWidget	editor;
	QTableWidget			*table;
	QSpinBox				*spin;
};

} // namespace


TEST(ConstructionEditWidget, ViewingNeverChangesABuiltInType) {
	ConstructionEditorFixture f;
	f.editor.updateInput(dbpages::EMPTY_BUILTIN);
	// A built-in type without layers is displayed as it is, with just the two rows for the sides
	// of the wall.
	EXPECT_TRUE(f.type(dbpages::EMPTY_BUILTIN).m_materialIds.empty());
	EXPECT_FALSE(f.db.m_modified);
	EXPECT_EQ(f.table->rowCount(), 2);
	EXPECT_FALSE(f.spin->isEnabled());

	// a new user type gets its first layer as soon as it is shown
	const unsigned int id = f.model.addConstructionType().data(Qt::UserRole).toUInt();
	// Adding the type has set the modified flag. It is cleared here so that the check below shows
	// the change made by updateInput().
	f.db.setModified(false);
	f.editor.updateInput(static_cast<int>(id));
	ASSERT_EQ(f.type(id).m_materialIds.size(), 1u);
	EXPECT_EQ(f.type(id).m_materialIds[0], unsigned(dbpages::BRICK));
	// Widths are stored in metres; this is a layer of 10 cm.
	EXPECT_DOUBLE_EQ(f.type(id).m_d[0], 0.1);
	EXPECT_TRUE(f.db.m_modified);
}


// The stored layers run from the outside, or the opposite side, to the room. With the room side at
// the top the same list is shown from its end, so for the brick wall the mineral wool comes first.
TEST(ConstructionEditWidget, SideRowsFollowKindAndOrientation) {
	struct Case {
		const char *	name;
		unsigned int	id;
		bool			roomSideAtTop;
		const char *	first;
		const char *	firstLayer;
		const char *	last;
	};
	const Case cases[] = {
		{"outer wall", dbpages::BRICK_WALL, false, "Outside", "Brick", "Room side"},
		{"outer wall reversed", dbpages::BRICK_WALL, true, "Room side", "Mineral wool", "Outside"},
		{"inner wall", dbpages::USER_WALL, false, "Opposite side", "Concrete", "Room side"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ConstructionEditorFixture f;
		f.editor.setRoomSideAtTop(c.roomSideAtTop);
		f.editor.updateInput(static_cast<int>(c.id));
		const int n = static_cast<int>(f.type(c.id).m_materialIds.size());
		// One row for each side around the layers: two layers give four rows, and with the usual
		// orientation layer i stands in row i + 1.
		ASSERT_EQ(f.table->rowCount(), n + 2);
		EXPECT_EQ(f.table->item(0, 0)->text(), QString(c.first));
		EXPECT_EQ(f.table->item(1, 0)->text(), QString(c.firstLayer));
		EXPECT_EQ(f.table->item(n + 1, 0)->text(), QString(c.last));
		EXPECT_TRUE(f.table->item(0, 0)->font().italic());
		// Without flags the row for a side can be neither selected nor edited; it is a label, not
		// a layer.
		EXPECT_EQ(f.table->item(0, 0)->flags(), Qt::NoItemFlags);
		// built-in widths cannot be edited
		EXPECT_EQ(bool(f.table->item(1, 1)->flags() & Qt::ItemIsEditable), !f.type(c.id).m_builtin);
	}
}


// The spin box changes the end of the layer list, which is the room side, so the layers further
// out keep their place and width.
TEST(ConstructionEditWidget, LayerCountAddsAndRemovesAtTheRoomSide) {
	ConstructionEditorFixture f;
	int tableChanges = 0;
	QObject::connect(&f.editor, &ConstructionEditWidget::tableDataChanged, [&tableChanges]() { ++tableChanges; });
	f.editor.updateInput(dbpages::USER_WALL);
	f.spin->setValue(3);
	MV::ConstructionType & t = f.type(dbpages::USER_WALL);
	// Going from one layer to three appends two bricks of 10 cm behind the concrete.
	EXPECT_EQ(t.m_materialIds, (std::vector<unsigned int>{dbpages::CONCRETE, dbpages::BRICK, dbpages::BRICK}));
	EXPECT_EQ(t.m_d, (std::vector<double>{0.2, 0.1, 0.1}));
	EXPECT_EQ(f.table->rowCount(), 5);
	f.spin->setValue(1);
	EXPECT_EQ(t.m_materialIds, (std::vector<unsigned int>{dbpages::CONCRETE}));
	// One signal for each change of the number, even where two layers were added or removed at
	// once; loading the type gave none.
	EXPECT_EQ(tableChanges, 2);
	EXPECT_TRUE(f.db.m_modified);

	// more layers than the spin box usually allows are kept
	t.m_materialIds.assign(17, dbpages::BRICK);
	// Both lists must have the same length, since material i and width i describe the same layer.
	t.m_d.assign(17, 0.01);
	f.editor.updateInput(dbpages::USER_WALL);
	EXPECT_EQ(t.m_materialIds.size(), 17u);
	// If the spin box cut the number to its usual maximum, its change signal would remove layers
	// just by showing the type.
	EXPECT_EQ(f.spin->value(), 17);
}


// Widths are typed in centimetres and stored in metres. An entry that is refused, or that equals
// the stored width, leaves the type and the modified flag alone.
TEST(ConstructionEditWidget, WidthEntriesRefuseImpossibleAndNonFiniteValues) {
	struct Case {
		QLocale::Language	lang;
		QString				text;
		bool				stored;
		double				d;
		const char *		toolTipStart;
		QString				shown;		// empty: as typed
	};
	const QLocale::Language C = QLocale::C, DE = QLocale::German;
	// 25 cm become 0.25. "0.05" is half a millimetre and too thin. In German "1.5" can only mean
	// one and a half, because a thousands group has three digits; it is stored as 0.015 and shown
	// with a comma. "12.500" has two readings and is refused.
	const Case cases[] = {
		{C, "25", true, 0.25, "", ""},
		{C, "20.004", true, 0.20004, "", ""},	// 0,04 mm more than the stored width
		{C, "20.000", false, 0.2, "", ""},		// the stored width
		{C, "0.05", false, 0.2, "Layer widths must be at least 1 mm.", ""},
		{C, "-3", false, 0.2, "Layer widths must be at least 1 mm.", ""},
		{C, "abc", false, 0.2, "Invalid number format", ""},
		{C, "inf", false, 0.2, "Invalid number format", ""},
		{C, "nan", false, 0.2, "Invalid number format", ""},
		{C, "1e999", false, 0.2, "Invalid number format", ""},
		{C, "2,5", false, 0.2, "Invalid number format", ""},	// group separators are refused
		{DE, "2,5", true, 0.025, "", ""},
		{DE, "1.5", true, 0.015, "", "1,5"},				// shown again the German way
		{DE, "12.500", false, 0.2, "'12.500' may mean 12500 or 12,5.", ""},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		// In force before the editor exists, because texts are both shown and read with it.
		apptest::LocaleScope locale(c.lang, QLocale::OmitGroupSeparator);
		ConstructionEditorFixture f;
		f.editor.updateInput(dbpages::USER_WALL);
		// Setting the text of a table item sends the same change signal as typing into the cell,
		// so the editor handles it like an entry.
		f.table->item(1, 1)->setText(c.text);
		EXPECT_DOUBLE_EQ(f.type(dbpages::USER_WALL).m_d[0], c.d);
		EXPECT_EQ(f.db.m_modified, c.stored);
		EXPECT_EQ(f.table->item(1, 1)->text(), c.shown.isEmpty() ? c.text : c.shown);
		// An expected tool tip means an error; the background colour is then expected to say the
		// same.
		const bool error = *c.toolTipStart != 0;
		if (error) {
			EXPECT_TRUE(f.table->item(1, 1)->toolTip().startsWith(c.toolTipStart));
		}
		else {
			EXPECT_TRUE(f.table->item(1, 1)->toolTip().isEmpty());
		}
		EXPECT_EQ(f.table->item(1, 1)->background().color() == QColor("#ff7777"), error);
	}
}


// A layer whose material was deleted is shown with a request to choose one, and its dependent
// values stay empty. Choosing a material repairs the layer and brings the U-value back.
TEST(ConstructionEditWidget, MissingMaterialAndMaterialChoice) {
	ConstructionEditorFixture f;
	f.type(dbpages::USER_WALL).m_materialIds[0] = 999;
	f.editor.updateInput(dbpages::USER_WALL);
	EXPECT_EQ(f.table->item(1, 0)->text(), QString("<select material>"));
	EXPECT_TRUE(f.table->item(1, 2)->text().isEmpty());
	EXPECT_EQ(f.editor.findChild<QLineEdit *>("lineEditUValue")->text(), QString("---"));

	// Set before the double click, since the selector dialog opens inside it and blocks until it
	// is closed.
	apptest::onNextModal([](QWidget * w) {
		w->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->selectMaterial(dbpages::INSULATION);
		w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
	});
	// Sends the table's signal directly, so no mouse position has to be worked out.
	emit f.table->cellDoubleClicked(1, 0);
	EXPECT_EQ(f.type(dbpages::USER_WALL).m_materialIds[0], unsigned(dbpages::INSULATION));
	EXPECT_EQ(f.table->item(1, 0)->text(), QString("Mineral wool"));
	// 1 / (0.17 + 0.2 / 0.04)
	EXPECT_EQ(f.editor.findChild<QLineEdit *>("lineEditUValue")->text(), QString("0.193"));

	// a built-in type offers no material choice
	f.editor.updateInput(dbpages::BRICK_WALL);
	bool opened = false;
	apptest::onNextModal([&opened](QWidget * w) { opened = true; static_cast<QDialog *>(w)->reject(); }, 300);
	emit f.table->cellDoubleClicked(1, 0);
	// Waits longer than the 300 given to onNextModal(), so that a dialog opening late would still
	// be noticed before the check.
	dbpages::waitMs(400);
	EXPECT_FALSE(opened);
	EXPECT_EQ(f.type(dbpages::BRICK_WALL).m_materialIds[0], unsigned(dbpages::BRICK));
}


// The layer table shows a material's density, heat capacity and conductivity with the digits
// they have, as the material page's fields show them, in English and German: no layer's value
// reads as another (99999.999 is not 100000, 1e-5 not 0).
TEST(ConstructionEditWidget, LayerValuesShowTheDigitsTheyHave) {
	struct Case { double rho, cT, lambda; const char * en[3]; const char * de[3]; };
	// Small and large numbers are written out where that is how the fields show them: 0.0001 and
	// 1000000 have no exponent, 1e-5 does.
	const Case cases[] = {
		{99999.999, 840, 1e-5, {"99999.999", "840", "1e-5"}, {"99999,999", "840", "1e-5"}},
		{1800.5, 1000.25, 0.12345678901234566, {"1800.5", "1000.25", "0.12345678901234566"},
		 {"1800,5", "1000,25", "0,12345678901234566"}},
		{0.0001, 1e6, 2, {"0.0001", "1000000", "2"}, {"0,0001", "1000000", "2"}},
	};
	for (const Case & c : cases)
		for (const char * lang : {"en", "de"}) {
			SCOPED_TRACE(testing::Message() << c.rho << " " << lang);
			const bool de = QString(lang) == "de";
			// Set before the widgets are made, so table and field write their numbers in the same
			// language.
			const apptest::LocaleScope locale(de ? QLocale::German : QLocale::C, QLocale::OmitGroupSeparator);
			ConstructionEditorFixture f;
			MV::Material & m = *f.db.materialById(dbpages::USER_PLASTER);
			m.m_rho = c.rho;
			m.m_cT = c.cT;
			m.m_lambda = c.lambda;
			// Puts the changed material into the first layer, which is row 1 of the table.
			f.type(dbpages::USER_WALL).m_materialIds[0] = dbpages::USER_PLASTER;
			f.editor.updateInput(dbpages::USER_WALL);
			// A second widget on the same record: the texts are compared with each other as well
			// as with the expected ones, so the two displays cannot drift apart.
			MaterialEditWidget page(nullptr, &f.db);
			page.updateInput(dbpages::USER_PLASTER);
			const char * fields[] = {"lineEditRho", "lineEditCet", "lineEditLambda"};
			const double stored[] = {c.rho, c.cT, c.lambda};
			for (int i = 0; i < 3; ++i) {
				// Columns 2, 3 and 4 hold density, heat capacity and conductivity, in the order of
				// the fields above.
				const QString shown = f.table->item(1, 2 + i)->text();
				EXPECT_EQ(shown, QString(de ? c.de[i] : c.en[i])) << fields[i];
				EXPECT_EQ(shown, child<QLineEdit>(&page, fields[i])->text()) << fields[i];
				bool ok = false;
				EXPECT_EQ(Pavix::Locale().toDoubleWithFallback(shown, &ok), stored[i]) << fields[i];
				EXPECT_TRUE(ok);
			}
		}
}


// The selection belongs to the layer and not to the row. With three layers, layer 0 moves from row
// 1 to row 3 when the order is turned round, and the current row has to move with it.
TEST(ConstructionEditWidget, OrientationSwapKeepsTheSelectedLayer) {
	ConstructionEditorFixture f;
	MV::ConstructionType & t = f.type(dbpages::USER_WALL);
	t.m_materialIds = {dbpages::CONCRETE, dbpages::INSULATION, dbpages::BRICK};
	t.m_d = {0.2, 0.1, 0.1};
	f.editor.updateInput(dbpages::USER_WALL);
	f.table->setCurrentCell(1, 0);		// layer 0, the outside layer
	// Called on a table that is already filled: it has to be built anew without another
	// updateInput().
	f.editor.setRoomSideAtTop(true);
	EXPECT_EQ(f.table->currentRow(), 3);
	EXPECT_EQ(f.table->item(3, 0)->text(), QString("Concrete"));
}


// --- export for the hygrothermal tool -----------------------------------------

namespace {

/*! Chooses dir in the export's folder dialog, then answers the question about existing
	files with answer (when asked) and records the text of the closing message box. */
void answerExport(const QString & dir, QMessageBox::StandardButton answer, QString * closingText) {
	// Each handler is set from inside the one before, and before that dialog is closed, because
	// the next one opens as soon as the export goes on. The pointer is copied into the handlers,
	// so the string must live until the export has ended.
	apptest::onNextModal([=](QWidget * w) {
		auto * dlg = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		dlg->setDirectory(dir);
		apptest::onNextModal([=](QWidget * w2) {
			auto * box = qobject_cast<QMessageBox *>(w2);
			ASSERT_NE(box, nullptr);
			// A Yes button means this is the question about existing files. Without one it is
			// already the closing message, which comes when nothing was there to replace.
			if (box->standardButtons() & QMessageBox::Yes) {
				*closingText = "question: " + box->text();
				box->button(answer)->click();
				// Only after Yes does a further box follow. Setting a handler after No would leave
				// it waiting for a window that does not come, and it might catch one of a later
				// step.
				if (answer == QMessageBox::Yes) {
					apptest::onNextModal([=](QWidget * w3) {
						*closingText += "\n" + static_cast<QMessageBox *>(w3)->text();
						static_cast<QMessageBox *>(w3)->accept();
					});
				}
				return;
			}
			*closingText = box->text();
			box->accept();
		});
		// Called through QDialog because accept() is protected in QFileDialog.
		static_cast<QDialog *>(dlg)->accept();
	});
}

// Gives an empty result both for an empty file and for one that cannot be opened, so the tests
// check separately that a file exists where it matters.
QByteArray readAll(const QString & fileName) {
	QFile f(fileName);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace


// Exports three times into the same folder: first into an empty one, then with the answer No and
// at last with Yes. The concrete is used in two layers but may give only one material file.
TEST(ConstructionExport, WritesTheConstructionAndEachMaterialOnceAndAsksBeforeReplacing) {
	QTemporaryDir tmp;
	ConstructionEditorFixture f;
	MV::ConstructionType & t = f.type(dbpages::USER_WALL);
	t.m_materialIds = {dbpages::CONCRETE, dbpages::INSULATION, dbpages::CONCRETE};
	t.m_d = {0.1, 0.1, 0.1};
	f.editor.updateInput(dbpages::USER_WALL);
	QPushButton * exportButton = f.editor.findChild<QPushButton *>("pushButtonVRExport");
	ASSERT_TRUE(exportButton->isEnabled());

	QString text;
	// The folder is empty, so the question should not come up and the answer given here is not
	// used.
	answerExport(tmp.path(), QMessageBox::No, &text);
	exportButton->click();
	// The files are named by name and id, which keeps materials of the same name apart.
	const QString vrp = tmp.filePath("User wall_10001.vrp");
	ASSERT_TRUE(QFileInfo::exists(vrp)) << text.toStdString();
	const QStringList materials = QDir(tmp.filePath("materials")).entryList(QStringList() << "*.vrm");
	EXPECT_EQ(materials, (QStringList() << "Concrete_2.vrm" << "Mineral wool_3.vrm"));
	EXPECT_TRUE(text.startsWith("Created construction file")) << text.toStdString();
	EXPECT_EQ(text.count(".vrm"), 2);
	// The construction refers to its materials through a placeholder for the project folder, not
	// through the path of this temporary folder.
	EXPECT_TRUE(readAll(vrp).contains("${Project Directory}/materials"));

	// existing files are named and kept when the user says no
	QFile(vrp).remove();
	// Leaves an empty file under the same name. If it is still empty afterwards, it was kept; if
	// it has content, it was replaced.
	ASSERT_TRUE(QFile(vrp).open(QIODevice::WriteOnly));
	answerExport(tmp.path(), QMessageBox::No, &text);
	exportButton->click();
	EXPECT_TRUE(text.startsWith("question: ")) << text.toStdString();
	EXPECT_TRUE(text.contains("User wall_10001.vrp"));
	EXPECT_TRUE(text.contains("Concrete_2.vrm"));
	EXPECT_TRUE(readAll(vrp).isEmpty());

	answerExport(tmp.path(), QMessageBox::Yes, &text);
	exportButton->click();
	EXPECT_TRUE(text.contains("Created construction file")) << text.toStdString();
	// After Yes the empty file has been written anew.
	EXPECT_FALSE(readAll(vrp).isEmpty());
}


// Two ways in which the export ends early: the user cancels the folder dialog, or a layer's
// material is not in the database. The second has to be told to the user in a message box.
TEST(ConstructionExport, CancelWritesNothingAndAMissingMaterialIsReported) {
	QTemporaryDir tmp;
	ConstructionEditorFixture f;
	f.editor.updateInput(dbpages::USER_WALL);
	QPushButton * exportButton = f.editor.findChild<QPushButton *>("pushButtonVRExport");
	apptest::onNextModal([](QWidget * w) { static_cast<QDialog *>(w)->reject(); });
	exportButton->click();
	EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

	f.type(dbpages::USER_WALL).m_materialIds[0] = 999;
	// Loads the type again, so that the editor works with the changed layer.
	f.editor.updateInput(dbpages::USER_WALL);
	QString text;
	answerExport(tmp.path(), QMessageBox::No, &text);
	exportButton->click();
	EXPECT_TRUE(text.contains("Unknown/invalid material id.")) << text.toStdString();
}
