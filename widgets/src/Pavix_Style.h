#ifndef Pavix_StyleH
#define Pavix_StyleH

#include <QString>

class QWidget;

namespace Pavix {

class FeatureWidget;

/*! Colour texts ("#rrggbb") of the widget library; turn them into colours with QColor(QString). */
class Style {
public:
	Style() = delete;

	/*! Background of a valid, editable number input. */
	static const QString EditFieldBackground;
	static const QString AlternativeEditFieldBackground;
	/*! Background of an invalid number input. */
	static const QString ErrorEditFieldBackground;
	/*! Background of a read-only number input. */
	static const QString ReadOnlyEditFieldBackground;
	/*! Alternating row colours of the material table. */
	static const QString AlternativeBackgroundBright;
	static const QString AlternativeBackgroundDark;
	static const QString AlternativeBackgroundText;
	static const QString ToolBoxPageBackground;
	static const QString ToolBoxPageEdge;

	/*! Edge length of panel buttons in pixels; set by setup(). */
	static const int TABLE_VIEW_FONT_SIZE = 8;
	static const int WEST_PANEL_WIDTH = 400;
	static const int EAST_PANEL_WIDTH = 350;
	static const int SOUTH_PANEL_HEIGHT = 50;
	static int PANEL_BUTTON_SIZE;

	/*! Sizes the panel buttons for the primary screen. */
	static void setup();
	/*! Spacing 4 and margins 6 on a content widget's layout (nothing without a layout). */
	static void adjustContentWidget(QWidget * w);
	/*! Spacing 4 and no margins on a content widget's layout. */
	static void adjustContentPropertyWidget(QWidget * w);
	/*! No gaps or margins in the feature widget; adjustContentWidget on its content. */
	static void adjustFeatureWidget(FeatureWidget * w);
	static void adjustFeaturePropertyWidget(FeatureWidget * w);
	/*! 1-pixel gaps, no margins in a list of feature widgets; adjusts each of them. */
	static void adjustScrollAreaWithFeatureWidgets(QWidget * w);
	static void adjustScrollAreaWithFeaturePropertyWidgets(QWidget * w);
};

} // namespace Pavix

#endif // Pavix_StyleH
