/*
 * Defines the library's colour texts and applies common spacing and margins to widget layouts. The
 * list functions walk a vertical layout and hand each FeatureWidget to an adjuster, which clears
 * the gaps of that widget and passes its content to a second adjuster; the two public families
 * differ only in the content margins, 6 or 0.
 */
#include "Pavix_Style.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "Pavix_FeatureWidget.h"

namespace Pavix {

const QString Style::EditFieldBackground			= "#f9f6c8";
const QString Style::AlternativeEditFieldBackground	= "#f9ffd8";
const QString Style::ErrorEditFieldBackground		= "#ff7777";
const QString Style::ReadOnlyEditFieldBackground	= "#d6e9ff";
const QString Style::AlternativeBackgroundBright	= "#fff4b8";
const QString Style::AlternativeBackgroundDark		= "#ffe49d";
const QString Style::AlternativeBackgroundText		= "#760000";
const QString Style::ToolBoxPageBackground			= "#212124";
const QString Style::ToolBoxPageEdge				= "#3a3b3f";

int Style::PANEL_BUTTON_SIZE = 14;


// Needs the QGuiApplication to exist. A screen 1920 wide or less, or no screen at all (width 0),
// gives 18; 2560 gives 26.
void Style::setup() {
	QScreen * screen = QGuiApplication::primaryScreen();
	int width = screen != nullptr ? screen->size().width() : 0;
	PANEL_BUTTON_SIZE = width > 1920 ? 26 : 18;
}


void Style::adjustContentWidget(QWidget * w) {
	if (QLayout * lay = w->layout()) {
		lay->setSpacing(4);
		lay->setContentsMargins(6, 6, 6, 6);
	}
}


void Style::adjustContentPropertyWidget(QWidget * w) {
	if (QLayout * lay = w->layout()) {
		lay->setSpacing(4);
		lay->setContentsMargins(0, 0, 0, 0);
	}
}


namespace {

void adjustFeature(FeatureWidget * w, void (*adjustContent)(QWidget *)) {
	QVBoxLayout * lay = qobject_cast<QVBoxLayout *>(w->layout());
	Q_ASSERT(lay != nullptr);
	lay->setSpacing(0);
	lay->setContentsMargins(0, 0, 0, 0);
	// Item 1 is taken as the content; item 0 is left as it is. widget() is null when the item is a
	// layout or spacer.
	if (lay->count() > 1) {
		if (QWidget * content = lay->itemAt(1)->widget())
			adjustContent(content);
	}
}

void adjustFeatureList(QWidget * w, void (*adjustFeatureWidget)(FeatureWidget *)) {
	QVBoxLayout * lay = qobject_cast<QVBoxLayout *>(w->layout());
	Q_ASSERT(lay != nullptr);
	lay->setSpacing(1);
	lay->setContentsMargins(0, 0, 0, 0);
	for (int i = 0; i < lay->count(); ++i) {
		// Other widgets, spacers and nested layouts in the list fail the cast and are passed over.
		if (FeatureWidget * fw = qobject_cast<FeatureWidget *>(lay->itemAt(i)->widget()))
			adjustFeatureWidget(fw);
	}
}

} // namespace


void Style::adjustFeatureWidget(FeatureWidget * w) {
	adjustFeature(w, &Style::adjustContentWidget);
}


void Style::adjustFeaturePropertyWidget(FeatureWidget * w) {
	adjustFeature(w, &Style::adjustContentPropertyWidget);
}


void Style::adjustScrollAreaWithFeatureWidgets(QWidget * w) {
	adjustFeatureList(w, &Style::adjustFeatureWidget);
}


void Style::adjustScrollAreaWithFeaturePropertyWidgets(QWidget * w) {
	adjustFeatureList(w, &Style::adjustFeaturePropertyWidget);
}

} // namespace Pavix
