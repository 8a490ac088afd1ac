/*
 * Keeps a material with its thermal values, multi-language texts and an optional sorption
 * isotherm, and moves it to and from XML. readXML() gathers the storage points in a sorted map,
 * completes them with fixed anchor points and hands them to init(), which builds the isotherm and
 * its inverse. writeXML() chooses its attributes so that readXML() arrives at the same points
 * again; the two must be changed together. Texts other than the name are reached through
 * textMapping(), while the name has its own functions.
 */
#include "MV_Material.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QCoreApplication>
#include <QTextStream>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include <Pavix_LanguageHandler.h>

#include "MV_XMLHelpers.h"

namespace MV {


Material::Material() :
	m_lambda(0.1),
	m_rho(1800),
	m_cT(780),
	m_mu(300),
	m_TPCMLow(23),
	m_HPCM(0)
{
}


Material::Material(const QString & name, double lambda, double rho, double cT) :
	m_lambda(lambda),
	m_rho(rho),
	m_cT(cT),
	m_mu(300),
	m_TPCMLow(23),
	m_HPCM(0)
{
	setNameString(name);
}


// The ranges are tested in negated form so that NaN, for which every comparison is false, is
// rejected as well.
bool Material::isValid() const {
	if (!(m_lambda > 1e-6 && m_lambda <= 10000))
		return false;
	if (!(m_rho >= 1 && m_rho <= 100000))
		return false;
	if (!(m_cT >= 1 && m_cT <= 10000))
		return false;
	if (!(m_HPCM >= 0))
		return false;
	// The temperature matters only together with a heat content, so with m_HPCM at 0 its value is
	// not looked at.
	if (m_HPCM > 0 && !(m_TPCMLow >= 0 && m_TPCMLow <= 100))
		return false;
	return true;
}


// Materials with equal name and density count as equivalent here even if operator== tells them
// apart; a sorted set would keep just one of them.
bool Material::operator<(const Material & other) const {
	const QString n1 = name();
	const QString n2 = other.name();
	int c = QString::compare(n1, n2, Qt::CaseSensitive);
	if (c < 0)
		return true;
	if (c > 0)
		return false;
	return m_rho < other.m_rho;
}


// Compares the encoded name, the physical values and the isotherm. Id, category and the other
// texts do not count, so materials differing only in those are equal.
bool Material::operator==(const Material & other) const {
	if (nameString() != other.nameString())
		return false;
	const double tol = 1e-10;
	if (std::fabs(m_lambda - other.m_lambda) > tol ||
		std::fabs(m_rho - other.m_rho) > tol ||
		std::fabs(m_cT - other.m_cT) > tol ||
		std::fabs(m_mu - other.m_mu) > tol ||
		std::fabs(m_TPCMLow - other.m_TPCMLow) > tol ||
		std::fabs(m_HPCM - other.m_HPCM) > tol)
	{
		return false;
	}
	// Unlike the single values above, the isotherm points must match exactly, without tolerance.
	return m_sorptionIsotherm.size() == other.m_sorptionIsotherm.size() &&
		   m_sorptionIsotherm.x() == other.m_sorptionIsotherm.x() &&
		   m_sorptionIsotherm.y() == other.m_sorptionIsotherm.y() &&
		   m_sorptionIsotherm.m_extrapolation == other.m_sorptionIsotherm.m_extrapolation;
}


namespace {

/*! Sets up spline from the points, false with the reason when they do not make one. */
bool makeIsotherm(ZEP::LinearSpline & spline, const std::vector<double> & x, const std::vector<double> & y,
				  std::string & reason)
{
	// Bad points can show up as an exception from setValues() or as false from makeSpline(); both
	// end as false with a reason.
	try {
		spline.setValues(x, y);
	}
	catch (ZEP::Exception & ex) {
		reason = ex.what();
		return false;
	}
	return spline.makeSpline(reason);
}

} // namespace


void Material::init(const std::vector<double> & relativeHumidity, const std::vector<double> & moistureContent) {
	const char * const FUNC_ID = "[Material::init]";
	// the user reads these (an item of the user database left out names them), the log the cause too
	std::string reason;
	if (!makeIsotherm(m_sorptionIsotherm, relativeHumidity, moistureContent, reason)) {
		ZEP::ZEP_Message(reason + "\n", ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception(QCoreApplication::translate("Material", "The sorption isotherm of material '%1' cannot "
			"be set up from its points.").arg(name()).toStdString(), FUNC_ID);
	}
	// The inverse swaps the axes, so the moisture contents become the x values and have to rise.
	// Points can therefore pass the first call and fail here, when the forward isotherm is already
	// set; a material whose init() has thrown should not be used further.
	if (!makeIsotherm(m_sorptionIsothermReverse, moistureContent, relativeHumidity, reason)) {
		ZEP::ZEP_Message(reason + "\n", ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception(QCoreApplication::translate("Material", "The sorption isotherm of material '%1' cannot "
			"be used: its moisture content must rise with the relative humidity.").arg(name()).toStdString(), FUNC_ID);
	}
}


void Material::setText(TextType type, const QString & lang, const QString & text) {
	if (type == NAME) {
		setName(lang, text);
		return;
	}
	// The range test relies on COMMENT to PRODUCT_ID being contiguous in the enum; other types are
	// ignored.
	if (type >= COMMENT && type <= PRODUCT_ID)
		textMapping(type)[lang] = text;
}


QString Material::text(TextType type) const {
	if (type == NAME)
		return name();
	if (type < COMMENT || type > PRODUCT_ID)
		return QString();
	const QMap<QString, QString> & map = textMapping(type);
	if (map.isEmpty())
		return QString();
	// Falls back from the interface language to English and then to the first entry in key order:
	// with only "de" and "fr" stored and a Spanish interface, the "de" text is returned.
	QMap<QString, QString>::const_iterator it = map.find(Pavix::LanguageHandler::langId());
	if (it != map.end())
		return it.value();
	it = map.find("en");
	if (it != map.end())
		return it.value();
	return map.begin().value();
}


// There is no fallback here: a language without an entry gives an empty text, so a caller can tell
// that it is missing.
QString Material::text(TextType type, const QString & lang) const {
	if (type == NAME)
		return name(lang);
	if (type < COMMENT || type > PRODUCT_ID)
		return QString();
	return textMapping(type).value(lang);
}


QString Material::textString(TextType type) const {
	if (type == NAME)
		return nameString();
	if (type < COMMENT || type > PRODUCT_ID)
		return QString();
	return encodeMultiLanguageText(textMapping(type));
}


void Material::setTextString(TextType type, const QString & encoded) {
	if (type == NAME) {
		setNameString(encoded);
		return;
	}
	if (type >= COMMENT && type <= PRODUCT_ID)
		decodeMultiLanguageText(encoded, textMapping(type));
}


const QMap<QString, QString> & Material::textMapping(TextType type) const {
	switch (type) {
		case COMMENT :		return m_comment;
		case SOURCE :		return m_source;
		case PRODUCER :		return m_producer;
		case PRODUCT_ID :	return m_productID;
		default : {
			// The function returns a reference, so the empty map has to outlive the call.
			static const QMap<QString, QString> noText;
			return noText;
		}
	}
}


QMap<QString, QString> & Material::textMapping(TextType type) {
	switch (type) {
		case SOURCE :		return m_source;
		case PRODUCER :		return m_producer;
		case PRODUCT_ID :	return m_productID;
		default :			return m_comment; // callers pass COMMENT to PRODUCT_ID only
	}
}


namespace {

/*! Relative humidity of the storage point that the reader derives from w80 and wsat when a file
	gives none at 92 % or above. */
const double DERIVED_POINT_RH = 0.92;

/*! The content at 92 % that the reader derives from w80 and wsat; false where it refuses them. */
bool derivedContent92(double w80, double wsat, double & w92) {
	if (!(w80 > 0) || !(wsat > 0))
		return false;
	// Extends the straight line from (0, 0) through w80: a w80 of 40 gives 40 / 0.8 * 0.92 = 46.
	// With a wsat of 45 this would lie above saturation and is refused.
	w92 = w80 / 0.8 * DERIVED_POINT_RH;
	if (w92 > wsat)
		return false;
	// Equal contents at 92 % and 100 % would leave the inverse isotherm without a rising x, so the
	// derived one is lowered by 1 %, for example from 46 to 45.54.
	if (std::fabs(w92 - wsat) <= 1e-10)
		w92 = 0.99 * w92;
	return true;
}

/*! The attribute name of a storage point: "w" and the shortest percent text that the reader
	turns back into exactly this relative humidity (percent / 100). */
QString storagePointName(double rh) {
	// The lambda repeats the division done in readXML(). Plain multiplication does not always lead
	// back: 0.57 * 100 is slightly below 57 in floating point, while 57 / 100 gives 0.57 again.
	return QStringLiteral("w") + exactNumberText(rh * 100, rh, [](double p) { return p / 100; });
}

} // namespace


void Material::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("Material");
	writer.writeAttribute("id", QString::number(m_id));
	writer.writeAttribute("category", QString::number(static_cast<unsigned int>(m_category.m_category)));
	writer.writeAttribute("name", nameString());
	writer.writeAttribute("lambda", exactNumberText(m_lambda));
	writer.writeAttribute("rho", exactNumberText(m_rho));
	writer.writeAttribute("cT", exactNumberText(m_cT));
	writer.writeAttribute("mu", exactNumberText(m_mu));
	const std::vector<double> & rh = m_sorptionIsotherm.x();
	const std::vector<double> & w = m_sorptionIsotherm.y();
	// The reader builds every isotherm through (0, 0), (0.8, w80) and (1, wsat); one made
	// otherwise (only code does) has nothing that the attributes could give back.
	const auto at80 = std::find(rh.begin(), rh.end(), 0.8);
	// The exact comparisons hold for isotherms that were read, since readXML() sets these anchors
	// from the same literals. A material without isotherm fails the test, gets no "w" attributes
	// and is read back without one.
	if (rh.size() >= 3 && rh.size() == w.size() && rh.front() == 0 && w.front() == 0 && rh.back() == 1 &&
		at80 != rh.end())
	{
		const double w80 = w[static_cast<std::size_t>(at80 - rh.begin())];
		const double wsat = w.back();
		// the points between the anchors, each under a name that gives its relative humidity back
		std::vector<std::size_t> inner;
		// Leaves out the first point, which the reader adds itself, and the last, which is written
		// as "wsat". The point at 0.8 stays in the list, and this is how "w80" gets into the file.
		for (std::size_t i = 1; i + 1 < rh.size(); ++i)
			inner.push_back(i);
		const auto high = std::find_if(inner.begin(), inner.end(),
									   [&rh](std::size_t i) { return rh[i] >= DERIVED_POINT_RH; });
		bool markNoDerivedPoint = false;
		if (high == inner.end()) {
			// without a point at 92 % or above the reader would add one: "w100" says there is none
			markNoDerivedPoint = true;
		}
		else if (high + 1 == inner.end() && rh[*high] == DERIVED_POINT_RH) {
			// the derived point itself is rebuilt when reading, bit for bit
			double w92 = 0;
			// Only an exact match may be dropped. With w80 = 40 and wsat = 100, a stored 46 is
			// left out and derived again, while a 50 is written as "w92" and keeps the reader from
			// deriving its own.
			if (derivedContent92(w80, wsat, w92) && w92 == w[*high])
				inner.erase(high);
		}
		for (std::size_t i : inner)
			writer.writeAttribute(storagePointName(rh[i]), exactNumberText(w[i]));
		// The reader takes "w100" as a point at or above 92 % and so derives none; it then sets
		// the value at 100 % from "wsat".
		if (markNoDerivedPoint)
			writer.writeAttribute("w100", exactNumberText(wsat));
		writer.writeAttribute("wsat", exactNumberText(wsat));
	}
	writer.writeAttribute("HPCM", exactNumberText(m_HPCM));
	writer.writeAttribute("TPCMLow", exactNumberText(m_TPCMLow));
	writer.writeAttribute("comment", textString(COMMENT));
	writer.writeAttribute("source", textString(SOURCE));
	writer.writeAttribute("producer", textString(PRODUCER));
	writer.writeAttribute("productID", textString(PRODUCT_ID));
	writer.writeEndElement();
}


void Material::readXML(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[Material::readXML]";
	Q_ASSERT(reader.isStartElement());

	m_id = readUnsignedAttributeValue(reader, "id");
	setNameString(reader.attributes().value("name").toString());
	m_category = MaterialCategory(static_cast<MaterialCategory::Category>(readUnsignedAttribute(reader, "category")));

	readDoubleAttribute(reader, "lambda", m_lambda, false);
	readDoubleAttribute(reader, "rho", m_rho, false);
	readDoubleAttribute(reader, "cT", m_cT, false);
	// these may be missing, but a value that is there must be a number
	auto readOptional = [&reader](const char * attribute, double & value) {
		// The last argument is true only when the attribute is absent, so that a malformed value
		// is not passed over like a missing one.
		readDoubleAttribute(reader, attribute, value, !reader.attributes().hasAttribute(attribute));
	};
	readOptional("mu", m_mu);

	double w80 = 0;
	double wsat = 0;
	readOptional("w80", w80);
	readOptional("wsat", wsat);
	readOptional("HPCM", m_HPCM);
	readOptional("TPCMLow", m_TPCMLow);

	setTextString(COMMENT, reader.attributes().value("comment").toString());
	setTextString(SOURCE, reader.attributes().value("source").toString());
	setTextString(PRODUCER, reader.attributes().value("producer").toString());
	setTextString(PRODUCT_ID, reader.attributes().value("productID").toString());

	// The map sorts by relative humidity and keeps one content for each, so the order of the
	// attributes in the file does not matter.
	std::map<double, double> points;
	const QXmlStreamAttributes attribs = reader.attributes();
	for (const QXmlStreamAttribute & a : attribs) {
		const QString aname = a.name().toString();
		// Every other attribute starting with "w" is taken for a storage point. A new attribute
		// with that initial would have to be excluded here, or its name would be parsed as a
		// percentage and raise an error.
		if (!aname.startsWith('w') || aname == QLatin1String("w80") || aname == QLatin1String("wsat"))
			continue;
		double percent = 0;
		double w = 0;
		if (!toFiniteDouble(aname.mid(1), percent) || !toFiniteDouble(a.value().toString(), w)) {
			// An error raised earlier is kept, since it is closer to the cause.
			if (!reader.hasError())
				reader.raiseError(invalidAttributeText(aname));
			break;
		}
		// the isotherm ends at saturation: there is no storage point beyond it, and none below dry
		const double rh = percent / 100;
		if (!(rh >= 0 && rh <= 1)) {
			if (!reader.hasError())
				reader.raiseError(QCoreApplication::translate("Material", "The storage point '%1' of material '%2' "
					"lies at %3 % relative humidity, outside 0 to 100 %: a sorption isotherm ends at saturation, "
					"whose moisture content is 'wsat'.").arg(aname, name(), aname.mid(1)));
			break;
		}
		points[rh] = w;
	}

	// Comes before the early returns below, so that a material without isotherm also has its
	// element read to the end.
	readUntilEndElement(reader);
	if (reader.hasError())
		return;

	// Missing values are still 0 here. Without both of them no isotherm is built, even if other
	// storage points were given.
	if (std::fabs(w80) < 1e-10 || std::fabs(wsat) < 1e-10)
		return;

	bool highPoint = !points.empty() && points.rbegin()->first >= DERIVED_POINT_RH;
	if (!highPoint) {
		double w92 = 0;
		if (!derivedContent92(w80, wsat, w92)) {
			reader.raiseError(QCoreApplication::translate("Material",
				"Invalid sorption isotherm data for material for material name '%1'.").arg(name()));
			return;
		}
		points[DERIVED_POINT_RH] = w92;
	}
	// The anchors are set last and replace whatever the file gave at 0 or 100 %. With w80 = 40,
	// wsat = 100 and no further points, the result is (0, 0), (0.8, 40), (0.92, 46), (1, 100).
	points[0] = 0;
	points[0.8] = w80;
	points[1] = wsat;

	std::vector<double> rhValues, wValues;
	for (const auto & p : points) {
		rhValues.push_back(p.first);
		wValues.push_back(p.second);
	}

	// Three anchors and the derived point make four, so the points are printed only for materials
	// that bring storage points of their own.
	if (highPoint || points.size() > 4) {
		for (const auto & p : points)
			ZEP::ZEP_Message(ZEP::FormatString("%1 %    %2 kg/m3\n").arg(p.first * 100, 4, 'f', 0).arg(p.second),
							 ZEP::MT_PROGRESS, FUNC_ID, 4);
	}

	// Points that make no isotherm leave here as a ZEP::Exception and not as a reader error, so
	// callers have to deal with both.
	init(rhValues, wValues);
}


QString Material::fullText() const {
	QString result;
	QTextStream strm(&result);
	strm.setFieldAlignment(QTextStream::AlignLeft);
	strm << qSetFieldWidth(30) << name() << "|" << m_category.toString() << "|" << qSetFieldWidth(0);
	strm.setFieldAlignment(QTextStream::AlignRight);
	strm.setRealNumberNotation(QTextStream::FixedNotation);
	strm.setRealNumberPrecision(0);
	// A field width stays in force until it is changed, hence the reset to 0 before each unit. A
	// density of 1800 appears as " 1800 kg/m3", a lambda of 0.1 as "0.100 W/mK".
	strm << qSetFieldWidth(5) << m_rho << qSetFieldWidth(0) << " kg/m3 ";
	strm.setRealNumberPrecision(3);
	strm << qSetFieldWidth(5) << m_lambda << qSetFieldWidth(0) << " W/mK";
	strm.flush();
	return result;
}

} // namespace MV
