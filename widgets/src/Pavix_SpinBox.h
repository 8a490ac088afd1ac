#ifndef Pavix_SpinBoxH
#define Pavix_SpinBoxH

#include <QSpinBox>

namespace Pavix {

/*! A QSpinBox for whole numbers that reads typed text in the interface locale without
	group separators (Locale). QSpinBox drops the group separator and ignores a typed
	decimal separator, so in German "1.5" and "1,5" both became 15. Here a text with a
	decimal or group separator is refused with its reason; the value changes when the
	edit ends (no keyboard tracking), and a refused text leaves the value from before.
*/
class SpinBox : public QSpinBox {
	Q_OBJECT
public:
	explicit SpinBox(QWidget * parent = nullptr);

	QValidator::State validate(QString & input, int & pos) const override;
	int valueFromText(const QString & text) const override;
	QString textFromValue(int value) const override;
	/*! Called when an edit ends with a text that is no acceptable number: the text stays,
		so that the box returns to its value, and a refused number-like text gets its
		reason shown. */
	void fixup(QString & input) const override;

	/*! Why a typed text that looks like a number is no whole number (it holds a decimal
		or group separator, of the interface locale or of the C locale); empty for every
		other text. */
	static QString refusalReason(const QString & text);
};

} // namespace Pavix

#endif // Pavix_SpinBoxH
