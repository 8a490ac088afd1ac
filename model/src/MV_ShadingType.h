#ifndef MV_ShadingTypeH
#define MV_ShadingTypeH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_AbstractDatabaseItem.h"

namespace MV {

/*! A movable shading device, described by its shading factor z. */
class ShadingType : public AbstractDatabaseItem {
public:
	ShadingType();
	ShadingType(const QString & name, double z);

	/*! z within [0, 1]. */
	bool isValid() const;

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the "ShadingType" element the reader stands on. */
	void readXML(QXmlStreamReader & reader);

	/*! Same name and exactly the same z. */
	bool operator==(const ShadingType & other) const;
	bool operator!=(const ShadingType & other) const { return !operator==(other); }

	/*! Fraction of the radiation that passes while the device is in use: 0 (fully shaded) to 1. */
	double		m_shadingFactor;
};

} // namespace MV

#endif // MV_ShadingTypeH
