/*
 * Fills a combo box from an embedded text table at construction and selects entries by code or
 * name, adding names the table lacks.
 */
#include "Pavix_ComboBoxCountries.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace Pavix {

ComboBoxCountries::ComboBoxCountries(QWidget * parent) :
	QComboBox(parent)
{
	QFile f(":/text/countries.txt");
	if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
		setEditable(false);
		return;
	}
	QTextStream strm(&f);
	QStringList lines;
	while (!strm.atEnd()) {
		QString line = strm.readLine();
		// Reading ends at the first blank line, so rows after it are not loaded.
		if (line.isEmpty())
			break;
		lines << line;
	}
	addItem(QString(), tr("None"));
	for (const QString & line : lines) {
		QStringList parts = line.split('|', Qt::KeepEmptyParts);
		// the table is embedded; a malformed line is skipped
		if (parts.size() != 2)
			continue;
		addItem(parts[1], parts[0]);
	}
	setEditable(false);
}


QString ComboBoxCountries::countryName() const {
	return currentText();
}


QString ComboBoxCountries::countryShort() const {
	return currentData(Qt::UserRole).toString();
}


void ComboBoxCountries::setCountry(const QString & country, bool isName) {
	if (!isName) {
		// Codes are compared in upper case, so "de" finds "DE". The fallback goes through the name
		// branch, which also appends Germany if the list lacks it.
		int idx = findData(country.toUpper(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (idx >= 0)
			setCurrentIndex(idx);
		else
			setCountry("Germany", true);
		return;
	}
	int idx = findText(country, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (idx < 0) {
		addItem(country);
		idx = count() - 1;
	}
	setCurrentIndex(idx);
}

} // namespace Pavix
