/*
 * Creates the tool buttons, arranges them in one column and gives them icons, tool tips and some
 * shortcuts. Only the language button and its menu are connected here. A click on that button pops
 * up the menu, whose actions carry a language id as data; onLanguageActionTriggered stores this id
 * and asks for a restart. The texts of the running program are not exchanged, so the message
 * fetches its own translation.
 */
#include "ButtonBar.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <Lmp_InputHelpers.h>
#include <Pavix_LanguageHandler.h>

#include <MV_Directories.h>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the English string in
// place. Its context "ButtonBar" has to match the one passed to translate() below, or the lookup
// finds nothing.
const char * const LANGUAGE_CHANGED_TITLE = QT_TRANSLATE_NOOP("ButtonBar", "Language Changed");
const char * const LANGUAGE_CHANGED_TEXT =
	QT_TRANSLATE_NOOP("ButtonBar", "Please restart the program to activate the selected language!");

// 20 pixels where the window is high enough; on a low screen the gaps give way first
QSpacerItem * gap() {
	// Each call needs a new item, because the layout takes ownership of the one it is given. The
	// Maximum policy makes 20 pixels the upper limit of the height.
	return new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Maximum);
}

} // namespace


ButtonBar::ButtonBar(QWidget * parent) :
	QWidget(parent),
	toolButtonAbout(new QToolButton(this)),
	toolButtonNew(new QToolButton(this)),
	toolButtonSave(new QToolButton(this)),
	toolButtonLoad(new QToolButton(this)),
	toolButtonExport(new QToolButton(this)),
	toolButtonReport(new QToolButton(this)),
	toolButtonUpdate(new QToolButton(this)),
	toolButtonSwitchLanguage(new QToolButton(this)),
	toolButtonQuit(new QToolButton(this)),
	toolButtonEditRoom(new QToolButton(this)),
	toolButtonEditMaterials(new QToolButton(this)),
	toolButtonEditConstructions(new QToolButton(this)),
	toolButtonEditWindows(new QToolButton(this)),
	toolButtonEditShadingTypes(new QToolButton(this)),
	m_languageMenu(new QMenu(this))
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(4, 4, 4, 4);
	// project commands at the top, page switches in the middle, language and quit at the bottom
	lay->addWidget(toolButtonAbout);
	lay->addWidget(toolButtonNew);
	lay->addWidget(toolButtonLoad);
	lay->addWidget(toolButtonSave);
	lay->addItem(gap());
	lay->addWidget(toolButtonUpdate);
	lay->addWidget(toolButtonExport);
	lay->addWidget(toolButtonReport);
	lay->addItem(gap());
	// The second gap in a row sets the page switches further apart from the project commands.
	lay->addItem(gap());
	lay->addWidget(toolButtonEditRoom);
	lay->addWidget(toolButtonEditMaterials);
	lay->addWidget(toolButtonEditConstructions);
	lay->addWidget(toolButtonEditWindows);
	lay->addWidget(toolButtonEditShadingTypes);
	// Takes up the surplus height, which pushes the last two buttons to the bottom edge.
	lay->addStretch(1);
	lay->addWidget(toolButtonSwitchLanguage);
	lay->addWidget(toolButtonQuit);

	// The tool tips below name these keys in words, so a changed key needs its tip changed too.
	// The shortcut of a disabled button does not trigger, so setButtonsEnabled(false) also turns
	// off Ctrl+N, Ctrl+S, Ctrl+O, Ctrl+R and Alt+R.
	toolButtonNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
	toolButtonSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
	toolButtonLoad->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
	toolButtonUpdate->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
	toolButtonReport->setShortcut(QKeySequence(QStringLiteral("Alt+R")));

	const QString gfx = QStringLiteral(":/gfx/");
	LMP::setupToolButton(toolButtonAbout, gfx + "info_32x32.png", tr("Shows information about the program."));
	LMP::setupToolButton(toolButtonNew, gfx + "filenew_32x32.png", tr("Create a new default project (Ctrl + N)."));
	LMP::setupToolButton(toolButtonSave, gfx + "filesave_32x32.png", tr("Saves current project (Ctrl + S)."));
	LMP::setupToolButton(toolButtonLoad, gfx + "fileopen_32x32.png", tr("Loads a project (Ctrl + O)."));
	LMP::setupToolButton(toolButtonExport, gfx + "export_32x32.png", tr("Exports calculation results."));
	LMP::setupToolButton(toolButtonReport, gfx + "print_preview_32x32.png", tr("Generates calculation report (Alt + R)."));
	LMP::setupToolButton(toolButtonUpdate, gfx + "business_32x32.png", tr("Triggers a recalculation (Ctrl + R)."));
	LMP::setupToolButton(toolButtonSwitchLanguage, gfx + "switch_language_32x32.png", tr("Change currently used language."));
	LMP::setupToolButton(toolButtonQuit, gfx + "exit_32x32.png",
						 tr("Closes the program (asks for saving confirmation first)."));
	LMP::setupToolButton(toolButtonEditRoom, gfx + "edit_calculation_32x32.png", tr("Switches to room edit mode."));
	LMP::setupToolButton(toolButtonEditMaterials, gfx + "edit_materials_32x32.png",
						 tr("Switches to material database edit mode."));
	LMP::setupToolButton(toolButtonEditConstructions, gfx + "edit_constructions_32x32.png",
						 tr("Switches to construction database edit mode."));
	LMP::setupToolButton(toolButtonEditWindows, gfx + "edit_windows_32x32.png",
						 tr("Switches to window database edit mode."));
	LMP::setupToolButton(toolButtonEditShadingTypes, gfx + "edit_shading_types_32x32.png",
						 tr("Switches to shading type database edit mode."));

	// language names are shown in their own language, never translated
	QAction * english = m_languageMenu->addAction(QIcon(":/gfx/gb.png"), QStringLiteral("English"));
	// The id is both the stored language setting and part of the translation file's name: "de"
	// leads to Morvane_de.qm.
	english->setData(QStringLiteral("en"));
	QAction * german = m_languageMenu->addAction(QIcon(":/gfx/de.png"), QStringLiteral("Deutsch"));
	german->setData(QStringLiteral("de"));
	connect(english, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(german, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(toolButtonSwitchLanguage, &QToolButton::clicked, this, &ButtonBar::onToolButtonSwitchLanguageClicked);

	// there are no results yet
	toolButtonExport->setEnabled(false);
}


// Nothing to delete: the buttons and the menu are children of the bar, and Qt deletes them with
// it.
ButtonBar::~ButtonBar() {
}


// The six buttons get one common state, so true also switches on the export button that the
// constructor left disabled.
void ButtonBar::setButtonsEnabled(bool enabled) {
	toolButtonNew->setEnabled(enabled);
	toolButtonLoad->setEnabled(enabled);
	toolButtonSave->setEnabled(enabled);
	toolButtonUpdate->setEnabled(enabled);
	toolButtonExport->setEnabled(enabled);
	toolButtonReport->setEnabled(enabled);
}


void ButtonBar::onToolButtonSwitchLanguageClicked() {
	// The button's position is relative to the bar, so it is the bar that has to map it to the
	// screen. popup() returns at once; the choice arrives later through the action's signal.
	m_languageMenu->popup(mapToGlobal(toolButtonSwitchLanguage->pos()));
}


void ButtonBar::onLanguageActionTriggered() {
	// sender() is only set while a signal is calling the slot; a direct call gets a null pointer
	// and changes nothing.
	QAction * action = qobject_cast<QAction *>(sender());
	if (action == nullptr)
		return;
	const QString langId = action->data().toString();
	// Stored before the message is prepared, so the choice holds even if no translation file can
	// be read.
	Pavix::LanguageHandler::setLangId(langId);

	// the message should already speak the chosen language, so read its texts from that
	// language's translation file without installing it
	// the exact file only: QTranslator would also try shortened names such as "Morvane.qm"
	const QString file = MV::Directories::translationsDir() + "/Morvane_" + langId + ".qm";
	QTranslator translator;
	const bool loaded = QFileInfo::exists(file) && translator.load(file);
	QString title;
	QString text;
	if (loaded) {
		title = translator.translate("ButtonBar", LANGUAGE_CHANGED_TITLE);
		text = translator.translate("ButtonBar", LANGUAGE_CHANGED_TEXT);
		// a file without these texts falls back to the English ones
		if (title.isEmpty())
			title = QString::fromLatin1(LANGUAGE_CHANGED_TITLE);
		if (text.isEmpty())
			text = QString::fromLatin1(LANGUAGE_CHANGED_TEXT);
	}
	else if (langId != QLatin1String("en")) {
		// Without the file of the chosen language the message appears in the language the program
		// is running in.
		title = tr(LANGUAGE_CHANGED_TITLE);
		text = tr(LANGUAGE_CHANGED_TEXT);
	}
	else {
		// English works without a file, since the source texts are English already. tr() would
		// give the language now running, for instance German.
		title = QString::fromLatin1(LANGUAGE_CHANGED_TITLE);
		text = QString::fromLatin1(LANGUAGE_CHANGED_TEXT);
	}
	QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}
