/*
 * Exports a meshed wall as Modelica source by filling the ${...} placeholders of a text template.
 * The state that init(), mesh() and decompose() leave in the solver is read and not changed, so
 * these must have run before. Scalars are replaced one by one and per-element values as
 * comma-separated lists; the boundary condition on the outer side is then chosen by the
 * construction type. Refused calls and failed writes are logged and returned as false.
 */
#include "MV_ConstructionSolver.h"

#include <cstring>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_StringUtils.h>

#include "MV_Material.h"
#include "MV_ModelicaTemplates.h"
#include "MV_RoomConstruction.h"

namespace MV {

namespace {

/*! One value per element from the outside surface, "," separated. */
template <typename F>
std::string elementList(const std::vector<Element> & elements, F value) {
	// The list has no brackets of its own, and one element gives a single number without a comma.
	// Its order is that of m_elements, so the lists for density, conductivity, heat capacity and
	// width match index by index.
	std::string list;
	for (std::size_t i = 0; i < elements.size(); ++i) {
		if (i > 0)
			list += ",";
		list += ZEP::shortest_exact_string(value(elements[i]));
	}
	return list;
}

} // namespace


bool ConstructionSolver::export2Modelica(int wallNumber, const std::string & filePath,
										 const std::string & packageName, int * errorNumber) const
{
	const char * const FUNC_ID = "[ConstructionSolver::export2Modelica]";
	using ZEP::replace_string;
	using ZEP::val2string;

	// Reset before the checks, so that a call refused below reports 0 and not a value left over
	// from the caller.
	if (errorNumber != nullptr)
		*errorNumber = 0;
	bool ok = true;
	// ${N} is written from m_n while the lists are built from m_elements, so both counts must
	// agree or the model would declare arrays of the wrong length. m_T[0] needs at least one
	// element.
	if (m_construction == nullptr || m_n == 0 || m_elements.size() != m_n || m_T.size() != m_n) {
		ZEP::ZEP_Message(ZEP::FormatString("Wall #%1 is not initialised, cannot write '%2'.")
						 .arg(wallNumber).arg(filePath), ZEP::MT_ERROR, FUNC_ID, -1);
		ok = false;
	}
	else if (!isModelicaIdentifier(packageName)) {
		// The name goes into the model text as it is, so it is checked before anything is written.
		ZEP::ZEP_Message(ZEP::FormatString("Invalid Modelica package name '%1', cannot write '%2'.")
						 .arg(packageName).arg(filePath), ZEP::MT_ERROR, FUNC_ID, -1);
		ok = false;
	}
	else {
		const RoomConstruction & c = *m_construction;
		std::string text = MODELICA_TEMPLATE_WALL;
		text = replace_string(text, "${NR}", val2string(wallNumber));
		text = replace_string(text, "${N}", val2string(m_n));
		text = replace_string(text, "${T0}", ZEP::shortest_exact_string(m_T[0]));
		text = replace_string(text, "${RHO}", elementList(m_elements, [](const Element & e) { return e.material->m_rho; }));
		text = replace_string(text, "${LAMBDA}", elementList(m_elements, [](const Element & e) { return e.material->m_lambda; }));
		text = replace_string(text, "${CP}", elementList(m_elements, [](const Element & e) { return e.material->m_cT; }));
		text = replace_string(text, "${DX}", elementList(m_elements, [](const Element & e) { return e.dx; }));
		// The model takes coefficients where the construction holds resistances: 0.04 m2K/W
		// becomes 25 W/m2K.
		text = replace_string(text, "${ALPHA_L}", ZEP::shortest_exact_string(1 / c.m_Rse));
		text = replace_string(text, "${ALPHA_R}", ZEP::shortest_exact_string(1 / c.m_Rsi));
		text = replace_string(text, "${AREA}", ZEP::shortest_exact_string(c.m_area));
		text = replace_string(text, "${PACKAGE_NAME}", packageName);
		text = replace_string(text, "${W_EX_RIGHT}", ZEP::shortest_exact_string(m_roomSurfaceFactor));
		text = replace_string(text, "${W_EX_LEFT}", ZEP::shortest_exact_string(m_outsideSurfaceFactor));
		switch (c.m_type) {
			case RoomConstruction::OUTSIDE :
				text = replace_string(text, "${BC_LEFT}",
					"  q[1] = alpha_left * (T_left - TsurfaceLeft) \"Left heat conduction boundary condition\";\n");
				text = replace_string(text, "${BC_LEFT_DECLARATION}", "");
				break;
			// Both surfaces exchange heat with the same room here, so the left side uses the room
			// port's temperature too.
			case RoomConstruction::INSIDE :
				text = replace_string(text, "${BC_LEFT}",
					"  q[1] = alpha_left * (HeatPortRoom.T - TsurfaceLeft) \"Left heat conduction boundary condition, inside (to same room)\";\n");
				text = replace_string(text, "${BC_LEFT_DECLARATION}", "");
				break;
			case RoomConstruction::FIXED_TEMPERATURE :
				text = replace_string(text, "${BC_LEFT}",
					"  q[1] = alpha_left * (T_zone - TsurfaceLeft) \"Left heat conduction boundary condition, to fixed zone\";\n");
				// This replacement itself brings in the placeholder ${T_ZONE}, so the temperature
				// can be filled in only after it.
				text = replace_string(text, "${BC_LEFT_DECLARATION}",
					"  parameter Modelica.SIunits.Temperature T_zone = ${T_ZONE} \"Adjacent zone temperature\";\n");
				text = replace_string(text, "${T_ZONE}", ZEP::shortest_exact_string(c.m_adjacentTemperature));
				break;
		}
		text += "\n";
		int error = 0;
		if (!ZEP::write_string_to_file(filePath, text, &error)) {
			ZEP::ZEP_Message(ZEP::FormatString("Could not write wall model file '%1': %2.").arg(filePath)
							 .arg(std::strerror(error)), ZEP::MT_ERROR, FUNC_ID, -1);
			if (errorNumber != nullptr)
				*errorNumber = error;
			ok = false;
		}
	}
	ZEP::ZEP_Message(ZEP::FormatString("Writing wall model 'Wall%1.mo'\n").arg(wallNumber), ZEP::MT_PROGRESS, FUNC_ID, 1);
	return ok;
}

} // namespace MV
