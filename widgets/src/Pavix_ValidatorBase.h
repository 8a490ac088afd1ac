#ifndef Pavix_ValidatorBaseH
#define Pavix_ValidatorBaseH

#include <QObject>
#include <QString>

namespace Pavix {

/*! Replaces the range test of a number input. */
class ValidatorBase : public QObject {
	Q_OBJECT
public:
	explicit ValidatorBase(QObject * parent = nullptr) : QObject(parent) {}
	~ValidatorBase() override;

	/*! Whether the number is acceptable. */
	virtual bool isValid(double value) = 0;
	/*! Tool tip of the input while invalid; empty: the input shows its own. */
	virtual QString toolTip() = 0;
};

} // namespace Pavix

#endif // Pavix_ValidatorBaseH
