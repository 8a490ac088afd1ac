/*
 * Works out what share of the radiation gets past a window's movable shading and stores the
 * settings as XML. The shading type supplies the factor z for a device in use; the control mode
 * then decides whether z applies in full, in part by the schedule, or depending on the irradiance.
 * The structural shadings are merely kept, written and read here and do not enter
 * unshadedWindowPercentage(). Writing pairs them by index with the room constructions passed in,
 * while reading appends them in file order.
 */
#include "MV_ShadingControlModel.h"

#include <algorithm>

#include <ZEP_messages.h>

#include "MV_RoomConstruction.h"
#include "MV_ShadingType.h"
#include "MV_UsageModelHelpers.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// The order must follow ModelType, because the type number selects the text. A new enumerator
// needs its keyword at the same position, otherwise its entry is a null pointer.
const char * const MODEL_TYPE_KEYWORDS[ShadingControlModel::NUM_MODEL_TYPES] =
	{ "CONSTANT", "SCHEDULED", "INTENSITY_CONTROLLED" };

const char * const FUNC_ID_READ = "[ShadingControlModel::readXML]";

} // namespace


ShadingControlModel::ShadingControlModel() :
	m_modelType(CONSTANT),
	m_maxRadiationIntensityHorizontal(250),
	m_maxRadiationIntensityWest(250),
	m_maxRadiationIntensityNorth(250),
	m_maxRadiationIntensitySouth(250),
	m_maxRadiationIntensityEast(250)
{
	// This name doubles as the XML tag: writeXML() has the schedule write itself under m_name, and
	// readXML() looks for the same text. Changing one without the other loses the schedule on
	// reading.
	m_shadingDegreeSchedule.m_name = "ScheduleShadingDegree";
	m_shadingDegreeSchedule.m_type = Schedule::CONSTANT;
	// Full shading effect: SCHEDULED then gives 1 - (1 - z) * 1 = z, the same as CONSTANT.
	m_shadingDegreeSchedule.m_constantValue = 1;
	fillWorkingHourProfiles(m_shadingDegreeSchedule, 8, 18, 1, 0);
}


const char * ShadingControlModel::modelTypeKeyword(int type) {
	return keywordOfType(MODEL_TYPE_KEYWORDS, type);
}


double ShadingControlModel::unshadedWindowPercentage(const ShadingType * shadingType, unsigned int hour, double t,
													 double irradiance, double orientation, double inclination) const
{
	// The shading type is dereferenced for every control mode, so it must not be null even where z
	// is not used in the end.
	Q_ASSERT(shadingType != nullptr);
	const double z = shadingType->m_shadingFactor;
	switch (m_modelType) {
		case CONSTANT:
			return z;
		case SCHEDULED:
			// Blends between open (degree 0 gives 1) and fully in use (degree 1 gives z). With z =
			// 0.3 and degree 0.5 the result is 1 - 0.7 * 0.5 = 0.65.
			return 1 - (1 - z) * m_shadingDegreeSchedule.value(hour, t);
		case INTENSITY_CONTROLLED: {
			double limit;
			// Flat windows, tilted by less than 45 degrees, share one limit whatever their
			// orientation.
			if (inclination < 45)
				limit = m_maxRadiationIntensityHorizontal;
			else {
				// Adding 360 maps negative azimuths to their positive equivalent: -90 becomes 270
				// and takes the west limit. North-facing values such as 10 become 370 and reach
				// the last branch.
				double o = orientation;
				if (o < 45)
					o += 360;
				if (o >= 45 && o < 135)
					limit = m_maxRadiationIntensityEast;
				else if (o >= 135 && o < 225)
					limit = m_maxRadiationIntensitySouth;
				else if (o >= 225 && o < 315)
					limit = m_maxRadiationIntensityWest;
				else
					limit = m_maxRadiationIntensityNorth;
			}
			// The limit itself still counts as open; the device is used strictly above it. The
			// decision depends on the current irradiance alone, with no memory of the previous
			// state.
			return irradiance > limit ? z : 1;
		}
		// m_modelType is a plain int, so a value outside the enumeration is possible and counts as
		// unshaded.
		default:
			return 1;
	}
}


