#ifndef MV_ModelicaTemplatesH
#define MV_ModelicaTemplatesH

#include <cstddef>
#include <string>

namespace MV {

class Room;

/*! Text templates of the Modelica package export. Fields are "${NAME}"; the export
	replaces every occurrence of each field.
*/
extern const char * const MODELICA_TEMPLATE_CLIMATE;
extern const char * const MODELICA_TEMPLATE_ROOM;
extern const char * const MODELICA_TEMPLATE_TOP;
extern const char * const MODELICA_TEMPLATE_SCHEDULES;
extern const char * const MODELICA_TEMPLATE_PACKAGE;
extern const char * const MODELICA_TEMPLATE_WALL;

/*! True for a plain Modelica identifier (letter or '_', then letters, digits or '_')
	that is not a keyword of the language: the rule for the name of an exported package. */
bool isModelicaIdentifier(const std::string & name);

/*! A Modelica identifier made from the UTF-8 text name (a project's file name, say):
	ä, ö, ü become ae, oe, ue (capitals Ae, Oe, Ue), ß becomes ss, every other character
	but ASCII letters, digits and '_' becomes '_'; a result that is empty or starts with a
	digit gets a leading '_', a keyword a trailing one. The identifier names the package's
	folder: it has at most maxLength characters (one byte each), cut at its end (empty for a
	maxLength of 0). */
std::string modelicaIdentifierFrom(const std::string & name, std::size_t maxLength = 255);

/*! Why the package cannot express room, in the interface language (UTF-8); empty when it can.
	The package holds the standard room model only. */
std::string modelicaExportRefusal(const Room & room);

/*! Text escaped for use inside a Modelica string literal (backslash and double quote). */
std::string modelicaStringEscaped(const std::string & text);

} // namespace MV

#endif // MV_ModelicaTemplatesH
