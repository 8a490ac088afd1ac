/*
 * Checks two combo boxes by the entries they hold and the one they select. The country box takes a
 * code or a name and gives both back, while the size box maps a requested point size to a listed
 * one. Steps within a test build on the box left by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

#include <Pavix_ComboBoxCountries.h>
#include <Pavix_ComboBoxFontSize.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

} // namespace


TEST(ComboBoxCountries, ListAndSelection) {
	Pavix::ComboBoxCountries cb;
	EXPECT_FALSE(cb.isEditable());
	ASSERT_GT(cb.count(), 240);
	const int n = cb.count();
	EXPECT_TRUE(cb.itemText(0).isEmpty());
	EXPECT_EQ(cb.countryShort(), QString("None"));
	EXPECT_TRUE(cb.countryName().isEmpty());
	for (int i = 1; i < n; ++i)
		ASSERT_EQ(cb.itemData(i).toString().size(), 2) << cb.itemText(i).toStdString();

	struct Case { const char * country; bool isName; const char * name; const char * code; };
	const Case cases[] = {
		{"de", false, "Germany", "DE"},
		{"FR", false, "France", "FR"},
		{"XX", false, "Germany", "DE"},
		{"Japan", true, "Japan", "JP"},
	};
	// The unknown code XX follows France, so the expected Germany proves a fallback and not a
	// selection left unchanged.
	for (const Case & c : cases) {
		cb.setCountry(c.country, c.isName);
		EXPECT_EQ(cb.countryName(), QString(c.name)) << c.country;
		EXPECT_EQ(cb.countryShort(), QString(c.code)) << c.country;
	}
	EXPECT_EQ(cb.count(), n);

	// names are case-sensitive: an unknown one is appended without code
	cb.setCountry("germany", true);
	EXPECT_EQ(cb.count(), n + 1);
	EXPECT_EQ(cb.currentIndex(), n);
	EXPECT_TRUE(cb.countryShort().isEmpty());
	// The second call finds the entry appended by the first and must not add another.
	cb.setCountry("germany", true);
	EXPECT_EQ(cb.count(), n + 1);
}


TEST(ComboBoxFontSize, Selection) {
	Pavix::ComboBoxFontSize cb;
	const QList<int> sizes = {8, 9, 10, 12, 14};
	cb.setSizes(sizes, 10);
	EXPECT_EQ(cb.count(), 5);
	EXPECT_EQ(cb.itemText(3), QString("12"));
	EXPECT_EQ(cb.currentFontSize(), 10);
	cb.setFontSize(11);
	EXPECT_EQ(cb.currentFontSize(), 12);
	// Above the largest listed size setFontSize takes the last entry, whereas setSizes with 20
	// selects nothing.
	cb.setFontSize(72);
	EXPECT_EQ(cb.currentIndex(), 4);
	cb.setSizes(sizes, 20);
	EXPECT_EQ(cb.currentIndex(), -1);
	EXPECT_EQ(cb.currentFontSize(), 0);
	// a size between the listed ones selects the next larger one, without repeating it
	cb.setSizes(sizes, 11);
	EXPECT_EQ(cb.count(), 5);
	EXPECT_EQ(cb.currentFontSize(), 12);
	cb.setSizes(QList<int>(), 10);
	cb.setFontSize(10);
	EXPECT_EQ(cb.currentIndex(), -1);

	// with the real font database
	QFont f = QApplication::font();
	QList<int> real = QFontDatabase().pointSizes(f.family());
	if (!real.isEmpty()) {
		f.setPointSize(real.first());
		// setFont here fills in the sizes of f; the box's own font must not change.
		const QFont widgetFont = cb.font();
		cb.setFont(f);
		EXPECT_EQ(cb.count(), real.size());
		EXPECT_EQ(cb.currentFontSize(), real.first());
		EXPECT_EQ(cb.font(), widgetFont);
	}
}
