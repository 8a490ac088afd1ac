#ifndef VARNEL_ConstructionTypeH
#define VARNEL_ConstructionTypeH

#include <map>
#include <set>
#include <string>
#include <vector>

#include <ZEP_Parameter.h>
#include <ZEP_Path.h>

#include "VARNEL_MaterialReference.h"

namespace VARNEL_LIGHT {

/*! A one-dimensional Varnel construction project: material layers with widths and
	material references, directory placeholders, a comment and a display name.
*/
class ConstructionType {
public:
	/*! One material layer. */
	class MaterialLayer {
	public:
		MaterialLayer() : m_width("width", 0.1, "m") {}

		/*! Thickness; value in m, the unit is the display unit. */
		ZEP::Parameter		m_width;
		MaterialReference	m_materialReference;
	};

	unsigned int id() const { return m_id; }
	void setId(unsigned int id) { m_id = id; }
	const std::string & filename() const { return m_filename; }
	void setFilename(const std::string & filename) { m_filename = filename; }
	const std::string & displayName() const { return m_displayName; }
	void setDisplayName(const std::string & displayName) { m_displayName = displayName; }

	/*! True when a layer refers to a material by exactly this name. */
	bool containsMaterialReference(const std::string & name) const;
	/*! Adds the material file of every layer with placeholders replaced; replacement
		errors are thrown. */
	void materialFiles(std::set<ZEP::Path> & files) const;
	/*! Sets [reference name] = stored file path for every layer (later layers win). */
	void materialReferences(std::map<std::string, ZEP::Path> & refs) const;

	/*! Writes the project file (through a temporary file); throws ZEP::Exception when
		the file cannot be written, with the errno of the failing call in errorNumber (when
		given). */
	void writeXML(const std::string & fileName, int * errorNumber = nullptr) const;
	/*! Reads a project file into a freshly constructed object; throws ZEP::Exception. */
	void readXML(const std::string & fileName);

	unsigned int					m_id = 0;
	std::string						m_filename;
	std::string						m_comment;
	std::string						m_displayName;
	/*! Placeholder name -> directory. */
	std::map<std::string, ZEP::Path>	m_placeholders;
	std::vector<MaterialLayer>		m_materialLayers;
};

} // namespace VARNEL_LIGHT

#endif // VARNEL_ConstructionTypeH
