/*
 * Supplies a fixed, translatable description of the simulation program as a heading with body
 * text. Nothing is read from the project, so update only joins the translated pieces and passes
 * them to measure.
 */
#include "ReportFrameProgramDescription.h"

#include "Report.h"
#include "ReportFrameUtils.h"

using namespace ReportFrameUtils;

ReportFrameProgramDescription::ReportFrameProgramDescription(Report * report, QTextDocument * textDocument) :
	ReportFrameHeadingText(report, textDocument)
{
}


void ReportFrameProgramDescription::update(QPaintDevice * paintDevice, double width) {
	const QString heading = tr("Program description");
	// tr finds each piece by its exact source text, so changing even a blank or a line break tag
	// loses that piece's translation until the translation files are updated too. Adjacent
	// literals within one tr call are joined before the lookup and count as a single entry.
	const QString body =
		tr("MORVANE is a dynamic simulation model for buildings represented by single zones (one air space and enclosure).<br>")
		+ tr("It considers the interaction of the building and its envelope constructions with environmental loads, "
			 "such as temperature and solar radiation and the interaction with the user of building. The physical "
			 "model is very detailed and solved with a numerical solution method. The solver uses an error "
			 "controlled time integration method that dynamically adapts time steps and can resolve building system "
			 "control signals (heating/cooling/ventilation) in an accurate time resolution. The building envelope is "
			 "calculated with spatial resolution using the Finite-Volume method yielding dynamic temperature profiles "
			 "across the construction. This enables very detailed predictions of the availability of thermal storage "
			 "masses utilized for dampening the zone's temperatures, which is particularly useful for massive "
			 "constructions used in European/German buildings.<br><br>")
		+ tr("The calculation engine conforms to the requirements of the DIN 4108-2 for dynamic simulation models "
			 "for summer heat protection calculation/thermal comfort evaluation.");
	// The body is wrapped after translation, which keeps the outer tag out of the translators'
	// texts.
	measure(paintDevice, width, heading, QString("<normal>%1</normal>").arg(body));
}
