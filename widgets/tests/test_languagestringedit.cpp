// Language string editors: the one-line editor, the three-language widget and the
// dialog between them.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <ZEP_MultiLanguageString.h>

#include <Pavix_LanguageStringEditDialog3.h>
#include <Pavix_LanguageStringEditWidget1.h>
#include <Pavix_LanguageStringEditWidget3.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

template <typename T>
T * child(QWidget * w, const char * name) {
	// A missing child is reported by name, yet null is still returned, so the name must match the
	// objectName of a descendant of type T before the result is used.
	T * c = w->findChild<T*>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Counts emissions of textChanged. */
template <typename W>
std::shared_ptr<int> countTextChanged(W * w) {
	// Shared between the connection and the caller, so the counter stays valid whichever of the
	// two ends first.
	auto n = std::make_shared<int>(0);
	QObject::connect(w, &W::textChanged, [n](const ZEP::MultiLanguageString &) { ++*n; });
	return n;
}

/*! Runs action on the next modal dialog as soon as it is shown, then closes it. */
void onModalDialog(std::function<void(Pavix::LanguageStringEditDialog3 *)> action) {
	testsupport::onNextModalOf<Pavix::LanguageStringEditDialog3>([action](Pavix::LanguageStringEditDialog3 * dlg) {
		action(dlg);
		// A clicked button has already closed the dialog with its own result, which a second
		// reject() would overwrite. Otherwise this ends the modal loop and lets the blocked call
		// return.
		if (dlg->isVisible())
			dlg->reject();
	});
}

void clickButton(Pavix::LanguageStringEditDialog3 * dlg, QDialogButtonBox::StandardButton b) {
	dlg->findChild<QDialogButtonBox*>()->button(b)->click();
}

} // namespace


TEST(LanguageStringEditWidget1, FallbackBecomesCurrentLanguage) {
	Pavix::LanguageStringEditWidget1 w;
	w.initLanguages("de", "it", false);
	auto changes = countTextChanged(&w);
	// There is no German text, so the English one is shown and also stored under de; the whole
	// step counts as one change.
	w.setString(ZEP::MultiLanguageString("en:Wall"));
	QLineEdit * line = child<QLineEdit>(&w, "lineEdit");
	EXPECT_EQ(line->text(), "Wall");
	EXPECT_EQ(w.string().string("de", false), "Wall");
	EXPECT_EQ(w.string().string("en", false), "Wall");
	EXPECT_EQ(*changes, 1);

	line->setText("Wand");
	EXPECT_EQ(w.string().string("de", false), "Wand");
	// Clearing the line removes the de entry instead of storing an empty text. With the first set
	// and the two edits that makes three signals.
	line->setText("");
	EXPECT_FALSE(w.string().hasLanguage("de"));
	EXPECT_EQ(*changes, 3);

	w.setText("Mauer"); // stored quietly
	EXPECT_EQ(w.string().string("de", false), "Mauer");
	EXPECT_EQ(line->text(), "");
	EXPECT_EQ(*changes, 3);

	// Read-only locks the line but leaves the button that opens the dialog usable.
	w.setReadOnly(true);
	EXPECT_TRUE(line->isReadOnly());
	EXPECT_TRUE(child<QToolButton>(&w, "toolButton")->isEnabled());
}

TEST(LanguageStringEditWidget1, DialogAcceptedOrCancelled) {
	Pavix::LanguageStringEditWidget1 w;
	w.initLanguages("de", "it", true);
	w.setString(ZEP::MultiLanguageString("de:Wand|en:Wall"));
	int finished = 0;
	QObject::connect(&w, &Pavix::LanguageStringEditWidget1::editingFinished, [&finished]() { ++finished; });

	QString thirdCaption;
	// Registered before the click, because the click returns only when the dialog has closed. For
	// the same reason thirdCaption can be captured by reference.
	onModalDialog([&thirdCaption](Pavix::LanguageStringEditDialog3 * dlg) {
		thirdCaption = dlg->findChild<QLabel*>("labelThirdLanguageCaption")->text();
		dlg->findChild<QLineEdit*>("lineEdit3rdLanguage")->setText("Muro");
		dlg->findChild<QLineEdit*>("lineEditCurrent")->setText("Mauer");
		clickButton(dlg, QDialogButtonBox::Ok);
	});
	child<QToolButton>(&w, "toolButton")->click();
	EXPECT_EQ(thirdCaption, "it"); // the widget's third language, not the combo's first entry
	EXPECT_EQ(w.string().string("it", false), "Muro");
	EXPECT_EQ(child<QLineEdit>(&w, "lineEdit")->text(), "Mauer");
	EXPECT_EQ(finished, 1);

	// Cancel discards the edit: de keeps Mauer and editingFinished is not emitted again.
	onModalDialog([](Pavix::LanguageStringEditDialog3 * dlg) {
		dlg->findChild<QLineEdit*>("lineEditCurrent")->setText("Anders");
		clickButton(dlg, QDialogButtonBox::Cancel);
	});
	child<QToolButton>(&w, "toolButton")->click();
	EXPECT_EQ(w.string().string("de", false), "Mauer");
	EXPECT_EQ(finished, 1);
}

