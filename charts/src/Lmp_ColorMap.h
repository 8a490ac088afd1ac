#ifndef Lmp_ColorMapH
#define Lmp_ColorMapH

#include <QColor>
#include <QList>
#include <QMetaType>

class TiXmlElement;

namespace LMP {

/*! How a normalised value between 0 and 1 becomes a colour: a linear map given by
	colour stops, or an alpha map of one colour.
*/
class ColorMap {
public:
	enum ColorMapType {
		LinearMap	= 0,
		AlphaMap	= 1
	};

	/*! One stop of a linear map. */
	struct ColorStop {
		ColorStop() : m_pos(0) {}
		ColorStop(double pos, const QColor & color) : m_pos(pos), m_color(color) {}
		double	m_pos;
		QColor	m_color;
	};

	/*! Linear map from red to blue in 10 steps (11 stops). */
	ColorMap();

	/*! Linear map from first to second colour in the given number of steps, interpolated
		in HSV; clears the defining stops. Throws ZEP::Exception for fewer than 2 steps. */
	void setLinearMap(const QColor & first, const QColor & second, unsigned int steps);

	/*! Resamples the defining stops into steps + 1 colour stops at equal distances,
		interpolated in RGB. Throws ZEP::Exception with fewer than two defining stops. */
	void interpolateColorMap(unsigned int steps);

	/*! Makes this an alpha map of the colour; clears both stop lists. */
	void setAlphaMap(const QColor & color);

	/*! Appends "Type", "ColorStops", "OriginalColorStops" (when there are defining stops)
		and "AlphaColor" to parent. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the elements written by writeXML() from parent; throws ZEP::Exception. */
	void readXML(const TiXmlElement * parent);

	ColorMapType		m_type;
	QColor				m_alphaColor;
	/*! Stops the map can be resampled from; may be empty. */
	QList<ColorStop>	m_originalColorStops;
	/*! Stops that are drawn, ascending, first at 0 and last at 1. */
	QList<ColorStop>	m_colorStops;
};

} // namespace LMP

Q_DECLARE_METATYPE(LMP::ColorMap)

#endif // Lmp_ColorMapH
