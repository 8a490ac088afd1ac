#ifndef Pavix_ComboBoxCountriesH
#define Pavix_ComboBoxCountriesH

#include <QComboBox>

namespace Pavix {

/*! Combo box of the countries of the world (names shown, two-letter codes as item data). */
class ComboBoxCountries : public QComboBox {
	Q_OBJECT
public:
	explicit ComboBoxCountries(QWidget * parent = nullptr);

	QString countryName() const;
	/*! Country code, the translated "None" for the empty first item. */
	QString countryShort() const;
	/*! Selects by code (isName false; unknown codes select Germany) or by name (unknown names are appended). */
	void setCountry(const QString & country, bool isName);
};

} // namespace Pavix

#endif // Pavix_ComboBoxCountriesH
