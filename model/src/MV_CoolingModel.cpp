/*
 * Models ideal room cooling with optional dehumidification under a shared power limit, and reads
 * and writes its settings as XML. computeLoads() serves the latent load first and gives sensible
 * cooling the power that is left; cooling and vapour removal are negative, the latent load is
 * positive. adjustSlope() steepens the controller through m_slopeIdealCooling, which later
 * computeLoads() calls then use. Setpoint schedules are in C and %, while the calculations and the
 * power curve use K and W.
 */
#include "MV_CoolingModel.h"

#include <algorithm>

#include <QCoreApplication>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>
#include <ZEP_messages.h>

#include "MV_UsageModelHelpers.h"
#include "MV_VaporPressure.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// Indexed by the model type, so the order must follow the enumerators. The same table serves
// writing and reading.
const char * const MODEL_TYPE_KEYWORDS[CoolingModel::NUM_MODEL_TYPES] = { "NONE", "SIMPLE" };

/*! Fixed air flow [m3/s] through which the ideal dehumidifier works. */
const double DEHUMIDIFICATION_AIR_FLOW = 10;

/*! A message of the project reader in the interface language: the box that refuses the file shows it. */
ZEP::FormatString readerText(const char * text) {
	// The context "CoolingModel" must match the one in the QT_TRANSLATE_NOOP marks below, or the
	// lookup finds no translation and returns the source text.
	return ZEP::FormatString(QCoreApplication::translate("CoolingModel", text).toStdString());
}

} // namespace


CoolingModel::CoolingModel() :
	m_modelType(NONE),
	m_maxPower(1200),
	m_slopeIdealCooling(5000)
{
	initCoolingSetpointSchedules(m_setpointSchedule, m_humiditySetpointSchedule);
}


const char * CoolingModel::modelTypeKeyword(int type) {
	return keywordOfType(MODEL_TYPE_KEYWORDS, type);
}


void CoolingModel::computeLoads(bool moistureBalance, unsigned int hour, double t, double roomTemperature,
								double roomVaporDensity, double & sensibleLoad, double & vaporFlux,
								double & vaporEnthalpyFlux, double & latentLoad) const
{
	// Set first so that the early return for a model without cooling leaves defined zeros.
	sensibleLoad = 0;
	vaporFlux = 0;
	vaporEnthalpyFlux = 0;
	latentLoad = 0;
	if (m_modelType != SIMPLE)
		return;

	double g = 0;
	double L = 0;
	if (moistureBalance) {
		const double phi = m_humiditySetpointSchedule.value(hour, t) / 100;
		// Ideal gas law: the vapour density at the setpoint humidity, taken at the current room
		// temperature, so that it compares directly with roomVaporDensity.
		const double rhoSet = phi * pSat(roomTemperature) / (ZEP::R_VAPOR * roomTemperature);
		// Negative when the room is too humid: 0.010 kg/m3 wanted and 0.012 kg/m3 present give 10
		// * -0.002 = -0.02 kg/s.
		g = DEHUMIDIFICATION_AIR_FLOW * (rhoSet - roomVaporDensity);
		if (g > 0)
			g = 0; // never humidifies
		L = -g * ZEP::H_EVAP;
		if (L > m_maxPower) {
			L = m_maxPower;
			// Recomputed from the capped load, so that vapour flux and latent load still belong
			// together.
			g = -m_maxPower / ZEP::H_EVAP;
		}
	}

	const double Tset = m_setpointSchedule.value(hour, t) + 273.15;
	// Proportional controller, cut at 0 so that it never heats. With a slope of 5000 W/K and a
	// room 1 K above the setpoint it asks for -5000 W.
	double S = std::min(0.0, m_slopeIdealCooling * (Tset - roomTemperature));

	// A valid curve replaces the constant limit for the sensible part and is evaluated at the
	// setpoint, not at the room temperature.
	double P = m_maxPower;
	if (m_maxPowerCurve.valid())
		P = m_maxPowerCurve.value(Tset);
	// the sensible cooling gets what the latent load leaves of the power
	const double A = P - L;
	// S is at most 0, so the limit is a lower bound: with P = 1200 and L = 200, a request of -5000
	// W becomes -1000 W. If nothing is left, because L used it up or the curve gives less than L,
	// the other branch makes S zero.
	if (A > 0)
		S = std::max(S, -A);
	else
		S = std::max(S, 0.0);

	sensibleLoad = S;
	vaporFlux = g;
	vaporEnthalpyFlux = (roomTemperature * ZEP::C_VAPOR + ZEP::H_EVAP) * g;
	latentLoad = L;
}


