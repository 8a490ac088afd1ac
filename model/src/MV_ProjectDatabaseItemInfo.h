#ifndef MV_ProjectDatabaseItemInfoH
#define MV_ProjectDatabaseItemInfoH

#include <QString>

namespace MV {

/*! One project item of the database, as listed for the user before it is copied
	into the user database. */
class ProjectDatabaseItemInfo {
public:
	/*! Kind of the item. */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum ItemType : int {
		IT_Material			= 0,
		IT_ConstructionType	= 1,
		IT_WindowType		= 2,
		IT_ShadingType		= 3
	};

	ProjectDatabaseItemInfo() = default;
	ProjectDatabaseItemInfo(ItemType type, unsigned int id, const QString & name) :
		m_type(type), m_id(id), m_name(name)
	{}

	/*! Values outside the enumeration are ignored by the database. */
	ItemType		m_type = IT_Material;
	unsigned int	m_id = 0;
	/*! Display name at the time of listing. */
	QString			m_name;
	/*! A user item until another program window deleted it while the project used it:
		copied back into the user items only when the user picks it. */
	bool			m_deletedElsewhere = false;
};

} // namespace MV

#endif // MV_ProjectDatabaseItemInfoH
