#ifndef Pavix_ConstructionViewWidgetH
#define Pavix_ConstructionViewWidgetH

#include <memory>

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "Pavix_ConstructionLayer.h"

class QToolBar;

namespace Pavix {

class ColorButton;
class ConstructionView;
class Ui_ConstructionViewWidget;

/*! Construction cross-section editor: a tool bar with layer actions and a colour button above
	a construction view. It never changes the construction itself: every action is reported as
	a signal with the selected layer index; the owner changes its data and calls setData() again.
*/
class ConstructionViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ConstructionViewWidget(QWidget * parent = nullptr);
	~ConstructionViewWidget() override;

	/*! Shows the layers; the tool bar stays disabled until a layer is selected (never while readOnly). */
	void setData(const QList<ConstructionLayer> & layers, bool readOnly, QString firstLabel, QString secondLabel,
				 int visibleParts, bool horizontal);
	void clear();
	void updateView();
	void setBackground(const QColor & color);
	void markLayer(int index);
	/*! Takes effect at the next layout. */
	void setVerticalBoundaryLabels(bool vertical);
	void setToolbarVisible(bool visible);
	/*! Applies enable to the actions and the tool bar; always false while read-only. */
	void enableToolBar(bool enable);

	ConstructionView * view() const;
	QToolBar * toolBar() const { return m_toolBar; }
	ColorButton * colorButton() const { return m_colorButton; }

signals:
	void layerSelected(int index);
	void assignMaterial(int index);
	void insertLayer(int index, bool left);
	void moveLayer(int index, bool left);
	void removelayer(int index);
	void changeLayerColor(int index, QColor color);

public slots:
	void selectLayer(int index);

private slots:
	void on_actionAssign_material_triggered();
	void on_actionInsert_layer_left_triggered();
	void on_actionInsert_layer_right_triggered();
	void on_actionRemove_layer_triggered();
	void on_actionMove_layer_left_triggered();
	void on_actionMove_layer_right_triggered();
	void onLayerSelected(int index);
	void onLayerDoubleClicked(int index);
	void onColorButtonClicked();

private:
	void setupUI();

	std::unique_ptr<Ui_ConstructionViewWidget>	m_ui;
	QToolBar					*m_toolBar;
	bool						m_readOnly = true;
	ColorButton					*m_colorButton;
};

} // namespace Pavix

#endif // Pavix_ConstructionViewWidgetH
