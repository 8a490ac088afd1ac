#ifndef ConstructionSelectionWidgetH
#define ConstructionSelectionWidgetH

#include <memory>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

class QAbstractButton;

namespace Ui {
	class ConstructionSelectionWidget;
}

namespace MV {
	class Database;
}

class ConstructionSelectionListModel;
class ConstructionSelectionListProxyModel;

/*! Construction type chooser: a framed panel laid over the room's construction table,
	with filters by the three kinds and the two user keys, the filtered list of construction
	types, the layers of the selected type and "OK", "Cancel" and "No construction".
	Closing only hides the panel; the opener reads m_selectedId afterwards. However small it
	is made, its list shows MIN_ROWS types and the layer table as many rows. */
class ConstructionSelectionWidget : public QFrame {
	Q_OBJECT
public:
	ConstructionSelectionWidget(QWidget * parent, MV::Database * db);
	~ConstructionSelectionWidget() override;

	ConstructionSelectionWidget(const ConstructionSelectionWidget &) = delete;
	ConstructionSelectionWidget & operator=(const ConstructionSelectionWidget &) = delete;

	/*! Makes the type the list's current item; nothing when it is unknown or filtered out. */
	void setSelectedConstruction(int id);

	/*! The panel's height at which its list shows rows types (and the layer table beside it
		its header and as many rows), at least MIN_ROWS. */
	int heightForRows(int rows) const;
	/*! The number of types the list shows. */
	int listedConstructionCount() const;

	/*! Rows the list and the layer table show at least. */
	static const int MIN_ROWS = 5;

	/*! The result: the chosen id, -1 for no choice, -2 for "No construction". */
	int							m_selectedId;

private slots:
	void onConstructionSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void onConstructionDoubleClicked(const QModelIndex & index);
	void on_buttonBox_clicked(QAbstractButton * button);
	void on_comboBoxInsulationKind_currentIndexChanged(int index);
	void on_comboBoxMaterialKind_currentIndexChanged(int index);
	void on_comboBoxConstructionKind_currentIndexChanged(int index);
	void on_comboBoxUserKey1_currentIndexChanged(int index);
	void on_comboBoxUserKey2_currentIndexChanged(int index);

private:
	/*! Id of the type behind a proxy index, -1 when it carries none. */
	int constructionIdAt(const QModelIndex & proxyIndex) const;
	void showLayers(int id);
	/*! The height of the list (and of the layer table) that shows rows of it. */
	int listHeightForRows(int rows) const;

	std::unique_ptr<Ui::ConstructionSelectionWidget>		m_ui;
	MV::Database						*m_db;
	ConstructionSelectionListModel		*m_model;
	ConstructionSelectionListProxyModel	*m_proxy;
};

#endif // ConstructionSelectionWidgetH