void CoolingModel::adjustSlope(unsigned int hour, double t, double roomTemperature, double coolingLoad) {
	// At zero load there is no cooling to steepen, and at full power a steeper slope brings no
	// more. The exact comparison works because computeLoads() returns precisely -m_maxPower when
	// limited without a curve or latent load.
	if (coolingLoad == 0 || coolingLoad == -m_maxPower)
		return;
	// The control deviation in K, positive while the room is warmer than the setpoint.
	const double d = roomTemperature - (m_setpointSchedule.value(hour, t) + 273.15);
	increaseControllerSlope(d, m_slopeIdealCooling, "SlopeIdealCooling", "[CoolingModel::adjustSlope]");
}


void CoolingModel::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writeModelStartElement(writer, "CoolingModel", m_name, modelTypeKeyword(m_modelType));
	writeDoubleElement(writer, "MaxPower", m_maxPower);
	// in C and kW where these give every value back, else in the K and W of the curve
	if (m_maxPowerCurve.size() > 0 && m_maxPowerCurve.valid())
		writeNamedZEPSplineDataInUnits(writer, "MaxPowerCurve", ZEP::Unit("C"), ZEP::Unit("K"), ZEP::Unit("kW"),
									   ZEP::Unit("W"), m_maxPowerCurve);
	m_setpointSchedule.writeXML(writer, false);
	m_humiditySetpointSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void CoolingModel::readXML(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[CoolingModel::readXML]";
	Q_ASSERT(reader.isStartElement());
	readModelAttributes(reader, MODEL_TYPE_KEYWORDS, m_name, m_modelType);
	readModelChildElements(reader, "CoolingModel", FUNC_ID, [this, &reader, FUNC_ID](const QStringRef & tag) {
		if (tag == QLatin1String("MaxPower"))
			m_maxPower = readDoubleElement(reader);
		else if (tag == QLatin1String("ScheduleSetPoints"))
			m_setpointSchedule.readXML(reader);
		else if (tag == QLatin1String("ScheduleHumiditySetPoints"))
			m_humiditySetpointSchedule.readXML(reader);
		else if (tag == QLatin1String("LinearSpline")) {
			QString name, xUnit, yUnit;
			ZEP::LinearSpline spline;
			readNamedZEPSplineData(reader, name, xUnit, yUnit, spline);
			// the reader's error says what is wrong, not the checks of an empty spline
			if (reader.hasError())
				return true;
			const std::string nameUtf8 = name.toStdString();
			if (name != "MaxPowerCurve") {
				ZEP::ZEP_Message(ZEP::FormatString("Found unknown linear spline data '%1' in CoolingModel tag.").arg(nameUtf8),
								 ZEP::MT_WARNING, FUNC_ID, 1);
				// The spline has already been read at this point, so it counts as handled after
				// the warning.
				return true;
			}
			try {
				// said in the interface language, as the other messages of the project reader
				const ZEP::Unit xu = unitOrNone(xUnit);
				const ZEP::Unit yu = unitOrNone(yUnit);
				if (xu.id() == 0 || yu.id() == 0)
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("CoolingModel", "Unknown unit '%1' in linear "
										 "spline '%2'.")).arg((xu.id() == 0 ? xUnit : yUnit).toStdString())
										 .arg(nameUtf8), FUNC_ID);
				// Comparing base units lets any convertible unit pass, such as C for K; for power
				// the base unit is named "J/s", not "W".
				if (xu.base_unit().name() != "K")
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("CoolingModel", "Invalid x unit in linear spline "
										 "'%1', expected temperature in [K] or convertible unit.")).arg(nameUtf8), FUNC_ID);
				if (yu.base_unit().name() != "J/s")
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("CoolingModel", "Invalid y unit in linear spline "
										 "'%1', expected power in [W] or convertible unit.")).arg(nameUtf8), FUNC_ID);
				// a value beyond the largest number of K or W is named with its element and unit
				std::vector<double> x = spline.x();
				std::vector<double> y = spline.y();
				convertSplineValues(x, xu, ZEP::Unit("K"), "X", name);
				convertSplineValues(y, yu, ZEP::Unit("W"), "Y", name);
				bool converted = true;
				// Bad data may show up as an exception or as an invalid curve. The exception's
				// details are logged here, and both cases then end in the same translated error.
				try {
					m_maxPowerCurve.setValues(x, y);
				}
				catch (ZEP::Exception & ex) {
					ex.writeMsgStackToError();
					converted = false;
				}
				if (!converted || !m_maxPowerCurve.valid())
					throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("CoolingModel", "Invalid data in linear spline "
										 "'%1', cannot create monotonically increasing spline.")).arg(nameUtf8), FUNC_ID);
			}
			catch (ZEP::Exception & ex) {
				// Wraps the specific errors thrown above, so that the message stack names the
				// cooling model as well as the cause.
				throw ZEP::Exception(ex, readerText(QT_TRANSLATE_NOOP("CoolingModel", "Error reading cooling model data.")),
									 FUNC_ID);
			}
		}
		else
			return false;
		return true;
	});
}

} // namespace MV
