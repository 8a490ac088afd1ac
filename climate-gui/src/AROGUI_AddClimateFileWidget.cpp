/*
 * Lets the user pick a climate file, name it and sort it into categories, and previews the file it
 * would become in the user climate database. setupUI has to run first, because it stores the
 * settings that the path and name checks rely on. A newly chosen file passes through
 * climateFileChanged, which reads it, fills the name, city and country fields and proposes
 * categories; updateUI then redraws the preview. nameError is the common gate: the preview, the
 * target path and hasValidStation yield nothing usable until it returns an empty text.
 */
#include "AROGUI_AddClimateFileWidget.h"
#include "ui_AROGUI_AddClimateFileWidget.h"

#include <memory>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Exception.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Path.h>

#include "AROGUI_ClimateTreeModelRemote.h"
#include "AROGUI_Countries.h"
#include "AROGUI_ErrorGuard.h"

namespace AROGUI {

AddClimateFileWidget::AddClimateFileWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_AddClimateFileWidget)
{
	// Also connects on_pushButtonUpdate_clicked by its name, so renaming that slot or its button
	// breaks the link without a compile error.
	m_ui->setupUi(this);
}


// Defaulted here because the header only forward-declares the Ui class, and the unique_ptr needs
// the complete type to delete it.
AddClimateFileWidget::~AddClimateFileWidget() = default;


void AddClimateFileWidget::setupUI(Settings settings) {
	m_settings = settings;
	m_ui->editClimatePath->setup(QString(), true, true,
								 tr("Climate files (*.kvb *.wac *.epw *.dat);; All files (*.*)"),
								 m_settings.m_dontUseNativeFileDialog);

	Pavix::FileTreeSelector * tree = m_ui->widgetFileSelector;
	tree->setOption(Pavix::FileTreeSelector::SHOW_EXTENSIONS, false);
	tree->setOption(Pavix::FileTreeSelector::CATEGORIES_SELECTABLE, false);
	tree->setOption(Pavix::FileTreeSelector::MULTI_SELECTION, false);
	// the preview names stations as the climate tree will, and lists what it lists: the
	// climate files it reads, not whatever else lies in the folder
	tree->setNameRule(&StationInformation::nameFromFile);
	// The tree is built anew at every change of name or category: a file is read in full once,
	// and again only when its size or time changed, not at each keystroke in a large folder.
	struct Verdict {
		// Size and modification time together identify the state of the file for which the verdict
		// holds.
		qint64		size;
		QDateTime	modified;
		bool		readable;
	};
	// Shared with the rule below, which keeps a copy of the pointer, so the cache lives on after
	// setupUI has returned.
	const auto verdicts = std::make_shared<QHash<QString, Verdict> >();
	tree->setFileRule([verdicts](const QFileInfo & file) {
		// Files with another suffix are turned down before any reading; the case of the suffix
		// does not matter.
		if (file.suffix().compare(QLatin1String("kvb"), Qt::CaseInsensitive) != 0)
			return false;
		const QString path = file.absoluteFilePath();
		const auto known = verdicts->constFind(path);
		if (known != verdicts->constEnd() && known->size == file.size() && known->modified == file.lastModified())
			return known->readable;
		bool readable = true;
		StationInformation station;
		try {
			station.readInfo(file, USER_CLIMATE_DATABASE, true, false);
		}
		catch (ZEP::Exception &) {
			// A failed read is remembered as well, so a broken file is not read again until its
			// size or time changes.
			readable = false;
		}
		// Replaces an outdated verdict of the same path, so the cache holds at most one entry per
		// file.
		verdicts->insert(path, Verdict{file.size(), file.lastModified(), readable});
		return readable;
	});
	// an empty directory text would make the tree scan the working directory
	if (!m_settings.m_userClimateDatabaseDir.isEmpty())
		tree->setRootPath(QDir(m_settings.m_userClimateDatabaseDir).absolutePath(), true);

	// Collects the folder names in use at each level, each name once. Files in Europe/France and
	// Europe/Spain give "Europe" for box 1 and "France" and "Spain" for box 2. It reads the files
	// the tree has found, so it must follow setRootPath.
	QSet<QString> proposals[4];
	for (const Pavix::FileWrapper & f : tree->files())
		for (int level = 0; level < 4 && level < f.m_categories.size(); ++level)
			proposals[level].insert(f.m_categories[level]);
	QComboBox * boxes[4] = { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2,
							 m_ui->comboBoxCategory3, m_ui->comboBoxCategory4 };
	for (int level = 0; level < 4; ++level) {
		boxes[level]->addItems(proposals[level].values());
		// Filling an empty combo box selects its first item; without this reset the boxes would
		// start with categories nobody chose.
		boxes[level]->setCurrentIndex(-1);
	}

	m_ui->groupBoxNameCategory->setEnabled(false);

	// The connections come last, so that filling the boxes above does not trigger updateUI.
	connect(m_ui->editClimatePath, &Pavix::BrowseFilenameWidget::editingFinished,
			this, &AddClimateFileWidget::climateFileChanged);
	connect(m_ui->lineEditFileName, &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI);
	for (QComboBox * box : boxes) {
		connect(box->lineEdit(), &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI);
		// Picking an entry from the list changes the index, while typed text is reported by
		// editingFinished; both are needed to keep the preview current.
		connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged),
				this, &AddClimateFileWidget::currentIndexChanged);
	}
}


