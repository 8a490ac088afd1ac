/*
 * Turns a construction type into a list of drawable layers and hands it to the embedded view
 * widget. setConstructionType() looks up each layer's material in the database and passes the
 * finished list to setLayers(), which also accepts ready-made layers directly. The dialog itself
 * keeps neither the construction type nor the database.
 */
#include "ConstructionViewDialog.h"
#include "ui_ConstructionViewDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>

#include <Pavix_ConstructionView.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>

ConstructionViewDialog::ConstructionViewDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ConstructionViewDialog)
{
	m_ui->setupUi(this);
}


ConstructionViewDialog::~ConstructionViewDialog() = default;


void ConstructionViewDialog::setLayers(const QList<Pavix::ConstructionLayer> & layers) {
	m_ui->widgetConstructionView->setData(layers, true,
		QCoreApplication::translate("Pavix::ConstructionViewWidget", "Outside"),
		QCoreApplication::translate("Pavix::ConstructionViewWidget", "Inside"), 7, true);
}


void ConstructionViewDialog::setConstructionType(const MV::ConstructionType * constructionType,
												 const MV::Database & database)
{
	if (constructionType == nullptr) {
		m_ui->widgetConstructionView->clear();
		return;
	}
	QList<Pavix::ConstructionLayer> layers;
	// The shorter list sets the count: 3 material ids with 2 thicknesses give 2 layers, and
	// neither list is read past its end.
	const size_t count = std::min(constructionType->m_materialIds.size(), constructionType->m_d.size());
	for (size_t i = 0; i < count; ++i) {
		const MV::Material * mat = database.materialById(constructionType->m_materialIds[i]);
		if (mat == nullptr)
			return;
		Pavix::ConstructionLayer layer;
		layer.m_name = mat->name();
		layer.m_width = constructionType->m_d[i];
		// ColorList is read for indexes 0 to 11 only; later layers keep a new layer's colour.
		if (i < 12)
			layer.m_color = Pavix::ConstructionView::ColorList[i];
		layers.append(layer);
	}
	setLayers(layers);
}


void ConstructionViewDialog::changeEvent(QEvent * event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Dialog"));
}
