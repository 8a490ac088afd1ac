#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

namespace {

const char * const ORG = "ZEPTest";
const char * const PROGRAM = "Translations Test";

/*! The application, and settings in a directory of their own. */
class TranslationsEnvironment : public testing::Environment {
public:
	void SetUp() override {
		ASSERT_TRUE(m_settingsDir.isValid());
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
		static int argc = 1;
		static char name[] = "resources_test_translations";
		static char * argv[] = {name, nullptr};
		m_app = new QCoreApplication(argc, argv);
		Pavix::Directories::appname = "Morvane";
	}
	void TearDown() override {
		delete m_app;
	}
private:
	QTemporaryDir		m_settingsDir;
	QCoreApplication	*m_app = nullptr;
};

testing::Environment * const testEnv = testing::AddGlobalTestEnvironment(new TranslationsEnvironment);

const QString SOURCE_TS = QStringLiteral(MV_SOURCE_DIR "/resources/translations/Morvane_de.ts");
const QString BUILT_QM = QStringLiteral(MV_BINARY_DIR "/resources/translations/Morvane_de.qm");

struct TsEntry {
	QString context;
	QString source;
	QString comment;
	QString translation;
};

/*! The finished entries of the translation source (single forms; the file has no plurals). */
std::vector<TsEntry> readSource() {
	std::vector<TsEntry> entries;
	QFile f(SOURCE_TS);
	if (!f.open(QIODevice::ReadOnly))
		return entries;
	QXmlStreamReader xml(&f);
	QString context;
	TsEntry e;
	while (!xml.atEnd()) {
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		if (xml.name() == QLatin1String("name"))
			context = xml.readElementText();
		else if (xml.name() == QLatin1String("message"))
			e = TsEntry{context, QString(), QString(), QString()};
		else if (xml.name() == QLatin1String("source"))
			e.source = xml.readElementText();
		else if (xml.name() == QLatin1String("comment"))
			e.comment = xml.readElementText();
		else if (xml.name() == QLatin1String("translation")) {
			const bool finished = xml.attributes().value("type").isEmpty();
			e.translation = xml.readElementText();
			if (finished)
				entries.push_back(e);
		}
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return entries;
}

} // namespace


// The build compiles every finished entry into the .qm file that the program loads.
TEST(Translations, BuiltFileHoldsEveryEntryOfTheSource) {
	QTranslator translator;
	ASSERT_TRUE(QFileInfo::exists(BUILT_QM)) << BUILT_QM.toStdString();
	ASSERT_TRUE(translator.load(BUILT_QM));
	EXPECT_EQ(translator.language(), "de");

	const std::vector<TsEntry> entries = readSource();
	ASSERT_GT(entries.size(), 500u);
	for (const TsEntry & e : entries) {
		const QByteArray context = e.context.toUtf8();
		const QByteArray source = e.source.toUtf8();
		const QByteArray comment = e.comment.toUtf8();
		EXPECT_EQ(translator.translate(context.constData(), source.constData(),
									   e.comment.isEmpty() ? nullptr : comment.constData()), e.translation)
			<< e.context.toStdString() << ": " << e.source.toStdString();
	}
	// a text without an entry falls back to the source text
	EXPECT_TRUE(translator.translate("ButtonBar", "A text nobody wrote").isNull());
}


// Installed by the language handler, German reaches the program's texts (also those of classes
// without meta object and of the shared window editor core) and Qt's own.
TEST(Translations, LanguageHandlerInstallsGermanForProgramAndQt) {
	using Pavix::LanguageHandler;
	LanguageHandler::setup(ORG, PROGRAM, "Morvane");
	ASSERT_EQ(QFileInfo(Pavix::Directories::translationsFilePath("de")).canonicalFilePath().toStdString(),
			  QFileInfo(BUILT_QM).canonicalFilePath().toStdString());
	ASSERT_TRUE(QFile::exists(Pavix::Directories::qtTranslationsFilePath("de")))
		<< "Qt's German translation is missing: install the Debian package qttranslations5-l10n ("
		<< Pavix::Directories::qtTranslationsFilePath("de").toStdString() << ")";

	LanguageHandler::instance().installTranslator("de");
	struct Case {
		const char *	context;
		const char *	source;
		const char *	german;
	};
	const Case cases[] = {
		{"ButtonBar", "Saves current project (Ctrl + S).", "Speichert das aktuelle Projekt (Strg + S)."},
		{"MaterialEditWidget", "Thermal Conductivity [W/mK]:", "Wärmeleitfähigkeit [W/mK]:"},
		{"MaterialEditWidget", "Density [kg/m3]:", "Rohdichte [kg/m3]:"},
		{"ConstructionDBWidget", "Construction Types", "Konstruktionstypen"},
		{"ConstructionType", "Outer wall", "Außenwand"},
		{"RoomConstruction", "Outside wall/roof", "Außenwand/Dach"},
		{"ConstructionSolver", "Construction type has no layers.", "Der Konstruktionstyp hat keine Schichten."},
		{"WindowEditWidget_2", "SHGC [-]", "g-Wert [-]"},
		{"FooterFrame", "<small>Page %1 of %2</small>", "<small>Seite %1 von %2</small>"},
		{"QPlatformTheme", "Cancel", "Abbrechen"},		// Qt's own, from qtbase_de.qm
	};
	for (const Case & c : cases)
		EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.german)) << c.source;
	EXPECT_EQ(QCoreApplication::translate("FooterFrame", "<small>Page %1 of %2</small>").arg(2).arg(5),
			  "<small>Seite 2 von 5</small>");
	EXPECT_EQ(QLocale().language(), QLocale::German);
	EXPECT_EQ(QSettings(ORG, PROGRAM).value("LangID").toString(), "de");

	LanguageHandler::instance().installTranslator("en");
	EXPECT_EQ(QCoreApplication::translate("ButtonBar", "Saves current project (Ctrl + S)."),
			  "Saves current project (Ctrl + S).");
	EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}


