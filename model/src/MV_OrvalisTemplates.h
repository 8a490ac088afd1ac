#ifndef MV_OrvalisTemplatesH
#define MV_OrvalisTemplatesH

namespace MV {

/*! Text templates of the Orvalis project export. Fields are "${Name}"; the export fills
	them, except ${Models}, ${Schedules} and the engine's own directory placeholders.
*/
extern const char * const TEMPLATE_ORVALIS_PROJECT_FILE;
extern const char * const TEMPLATE_CONSTRUCTION_INSTANCE;
extern const char * const TEMPLATE_OUTSIDE_INTERFACE;
extern const char * const TEMPLATE_INSIDE_INTERFACE;
extern const char * const TEMPLATE_EMBEDDED_OBJECT;
extern const char * const TEMPLATE_CONSTANT_ZONE;
/*! Relative SHGC spline of a window (internal to the export). */
extern const char * const TEMPLATE_RELATIVE_SHGC;

} // namespace MV

#endif // MV_OrvalisTemplatesH
