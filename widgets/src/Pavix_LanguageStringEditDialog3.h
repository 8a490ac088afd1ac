#ifndef Pavix_LanguageStringEditDialog3H
#define Pavix_LanguageStringEditDialog3H

#include <string>

#include <QDialog>

#include <ZEP_MultiLanguageString.h>

namespace Pavix {

class LanguageStringEditWidget3;

/*! Modal dialog with OK and Cancel around a three-language string editor. */
class LanguageStringEditDialog3 : public QDialog {
	Q_OBJECT
public:
	LanguageStringEditDialog3(const std::string & currentLang, bool showLanguageSelection, QWidget * parent = nullptr);

	void set(const ZEP::MultiLanguageString & str);
	void set3rdLanguage(const std::string & lang);
	const ZEP::MultiLanguageString & string() const;
	void setReadOnly(bool readOnly);

private:
	LanguageStringEditWidget3	*m_widget;
};

} // namespace Pavix

#endif // Pavix_LanguageStringEditDialog3H