// Temperatures carry the degree sign everywhere, in the English texts and in their German
// translations: no "[C]", "in C" or "26C" beside the "°C" of the other pages.
TEST(Translations, TemperaturesAreWrittenInDegreesCelsius) {
	// a number right before "C"; not the placeholders ("26%1C" with the degree sign as %1)
	const QRegularExpression bareCelsius(QStringLiteral("\\[C\\]|\\bin C\\b|(?<!%)(?<!%L)(?<!\\d)\\d+ ?C(?![\\w\\]])"));
	const std::vector<TsEntry> entries = readSource();
	ASSERT_GT(entries.size(), 500u);
	for (const TsEntry & e : entries)
		for (const QString & text : {e.source, e.translation})
			EXPECT_FALSE(bareCelsius.match(text).hasMatch())
				<< e.context.toStdString() << ": " << text.toStdString();
}


// One way of writing a percentage range, one German word for a shading type (the pages' and the
// database's "Sonnenschutz", also in run errors), one for the residence time of the enhanced
// ventilations ("Anwesenheitszeit" on the DIN 4108-2 page and in the report, never the
// "Nutzungszeit" of the occupancy), the DIN term for kelvin hours wherever the results tab, the
// report's options or the limit of the advanced settings speak of a figure in Kh, and messages that are sentences end with a full stop in German.
TEST(Translations, TermsRangesAndSentencesWrittenAlike) {
	const std::vector<TsEntry> entries = readSource();
	ASSERT_GT(entries.size(), 500u);
	for (const TsEntry & e : entries) {
		for (const QString & text : {e.source, e.translation})
			EXPECT_FALSE(text.contains(QLatin1String("0...100"))) << text.toStdString();
		if (e.source.contains(QLatin1String("hading type"), Qt::CaseInsensitive)) {
			EXPECT_FALSE(e.translation.contains(QLatin1String("Verschattung"))) << e.translation.toStdString();
		}
		if (e.source.contains(QLatin1String("residence"), Qt::CaseInsensitive)) {
			EXPECT_TRUE(e.translation.contains(QLatin1String("Anwesenheitszeit"))) << e.translation.toStdString();
			EXPECT_FALSE(e.translation.contains(QLatin1String("Nutzungszeit"))) << e.translation.toStdString();
		}
		if (e.source.contains(QLatin1String("ccupancy")) || e.source.contains(QLatin1String("sage time"))) {
			EXPECT_FALSE(e.translation.contains(QLatin1String("Anwesenheit"))) << e.translation.toStdString();
		}
		if (e.context == QLatin1String("ResultsSummaryTabWidget") && e.source.startsWith(QLatin1String("Overtemperature"))) {
			EXPECT_TRUE(e.translation.startsWith(QString::fromUtf8("\u00dcbertemperaturgradstunden")))
				<< e.translation.toStdString();
		}
		// the report's +2K/+4K rows and the user limit of the advanced settings are in Kh too
		for (const char * kh : {"Overtemperature hours (+ 2K)", "Overtemperature hours (+ 4K)",
								"Temperature limit for overtemperature hours in user mode"})
			if (e.source == QLatin1String(kh)) {
				EXPECT_TRUE(e.translation.contains(QString::fromUtf8("\u00dcbertemperaturgradstunden")))
					<< e.translation.toStdString();
			}
	}
	struct Case { const char * context; const char * source; };
	const Case sentences[] = {
		{"AROGUI::AddClimateDataDialog", "Climate data written to user database"},
		{"AROGUI::AddClimateDataDialog", "Cannot write climate data to user database"},
		{"ReportFrameVentilation", "The windows are opened only while the room air is warmer than the outside air."},
		{"ReportFrameInnerLoadsHeating", "Persons and equipment together, the mean of those days of the year by the schedules."},
		{"ReportFrameStructuralShading", "Structural shading is not considered"},
	};
	for (const Case & c : sentences) {
		bool found = false;
		for (const TsEntry & e : entries)
			if (e.context == QLatin1String(c.context) && e.source == QLatin1String(c.source)) {
				found = true;
				EXPECT_TRUE(e.translation.endsWith(QLatin1Char('.'))) << e.translation.toStdString();
			}
		EXPECT_TRUE(found) << c.source;
	}
}