void ShadingControlModel::writeXML(QXmlStreamWriter & writer, const std::vector<RoomConstruction> & constructions) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writeModelStartElement(writer, "ShadingControlModel", m_name, modelTypeKeyword(m_modelType));
	writeDoubleElement(writer, "MaxRadiationIntensityHorizontal", m_maxRadiationIntensityHorizontal);
	writeDoubleElement(writer, "MaxRadiationIntensityWest", m_maxRadiationIntensityWest);
	writeDoubleElement(writer, "MaxRadiationIntensitySouth", m_maxRadiationIntensitySouth);
	writeDoubleElement(writer, "MaxRadiationIntensityNorth", m_maxRadiationIntensityNorth);
	writeDoubleElement(writer, "MaxRadiationIntensityEast", m_maxRadiationIntensityEast);
	// one entry for each construction the room writes; without any, no list, as the reopened project has none
	const std::size_t n = std::min(m_structuralShading.size(), constructions.size());
	// A start element cannot be taken back from the stream, so this pass finds out first whether
	// the list will have an entry.
	bool anyWritten = false;
	for (std::size_t i = 0; i < n; ++i)
		anyWritten = anyWritten || constructions[i].m_constructionId != 0;
	if (anyWritten) {
		writer.writeStartElement("StructuralShadings");
		for (std::size_t i = 0; i < n; ++i) {
			if (constructions[i].m_constructionId != 0)
				m_structuralShading[i].writeXML(writer);
		}
		writer.writeEndElement();
	}
	writer.writeTextElement("StructuralShadingDescription", m_structuralShadingDescription);
	m_shadingDegreeSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void ShadingControlModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readModelAttributes(reader, MODEL_TYPE_KEYWORDS, m_name, m_modelType);
	// Elements may come in any order, and one that is missing leaves its member unchanged.
	// Returning false reports the tag as unknown to the helper.
	readModelChildElements(reader, "ShadingControlModel", FUNC_ID_READ, [this, &reader](const QStringRef & tag) {
		if (tag == QLatin1String("ScheduleShadingDegree"))
			m_shadingDegreeSchedule.readXML(reader);
		else if (tag == QLatin1String("MaxRadiationIntensityHorizontal"))
			m_maxRadiationIntensityHorizontal = readDoubleElement(reader);
		else if (tag == QLatin1String("MaxRadiationIntensityWest"))
			m_maxRadiationIntensityWest = readDoubleElement(reader);
		else if (tag == QLatin1String("MaxRadiationIntensitySouth"))
			m_maxRadiationIntensitySouth = readDoubleElement(reader);
		else if (tag == QLatin1String("MaxRadiationIntensityNorth"))
			m_maxRadiationIntensityNorth = readDoubleElement(reader);
		else if (tag == QLatin1String("MaxRadiationIntensityEast"))
			m_maxRadiationIntensityEast = readDoubleElement(reader);
		else if (tag == QLatin1String("StructuralShadings"))
			readStructuralShadings(reader);
		else if (tag == QLatin1String("StructuralShadingDescription"))
			m_structuralShadingDescription = readTextElement(reader);
		else
			return false;
		return true;
	});
}


void ShadingControlModel::readStructuralShadings(QXmlStreamReader & reader) {
	// the list ends at the first end tag; unknown entries count as unknown in the model's tag
	readChildElements(reader, nullptr, "ShadingControlModel", FUNC_ID_READ, [this, &reader](const QStringRef & tag) {
		if (tag != QLatin1String("StructuralShading"))
			return false;
		StructuralShading s;
		s.readXML(reader);
		// A broken entry is reported and dropped. The result is still true because the tag itself
		// was known.
		if (reader.hasError()) {
			ZEP::ZEP_Message("Invalid data in StructuralShading tag.", ZEP::MT_WARNING, FUNC_ID_READ, 1);
			return true;
		}
		m_structuralShading.push_back(s);
		return true;
	});
}

} // namespace MV
