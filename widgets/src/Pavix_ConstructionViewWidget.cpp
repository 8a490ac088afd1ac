/*
 * Connects a construction view with a tool bar and turns user actions into signals that carry the
 * selected layer index. A selection in the view arrives in onLayerSelected, which switches the
 * tool bar, shows the layer's colour on the button and passes the index on. The action slots then
 * ask the view for its selected layer and emit a request; the owner answers it by changing its
 * data and calling setData() again. m_readOnly overrides each request to enable the tool bar and
 * also blocks the double-click path.
 */
#include "Pavix_ConstructionViewWidget.h"
#include "ui_Pavix_ConstructionViewWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include "Pavix_ColorButton.h"
#include "Pavix_ConstructionView.h"

namespace Pavix {

ConstructionViewWidget::ConstructionViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ConstructionViewWidget),
	m_toolBar(new QToolBar),
	m_colorButton(new ColorButton(this))
{
	// Creates the view and the actions used below, so it has to run before setupUI() and the
	// connects. It also connects the on_<action>_triggered slots by their names: renaming an
	// action or its slot silently breaks that link.
	m_ui->setupUi(this);
	setupUI();
	enableToolBar(false);
	connect(m_ui->graphicsView, &ConstructionView::layerSelected, this, &ConstructionViewWidget::onLayerSelected);
	connect(m_ui->graphicsView, &ConstructionView::layerDoubleClicked, this, &ConstructionViewWidget::onLayerDoubleClicked);
	connect(m_colorButton, &ColorButton::clicked, this, &ConstructionViewWidget::onColorButtonClicked);
}


// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// forward-declares that class.
ConstructionViewWidget::~ConstructionViewWidget() = default;


ConstructionView * ConstructionViewWidget::view() const {
	return m_ui->graphicsView;
}


void ConstructionViewWidget::setupUI() {
	m_ui->verticalLayout->insertWidget(0, m_toolBar);
	m_toolBar->addAction(m_ui->actionAssign_material);
	m_toolBar->addAction(m_ui->actionInsert_layer_left);
	m_toolBar->addAction(m_ui->actionInsert_layer_right);
	m_toolBar->addAction(m_ui->actionMove_layer_left);
	m_toolBar->addAction(m_ui->actionMove_layer_right);
	m_toolBar->addAction(m_ui->actionRemove_layer);
	m_toolBar->addWidget(m_colorButton);

	// screenAt() returns null when no screen covers the origin, and primaryScreen() can be null as
	// well. Without a screen the larger sizes are used. For example, 96 dpi gives a 34 pixel bar
	// with 32 pixel icons, 120 dpi a 50 pixel bar with 48 pixel icons.
	const QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr && screen->logicalDotsPerInch() <= 100) {
		m_toolBar->setFixedHeight(34);
		m_toolBar->setIconSize(QSize(32, 32));
	}
	else {
		m_toolBar->setFixedHeight(50);
		m_toolBar->setIconSize(QSize(48, 48));
	}
}


void ConstructionViewWidget::setData(const QList<ConstructionLayer> & layers, bool readOnly, QString firstLabel,
									 QString secondLabel, int visibleParts, bool horizontal)
{
	m_readOnly = readOnly;
	// A selection made in the old layers no longer counts, so the actions stay off until the view
	// reports a new one.
	enableToolBar(false);
	m_ui->graphicsView->m_firstLabel = firstLabel;
	m_ui->graphicsView->m_secondLabel = secondLabel;
	m_ui->graphicsView->setData(this, layers, 1, visibleParts, horizontal);
}


void ConstructionViewWidget::clear() {
	enableToolBar(false);
	m_ui->graphicsView->clear();
}


void ConstructionViewWidget::updateView() {
	m_ui->graphicsView->updateView();
}


void ConstructionViewWidget::setBackground(const QColor & color) {
	m_ui->graphicsView->setBackground(color);
}


void ConstructionViewWidget::markLayer(int index) {
	m_ui->graphicsView->markLayer(index);
}


void ConstructionViewWidget::selectLayer(int index) {
	m_ui->graphicsView->selectLayer(index);
}


void ConstructionViewWidget::setVerticalBoundaryLabels(bool vertical) {
	m_ui->graphicsView->m_verticalBoundaryLabels = vertical;
}


void ConstructionViewWidget::setToolbarVisible(bool visible) {
	m_toolBar->setVisible(visible);
}


void ConstructionViewWidget::enableToolBar(bool enable) {
	const bool effective = m_readOnly ? false : enable;
	// The actions are switched one by one because disabling the tool bar widget does not disable
	// the actions themselves. The colour button has no action and follows the tool bar as its
	// child.
	m_ui->actionAssign_material->setEnabled(effective);
	m_ui->actionInsert_layer_left->setEnabled(effective);
	m_ui->actionInsert_layer_right->setEnabled(effective);
	m_ui->actionRemove_layer->setEnabled(effective);
	m_ui->actionMove_layer_left->setEnabled(effective);
	m_ui->actionMove_layer_right->setEnabled(effective);
	m_toolBar->setEnabled(effective);
}


void ConstructionViewWidget::on_actionAssign_material_triggered() {
	emit assignMaterial(m_ui->graphicsView->selectedLayer());
}


void ConstructionViewWidget::on_actionInsert_layer_left_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), true);
}


void ConstructionViewWidget::on_actionInsert_layer_right_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), false);
}


void ConstructionViewWidget::on_actionRemove_layer_triggered() {
	emit removelayer(m_ui->graphicsView->selectedLayer());
}


void ConstructionViewWidget::on_actionMove_layer_left_triggered() {
	// The index is read before the signal, since a slot of the owner may replace the layers and
	// with them the selection. With s = 2 layer 1 is selected afterwards; layer 0 cannot go
	// further left and stays selected.
	const int s = m_ui->graphicsView->selectedLayer();
	emit moveLayer(s, true);
	// the owner's slots have run: select the moved layer at its new place
	m_ui->graphicsView->selectLayer(s == 0 ? s : s - 1);
}


void ConstructionViewWidget::on_actionMove_layer_right_triggered() {
	const int s = m_ui->graphicsView->selectedLayer();
	emit moveLayer(s, false);
	// The count is taken after the signal, so it belongs to the layers the owner has installed.
	// With four layers, s = 1 selects 2, while s = 3 is the last one and stays.
	const int last = m_ui->graphicsView->layers().size() - 1;
	m_ui->graphicsView->selectLayer(s == last ? s : s + 1);
}


void ConstructionViewWidget::onLayerSelected(int index) {
	// Index -1 means that nothing is selected. It disables the tool bar, leaves the button colour
	// alone and is still passed on to the owner.
	enableToolBar(index != -1);
	const QList<ConstructionLayer> & layers = m_ui->graphicsView->layers();
	if (index >= 0 && index < layers.size())
		m_colorButton->setColor(layers[index].m_color);
	emit layerSelected(index);
}


void ConstructionViewWidget::onLayerDoubleClicked(int index) {
	// A double click does not go through the tool bar, so its disabled state would not stop the
	// request; read-only has to be tested here.
	if (!m_readOnly)
		emit assignMaterial(index);
}


void ConstructionViewWidget::onColorButtonClicked() {
	// Index and colour are fetched before the signal, because a slot that changes the selection
	// would also reset the button colour through onLayerSelected.
	const int s = m_ui->graphicsView->selectedLayer();
	const QColor c = m_colorButton->color();
	emit changeLayerColor(s, c);
	m_ui->graphicsView->changeLayerColor(s, c);
	m_ui->graphicsView->selectLayer(s);
}

} // namespace Pavix
