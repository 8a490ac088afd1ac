#ifndef MV_MaterialH
#define MV_MaterialH

#include <vector>

#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>

#include "MV_AbstractDatabaseItem.h"
#include "MV_MaterialCategory.h"

namespace MV {

/*! A building material: thermal data, vapour diffusion resistance, an optional
	sorption isotherm, optional phase change data and multi-language texts.
*/
class Material : public AbstractDatabaseItem {
public:
	/*! Selects one of the texts. */
	enum TextType {
		NAME,
		COMMENT,
		SOURCE,
		PRODUCER,
		PRODUCT_ID
	};

	Material();
	Material(const QString & name, double lambda, double rho, double cT);

	/*! Plausibility of the physical data. */
	bool isValid() const;

	/*! By display name, then by density. */
	bool operator<(const Material & other) const;
	/*! Name and physical data (with tolerance) and the sorption isotherm. */
	bool operator==(const Material & other) const;
	bool operator!=(const Material & other) const { return !operator==(other); }

	/*! Sets the sorption isotherm and its inverse; throws ZEP::Exception. */
	void init(const std::vector<double> & relativeHumidity, const std::vector<double> & moistureContent);

	void setText(TextType type, const QString & lang, const QString & text);
	/*! Text in the current language. */
	QString text(TextType type) const;
	/*! Text stored under exactly lang. */
	QString text(TextType type, const QString & lang) const;
	/*! Encoded text. */
	QString textString(TextType type) const;
	/*! Replaces the text by the decoded one (an empty text leaves no entry). */
	void setTextString(TextType type, const QString & encoded);
	/*! The map of a text (COMMENT to PRODUCT_ID); for other types an empty dummy map. */
	const QMap<QString, QString> & textMapping(TextType type) const;
	QMap<QString, QString> & textMapping(TextType type);

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the "Material" element the reader stands on; may throw the exception of init(). */
	void readXML(QXmlStreamReader & reader);

	/*! One-line summary. */
	QString fullText() const;

	MaterialCategory		m_category;
	/*! Thermal conductivity in W/mK. */
	double					m_lambda;
	/*! Bulk density in kg/m3. */
	double					m_rho;
	/*! Specific heat capacity in J/kgK. */
	double					m_cT;
	/*! Vapour diffusion resistance factor. */
	double					m_mu;
	/*! Moisture content in kg/m3 over relative humidity (fraction 0..1). */
	ZEP::LinearSpline		m_sorptionIsotherm;
	/*! Relative humidity over moisture content; rebuilt from the isotherm. */
	ZEP::LinearSpline		m_sorptionIsothermReverse;
	/*! Melting point of a phase change material in C. */
	double					m_TPCMLow;
	/*! Latent heat of the phase change in J/kg; 0 = no phase change material. */
	double					m_HPCM;
	QMap<QString, QString>	m_comment;
	QMap<QString, QString>	m_source;
	QMap<QString, QString>	m_producer;
	QMap<QString, QString>	m_productID;
};

} // namespace MV

#endif // MV_MaterialH
