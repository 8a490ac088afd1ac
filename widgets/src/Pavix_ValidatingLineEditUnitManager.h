#ifndef Pavix_ValidatingLineEditUnitManagerH
#define Pavix_ValidatingLineEditUnitManagerH

#include <QObject>
#include <QSet>

namespace ZEP {
	class Unit;
}

namespace Pavix {

class ValidatingLineEditUnit;

/*! Keeps a group of unit edits in one unit. Does not own the edits; destroyed
	edits leave the group by themselves.
*/
class ValidatingLineEditUnitManager : public QObject {
	Q_OBJECT
public:
	ValidatingLineEditUnitManager();

	void registerEdit(ValidatingLineEditUnit * edit);

	/*! Switches every registered edit to unit. The first edit that cannot take the
		unit ends the walk silently; edits visited before keep the new unit. */
	void changeUnit(const ZEP::Unit & unit);

public slots:
	void unregisterEdit(ValidatingLineEditUnit * edit);

private:
	QSet<ValidatingLineEditUnit*>	m_edits;
};

} // namespace Pavix

#endif // Pavix_ValidatingLineEditUnitManagerH