ZEP::Path AddClimateFileWidget::originalFile() const {
	return ZEP::Path(m_ui->editClimatePath->filename().toStdString());
}


// Empty boxes are skipped and later ones move up: with box 1 empty and "Coast" in box 2, "Coast"
// becomes the first directory level.
QStringList AddClimateFileWidget::categories() const {
	QStringList result;
	for (const QComboBox * box : { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2,
								   m_ui->comboBoxCategory3, m_ui->comboBoxCategory4 })
	{
		const QString text = box->currentText().trimmed();
		if (!text.isEmpty())
			result.append(text);
	}
	return result;
}


bool AddClimateFileWidget::isValidPathElement(const QString & text) {
	const QString t = text.trimmed();
	return !t.isEmpty() && t != QLatin1String(".") && t != QLatin1String("..")
			&& !t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char('\\'));
}


// Returns the first problem found, in the order database directory, name, categories. An empty
// category is no problem, since categories() leaves it out.
QString AddClimateFileWidget::nameError() const {
	if (m_settings.m_userClimateDatabaseDir.isEmpty())
		return tr("No user climate database directory is set.");
	const QString name = m_ui->lineEditFileName->text().trimmed();
	if (name.isEmpty())
		return tr("Please enter a name.");
	// each value becomes exactly one directory or file name below the user database
	const QString rule = tr("Names and categories must not be '.' or '..' and must not contain '/' or '\\'.");
	if (!isValidPathElement(name))
		return tr("Invalid name '%1'.").arg(name) + QLatin1Char(' ') + rule;
	for (const QString & c : categories())
		if (!isValidPathElement(c))
			return tr("Invalid category '%1'.").arg(c) + QLatin1Char(' ') + rule;
	return QString();
}


// Joins database directory, categories and name: categories "A" and "B" with the name "Brest" give
// A/B/Brest.kvb below the database. A name already ending in .kvb does not get a second extension.
ZEP::Path AddClimateFileWidget::userClimateFile() const {
	if (!nameError().isEmpty())
		return ZEP::Path();
	ZEP::Path relative;
	for (const QString & c : categories())
		relative /= c.toStdString();
	relative /= m_ui->lineEditFileName->text().trimmed().toStdString();
	if (relative.extension() != "kvb")
		relative.addExtension("kvb");
	return ZEP::Path(m_settings.m_userClimateDatabaseDir.toStdString()) / relative;
}


StationInformation AddClimateFileWidget::readSourceStation() const {
	StationInformation station(m_ui->lineEditFileName->text().trimmed(),
							   QString::fromStdString(userClimateFile().str()),
							   USER_CLIMATE_DATABASE, m_settings.m_langId);
	station.readInfo(QFileInfo(m_ui->editClimatePath->filename()), USER_CLIMATE_DATABASE, true, false);
	return station;
}


// The cheap checks come first, so the source file is read only when name and categories are
// usable.
bool AddClimateFileWidget::hasValidStation() const {
	if (!nameError().isEmpty() || m_ui->editClimatePath->filename().isEmpty())
		return false;
	return readSourceStation().hasData();
}


StationInformation AddClimateFileWidget::currentStation() const {
	if (m_ui->lineEditFileName->text().trimmed().isEmpty() || m_ui->editClimatePath->filename().isEmpty())
		return StationInformation(m_settings.m_langId);
	StationInformation station = readSourceStation();
	station.m_categories = categories();
	// City and country are taken from the fields, which replace what reading the file put into the
	// record.
	station.m_countryLong = m_ui->lineEditCountry->text();
	station.m_city = m_ui->lineEditCity->text();
	return station;
}


