#include "Pavix_ValidatingLineEditUnitManager.h"

#include <ZEP_Unit.h>

#include "Pavix_ValidatingLineEditUnit.h"

namespace Pavix {

ValidatingLineEditUnitManager::ValidatingLineEditUnitManager() :
	QObject(nullptr)
{
}


void ValidatingLineEditUnitManager::registerEdit(ValidatingLineEditUnit * edit) {
	m_edits.insert(edit);
	connect(edit, &ValidatingLineEditUnit::unregister, this, &ValidatingLineEditUnitManager::unregisterEdit);
}


void ValidatingLineEditUnitManager::changeUnit(const ZEP::Unit & unit) {
	try {
		for (ValidatingLineEditUnit * edit : qAsConst(m_edits))
			edit->changeUnit(unit);
	}
	catch (...) {
	}
}


void ValidatingLineEditUnitManager::unregisterEdit(ValidatingLineEditUnit * edit) {
	m_edits.remove(edit);
}

} // namespace Pavix
