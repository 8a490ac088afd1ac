#ifndef MV_FMU2ModelDescriptionH
#define MV_FMU2ModelDescriptionH

#include <string>

#include <ZEP_Path.h>

namespace MV {

class MorvaneModel;

/*! The GUID of every model description; the FMU library accepts only this one. */
extern const char * const FMU2_GUID;
/*! Name of the project file in the package's resources, where the FMU library reads it. */
extern const char * const FMU2_PROJECT_FILE;
/*! Value references of the state k and its derivative: these plus k. */
const unsigned int FMU2_STATE_REFERENCE = 10000;
const unsigned int FMU2_DERIVATIVE_REFERENCE = 20000;

/*! Writes the model description of the room model's FMU. */
class FMU2ModelDescription {
public:
	/*! model is not owned; its state count is written (0 before init), and the description
		names the room model of its room as it is now ("standard" without a model). */
	explicit FMU2ModelDescription(MorvaneModel * model);

	/*! Writes the complete description into file. Of the interface flags only the bits
		16 (moisture outputs) and 32 (moisture outputs and the liquid water input) matter.
		Returns false when the file could not be written completely, with the errno of the
		failing call in errorNumber (when given); an earlier file then stays as it was. */
	bool write(const ZEP::Path & file, int interfaceFlags, int * errorNumber = nullptr) const;

	/*! The complete description as write() puts it into its file. */
	std::string text(int interfaceFlags) const;

	/*! Text of the description attribute: "thermal and hygric room model (standard room
		model)", or "(detailed room model)". */
	std::string			m_description;
	/*! Start value of the parameter "ResultsRootDir"; written without its extension. */
	ZEP::Path			m_resultsRootDir;
	MorvaneModel *		m_model;
};

} // namespace MV

#endif // MV_FMU2ModelDescriptionH
