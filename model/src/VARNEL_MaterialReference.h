#ifndef VARNEL_MaterialReferenceH
#define VARNEL_MaterialReferenceH

#include <string>
#include <vector>

#include <ZEP_Color.h>
#include <ZEP_Path.h>

class TiXmlElement;

namespace VARNEL_LIGHT {

/*! A material as a Varnel project refers to it: ID name, material file, colour and hatching. */
class MaterialReference {
public:
	MaterialReference();

	/*! Reads name, colour, hatch code and file path from the element. */
	void readXML(const TiXmlElement * element);
	/*! Appends a "MaterialReference" child; nothing for a reference without file. */
	void writeXML(TiXmlElement * parent) const;

	/*! ID name by which assignments refer to the material (UTF-8). */
	std::string		m_name;
	/*! Material file; may begin with a placeholder such as ${Materials}. */
	ZEP::Path		m_filename;
	/*! Display colour; all components 1 by default. */
	ZEP::Color		m_color;
	/*! Hatching pattern; 0 = none. */
	unsigned int	m_hatchCode;
};

} // namespace VARNEL_LIGHT

namespace ZEP {

/*! Reads one material reference from first and from every following sibling element. */
void read_range_XML(const TiXmlElement * first, std::vector<VARNEL_LIGHT::MaterialReference> & references);

} // namespace ZEP

#endif // VARNEL_MaterialReferenceH
