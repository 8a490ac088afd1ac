#ifndef Pavix_SpinBoxTextH
#define Pavix_SpinBoxTextH

#include <QString>
#include <QValidator>

namespace Pavix {

/*! What SpinBox and DoubleSpinBox share in reading typed text: both refuse a number-like
	text that the locale does not read, instead of reading it with group separators. */
namespace SpinBoxText {

/*! input without the box's prefix and suffix, trimmed. */
template <typename Box>
QString numberPart(const Box & box, const QString & input) {
	QString t = input;
	if (!box.prefix().isEmpty() && t.startsWith(box.prefix()))
		t.remove(0, box.prefix().size());
	if (!box.suffix().isEmpty() && t.endsWith(box.suffix()))
		t.chop(box.suffix().size());
	return t.trimmed();
}

/*! The validator state of a typed text: ok and v are the box's own reading, reason why a
	number-like text is refused (empty otherwise), base the base class's validate(). */
template <typename Box, typename T, typename Base>
QValidator::State validate(const Box & box, bool ok, T v, const QString & reason, Base base) {
	if (ok) {
		if (v >= box.minimum() && v <= box.maximum())
			return QValidator::Acceptable;
		// further digits only take the number further out, as in the Qt boxes
		if ((v > box.maximum() && box.maximum() >= 0) || (v < box.minimum() && box.minimum() <= 0))
			return QValidator::Invalid;
		return QValidator::Intermediate;
	}
	// kept as typed, so that the edit can end with the reason instead of another number
	if (!reason.isEmpty())
		return QValidator::Intermediate;
	// the base class knows the partial texts ("-", "1,") and refuses other keys; what it
	// would accept beyond that it reads with group separators
	const QValidator::State s = base();
	return s == QValidator::Acceptable ? QValidator::Intermediate : s;
}

} // namespace SpinBoxText

} // namespace Pavix

#endif // Pavix_SpinBoxTextH