void AddClimateFileWidget::updateUI() {
	// Cleared before the check, so that an earlier preview also disappears when the name has
	// become unusable.
	m_ui->widgetFileSelector->clearFilesToAdd();
	if (!nameError().isEmpty())
		return; // nothing that could be written, nothing to preview
	// given as the file it becomes, so that the name rule sees the stored extension
	const QFileInfo stored(QString::fromStdString(userClimateFile().str()));
	m_ui->widgetFileSelector->addFileToAdd(stored.fileName(), categories());
}


// Fields of the previous file are emptied first and the name group stays locked until the new file
// has been read. The category boxes are left alone, because proposeCategories compares their texts
// with its last proposal.
void AddClimateFileWidget::climateFileChanged() {
	const QString f = m_ui->editClimatePath->filename();
	m_ui->groupBoxNameCategory->setEnabled(false);
	m_ui->lineEditCity->clear();
	m_ui->lineEditCountry->clear();
	{
		const QSignalBlocker blocker(m_ui->lineEditFileName);
		m_ui->lineEditFileName->clear();
	}
	if (f.isEmpty()) {
		emit fileSelected(QString());
		updateUI();
		return;
	}

	const bool ok = runGuarded(this, tr("Error while loading climate file"), [&]() {
		// The loader serves only to check the file and to fill the fields; its data are dropped
		// when the block ends.
		ARO::ClimateDataLoader loader;
		loader.readClimateData(ZEP::Path(f.toStdString()), false);
		m_ui->groupBoxNameCategory->setEnabled(true);
		{
			// the stored file gets its own extension: Brest.epw becomes Brest.kvb
			const QSignalBlocker blocker(m_ui->lineEditFileName);
			m_ui->lineEditFileName->setText(StationInformation::nameFromFile(QFileInfo(f)));
		}
		m_ui->lineEditCity->setText(QString::fromStdString(loader.m_city));
		m_ui->lineEditCountry->setText(QString::fromStdString(loader.m_country));
		proposeCategories(loader.m_country);
	});
	// The read may have failed after some fields were set, so the widget goes back to having no
	// file chosen.
	if (!ok) {
		m_ui->groupBoxNameCategory->setEnabled(false);
		{
			// Blocked so that emptying the chooser cannot lead back into this method.
			const QSignalBlocker blocker(m_ui->editClimatePath);
			m_ui->editClimatePath->setFilename(QString());
		}
		{
			const QSignalBlocker blocker(m_ui->lineEditFileName);
			m_ui->lineEditFileName->clear();
		}
		emit fileSelected(QString());
		updateUI();
		return;
	}
	emit fileSelected(QFileInfo(f).fileName());
	updateUI();
}


void AddClimateFileWidget::proposeCategories(const std::string & country) {
	QComboBox * boxes[4] = { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2,
							 m_ui->comboBoxCategory3, m_ui->comboBoxCategory4 };
	QStringList current;
	for (QComboBox * box : boxes)
		current << box->currentText().trimmed();
	// categories the user typed stand; an earlier proposal or none gives way
	const bool chosen = !current.join(QString()).isEmpty();
	// On the first file m_proposedCategories is an empty list and never equals the four current
	// texts, so anything already entered is kept.
	if (chosen && current != m_proposedCategories)
		return;
	QStringList proposal = { QString(), QString(), QString(), QString() };
	// the file names its country by code (EPW), by name, or by name per language
	const ZEP::MultiLanguageString names(country);
	const QString text = QString::fromStdString(names.string("en", true)).trimmed();
	const Countries countries;
	const Country * c = countries.country(text);
	// where the climate databases keep the stations of that country
	if (c != nullptr && c->m_continent != SOMEWHERE && isValidPathElement(c->m_longName)) {
		proposal[0] = ClimateTreeModelRemote::continentFolderName(c->m_continent);
		proposal[1] = c->m_longName;
	}
	// Without a known country all four texts are empty, which also removes the proposal made for
	// the previous file. The caller refreshes the preview once afterwards.
	for (int i = 0; i < 4; ++i) {
		const QSignalBlocker blocker(boxes[i]);
		boxes[i]->setEditText(proposal[i]);
	}
	// Remembered so that the next file can tell an untouched proposal from the user's own choice.
	m_proposedCategories = proposal;
}


void AddClimateFileWidget::currentIndexChanged(int /*index*/) {
	updateUI();
}


void AddClimateFileWidget::on_pushButtonUpdate_clicked() {
	updateUI();
}

} // namespace AROGUI
