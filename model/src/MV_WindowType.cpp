#include "MV_WindowType.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>

#include "MV_XMLHelpers.h"

namespace MV {

WindowType::WindowType() :
	m_frameFactor(0.9),
	m_shgc(0.65),
	m_uValue(1.8),
	m_glazingKind(GK_MISCELLANEOUS)
{
	setNameString(NEW_WINDOW_TYPE_NAME);
}


WindowType::WindowType(const QString & name, double f, double g, double U) :
	m_frameFactor(f),
	m_shgc(g),
	m_uValue(U),
	m_glazingKind(GK_MISCELLANEOUS)
{
	setNameString(name);
}


bool WindowType::isValid() const {
	if (!(m_frameFactor >= 0 && m_frameFactor <= 1))
		return false;
	if (!(m_shgc >= 0 && m_shgc <= 1))
		return false;
	if (!(m_uValue > 0))
		return false;
	if (m_relativeSHGC.x().empty())
		return true;
	if (!m_relativeSHGC.valid() || m_relativeSHGC.size() < 2)
		return false;
	const std::vector<double> & y = m_relativeSHGC.y();
	for (double v : y) {
		if (!(v >= 0 && v <= 1) || v > y.front())
			return false;
	}
	return true;
}


QString WindowType::glazingKindString(GlazingKind kind) {
	switch (kind) {
		case GK_SINGLE_GLAZING :	return QCoreApplication::translate("WindowType", "Single glazing");
		case GK_DOUBLE_GLAZING :	return QCoreApplication::translate("WindowType", "Double glazing");
		case GK_TRIPLE_GLAZING :	return QCoreApplication::translate("WindowType", "Triple glazing");
		case GK_QUADRUPLE_GLAZING :	return QCoreApplication::translate("WindowType", "Quadrouple glazing");
		case GK_BOX_WINDOW :		return QCoreApplication::translate("WindowType", "Box window");
		default :					return QCoreApplication::translate("WindowType", "Miscellaneous");
	}
}


double WindowType::hemisphericalSHGC() const {
	if (m_relativeSHGC.size() == 0)
		return m_shgc;
	// the table's points inside 0..90 deg are the break points of a piecewise linear r(theta);
	// on each piece the integral of (p + q theta) sin(2 theta) is taken in closed form
	std::vector<double> angles = {0, 90};
	for (double x : m_relativeSHGC.x())
		if (x > 0 && x < 90)
			angles.push_back(x);
	std::sort(angles.begin(), angles.end());
	const double DEG = ZEP::PI / 180;
	// antiderivatives of sin(2t) and t sin(2t)
	auto F0 = [](double t) { return -0.5 * std::cos(2 * t); };
	auto F1 = [](double t) { return -0.5 * t * std::cos(2 * t) + 0.25 * std::sin(2 * t); };
	double sum = 0;
	for (std::size_t k = 0; k + 1 < angles.size(); ++k) {
		const double a = angles[k] * DEG, b = angles[k + 1] * DEG;
		if (!(b > a))
			continue;
		const double ra = m_relativeSHGC.value(angles[k]);
		const double rb = m_relativeSHGC.value(angles[k + 1]);
		const double q = (rb - ra) / (b - a);
		const double p = ra - q * a;
		sum += p * (F0(b) - F0(a)) + q * (F1(b) - F1(a));
	}
	return m_shgc * sum;
}


void WindowType::generateShgcSplineData(std::vector<double> & x, std::vector<double> & y) const {
	x.clear();
	y.clear();
	if (m_relativeSHGC.x().empty()) {
		x = {0, 90};
		y = {1, 1};
		return;
	}
	x = m_relativeSHGC.x();
	y = m_relativeSHGC.y();
}


void WindowType::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("WindowType");
	writer.writeAttribute("id", QString::number(m_id));
	writer.writeAttribute("name", nameString());
	writer.writeAttribute("f", exactNumberText(m_frameFactor));
	writer.writeAttribute("g", exactNumberText(m_shgc));
	writer.writeAttribute("U", exactNumberText(m_uValue));
	writer.writeAttribute("GlazingKind", QString::number(static_cast<int>(m_glazingKind)));
	if (!m_userKey.isEmpty())
		writer.writeAttribute("UserKey", m_userKey);
	if (!m_producer.isEmpty())
		writer.writeAttribute("Producer", m_producer);
	if (!m_dataSource.isEmpty())
		writer.writeAttribute("DataSource", m_dataSource);
	if (!m_productID.isEmpty())
		writer.writeAttribute("ProductID", m_productID);
	if (!m_relativeSHGC.x().empty()) {
		// in percent with the digits that the reader divides back into each fraction; where one
		// has no such percent number, as the fractions themselves
		std::vector<double> y;
		const bool percent = exactShownValues(m_relativeSHGC.y(), [](double v) { return v * 100; },
											  [](double p) { return p / 100; }, y);
		ZEP::LinearSpline shown;
		try {
			shown.setValues(m_relativeSHGC.x(), percent ? y : m_relativeSHGC.y());
		}
		catch (ZEP::Exception &) {
			// an invalid table is refused by the spline writer below
		}
		writeNamedZEPSplineData(writer, "RelativeSHGC", "Deg", percent ? "%" : "---", shown);
	}
	writer.writeEndElement();
}


