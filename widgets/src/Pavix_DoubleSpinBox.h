#ifndef Pavix_DoubleSpinBoxH
#define Pavix_DoubleSpinBoxH

#include <QDoubleSpinBox>

namespace Pavix {

/*! A QDoubleSpinBox that reads typed text as the number fields do
	(Locale::toDoubleWithFallback). QDoubleSpinBox itself drops the group separator,
	so in German "1.5" became 15. The value changes when the edit ends (no keyboard
	tracking); a refused text leaves the value from before the edit.
*/
class DoubleSpinBox : public QDoubleSpinBox {
	Q_OBJECT
public:
	explicit DoubleSpinBox(QWidget * parent = nullptr);

	QValidator::State validate(QString & input, int & pos) const override;
	double valueFromText(const QString & text) const override;
	/*! Called when an edit ends with a text that is no acceptable number: the text stays,
		so that the box returns to its value, and a refused number-like text gets its
		reason shown. */
	void fixup(QString & input) const override;
};

} // namespace Pavix

#endif // Pavix_DoubleSpinBoxH