TEST(LanguageStringEditWidget3, LinesAndThirdLanguage) {
	Pavix::LanguageStringEditWidget3 w("de", true);
	QComboBox * combo = child<QComboBox>(&w, "comboBoxThirdLanguage");
	QLabel * thirdLabel = child<QLabel>(&w, "labelThirdLanguageCaption");
	QLineEdit * third = child<QLineEdit>(&w, "lineEdit3rdLanguage");
	EXPECT_EQ(combo->count(), 8);
	EXPECT_EQ(combo->currentText(), "cz");
	EXPECT_EQ(thirdLabel->text(), "cz");
	EXPECT_EQ(child<QLabel>(&w, "labelCurrentLanguageCaption")->text(), "de");

	w.set3rdLanguage("fr");
	EXPECT_EQ(combo->currentText(), "fr");
	w.set(ZEP::MultiLanguageString("de:Wand|en:Wall|es:Muro"));
	EXPECT_EQ(child<QLineEdit>(&w, "lineEditEnglish")->text(), "Wall");
	EXPECT_EQ(child<QLineEdit>(&w, "lineEditCurrent")->text(), "Wand");
	// Unlike the one-line editor, this line does not fall back to another language when its own
	// text is missing.
	EXPECT_EQ(third->text(), "");
	auto changes = countTextChanged(&w);
	third->setText("Mur");
	EXPECT_EQ(w.string().string("fr", false), "Mur");
	EXPECT_EQ(*changes, 1);

	combo->setCurrentText("es");
	EXPECT_EQ(thirdLabel->text(), "es");
	EXPECT_EQ(third->text(), "Muro");
	// Loading the text of the newly chosen language must not write back: pl shows an empty line,
	// while the texts of fr and es survive the switch.
	combo->setCurrentText("pl");
	EXPECT_EQ(third->text(), "");
	EXPECT_EQ(w.string().string("fr", false), "Mur");
	EXPECT_EQ(w.string().string("es", false), "Muro");

	// an id outside the list clears the selection but is kept
	w.set3rdLanguage("en");
	EXPECT_EQ(combo->currentIndex(), -1);
	EXPECT_EQ(thirdLabel->text(), "en");
	EXPECT_EQ(third->text(), "Wall");
	third->setText("Wall2");
	EXPECT_EQ(w.string().string("en", false), "Wall2");
	// With no selection the combo box has an empty current text; the edit must go to the kept id
	// en and not to an entry with an empty id.
	EXPECT_EQ(w.string().string("", false), "");

	w.setReadOnly(true);
	EXPECT_TRUE(third->isReadOnly());
	// Stays enabled so that the other languages can still be looked at.
	EXPECT_TRUE(combo->isEnabled());
}

TEST(LanguageStringEditWidget3, EnglishCurrentAndHiddenSelection) {
	Pavix::LanguageStringEditWidget3 w("en", false);
	// isVisible() is false for every child of a window that is not shown, so without this the
	// three checks below would pass for the wrong reason.
	w.show();
	EXPECT_FALSE(child<QLineEdit>(&w, "lineEditEnglish")->isVisible());
	EXPECT_FALSE(child<QComboBox>(&w, "comboBoxThirdLanguage")->isVisible());
	EXPECT_FALSE(child<QLabel>(&w, "labelLanguageSelection")->isVisible());
	EXPECT_EQ(child<QLabel>(&w, "labelThirdLanguageCaption")->text(), "it");
	child<QLineEdit>(&w, "lineEditCurrent")->setText("Roof");
	EXPECT_EQ(w.string().string("en", false), "Roof");
	w.set3rdLanguage("xx");
	EXPECT_EQ(child<QLabel>(&w, "labelThirdLanguageCaption")->text(), "xx");

	int finished = 0;
	QObject::connect(&w, &Pavix::LanguageStringEditWidget3::editingFinished, [&finished]() { ++finished; });
	// setText() does not emit editingFinished, so the signal is emitted by hand. Each of the three
	// lines is forwarded, the hidden English one included.
	for (const char * name : {"lineEditCurrent", "lineEditEnglish", "lineEdit3rdLanguage"})
		emit child<QLineEdit>(&w, name)->editingFinished();
	EXPECT_EQ(finished, 3);
}

TEST(LanguageStringEditDialog3, Forwards) {
	Pavix::LanguageStringEditDialog3 dlg("de", false);
	EXPECT_EQ(dlg.size(), QSize(1000, 300));
	dlg.set3rdLanguage("fr");
	// The third language is chosen first, and the text set afterwards appears in its line;
	// string() still returns it once the dialog is read-only.
	dlg.set(ZEP::MultiLanguageString("fr:Mur"));
	EXPECT_EQ(dlg.findChild<QLineEdit*>("lineEdit3rdLanguage")->text(), "Mur");
	dlg.setReadOnly(true);
	EXPECT_TRUE(dlg.findChild<QLineEdit*>("lineEditCurrent")->isReadOnly());
	EXPECT_EQ(dlg.string().string("fr", false), "Mur");
}