void WindowType::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_id = readUnsignedAttributeValue(reader, "id");
	setNameString(reader.attributes().value("name").toString());
	readDoubleAttribute(reader, "f", m_frameFactor, false);
	readDoubleAttribute(reader, "g", m_shgc, false);
	readDoubleAttribute(reader, "U", m_uValue, false);

	const QXmlStreamAttributes attribs = reader.attributes();
	for (const QXmlStreamAttribute & a : attribs) {
		const auto n = a.name();
		if (n == QLatin1String("GlazingKind"))
			m_glazingKind = static_cast<GlazingKind>(readKindAttribute(reader, "GlazingKind", GK_MISCELLANEOUS));
		else if (n == QLatin1String("UserKey"))
			m_userKey = a.value().toString();
		else if (n == QLatin1String("Producer"))
			m_producer = a.value().toString();
		else if (n == QLatin1String("DataSource"))
			m_dataSource = a.value().toString();
		else if (n == QLatin1String("ProductID"))
			m_productID = a.value().toString();
	}

	if (reader.hasError())
		return;

	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			if (reader.name() != QLatin1String("LinearSpline")) {
				readUnknownElement(reader);
				continue;
			}
			ZEP::LinearSpline spline;
			QString splineName, xUnit, yUnit;
			try {
				readNamedZEPSplineData(reader, splineName, xUnit, yUnit, spline);
			}
			catch (ZEP::Exception & ex) {
				ex.writeMsgStackToError();
				reader.raiseError(QCoreApplication::translate("WindowType", "Error reading LinearSpline data from "
									"WindowType parameter with id='%1'.").arg(m_id));
				return;
			}
			if (reader.hasError())
				return;
			if (splineName != QLatin1String("RelativeSHGC")) {
				reader.raiseError(QCoreApplication::translate("WindowType", "Error reading LinearSpline data from "
									"WindowType parameter with id='%1', unknown function '%2'.").arg(m_id).arg(splineName));
				return;
			}
			// the table is read in degrees and in percent (or as the fractions a writer gives where a
			// percent number cannot give one back): any other unit (or none) ends the reading here
			if (xUnit != QLatin1String("Deg")) {
				reader.raiseError(QCoreApplication::translate("WindowType",
									"Invalid x-value unit for LinearSpline of RelativeSHGC parameter."));
				return;
			}
			const bool fractions = yUnit == QLatin1String("---");
			if (yUnit != QLatin1String("%") && !fractions) {
				reader.raiseError(QCoreApplication::translate("WindowType",
									"Invalid y-value unit for LinearSpline of RelativeSHGC parameter."));
				return;
			}
			// divided, not multiplied by 0.01: written tables then read back exactly
			std::vector<double> y = spline.y();
			if (!fractions)
				for (double & v : y)
					v /= 100;
			m_relativeSHGC.setValues(spline.x(), y);
		}
		else if (reader.isEndElement())
			break;
	}
}


bool WindowType::operator==(const WindowType & other) const {
	// glazing kind and angle table decide the simulated gains as well: a project's
	// window must never be taken for a stored one that differs in them
	return nameString() == other.nameString() &&
		   m_frameFactor == other.m_frameFactor &&
		   m_shgc == other.m_shgc &&
		   m_uValue == other.m_uValue &&
		   m_glazingKind == other.m_glazingKind &&
		   m_relativeSHGC.x() == other.m_relativeSHGC.x() &&
		   m_relativeSHGC.y() == other.m_relativeSHGC.y();
}

} // namespace MV
