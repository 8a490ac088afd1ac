#ifndef MV_WindowTypeH
#define MV_WindowTypeH

#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>

#include "MV_AbstractDatabaseItem.h"

namespace MV {

/*! A window product: frame factor, solar heat gain coefficient, U-value, glazing kind,
	an optional relative SHGC over the angle of incidence and free texts.
*/
class WindowType : public AbstractDatabaseItem {
public:
	/*! Kind of glazing (stored in files as number). */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum GlazingKind : int {
		GK_SINGLE_GLAZING,
		GK_DOUBLE_GLAZING,
		GK_TRIPLE_GLAZING,
		GK_QUADRUPLE_GLAZING,
		GK_BOX_WINDOW,
		GK_MISCELLANEOUS
	};

	WindowType();
	WindowType(const QString & name, double f, double g, double U);

	bool isValid() const;

	static QString glazingKindString(GlazingKind kind);

	/*! Mean of the SHGC over an isotropic radiance field (diffuse sky and ground), weighted
		by the projected solid angle: g * 2 * integral over 0..90 deg of r(theta) sin(theta)
		cos(theta), exact for the table's lines; g without table. */
	double hemisphericalSHGC() const;

	/*! Points of the relative SHGC; without table x = (0, 90), y = (1, 1). */
	void generateShgcSplineData(std::vector<double> & x, std::vector<double> & y) const;

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the "WindowType" element the reader stands on. May throw for an unknown y unit. */
	void readXML(QXmlStreamReader & reader);

	/*! Same name, exactly the same f, g and U, glazing kind and relative SHGC table. */
	bool operator==(const WindowType & other) const;
	bool operator!=(const WindowType & other) const { return !operator==(other); }

	/*! Glazed fraction of the window area (0..1). */
	double				m_frameFactor;
	/*! Solar heat gain coefficient of the glazing (0..1). */
	double				m_shgc;
	/*! U-value of the complete window in W/m2K. */
	double				m_uValue;
	/*! Relative SHGC (fraction) over the angle of incidence in degrees. */
	ZEP::LinearSpline	m_relativeSHGC;
	GlazingKind			m_glazingKind;
	QString				m_userKey;
	QString				m_producer;
	QString				m_dataSource;
	QString				m_productID;
};

} // namespace MV

#endif // MV_WindowTypeH
