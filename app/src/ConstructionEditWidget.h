#ifndef ConstructionEditWidgetH
#define ConstructionEditWidgetH

#include <memory>

#include <QColor>
#include <QWidget>

class QComboBox;
class QTableWidgetItem;

namespace Ui {
	class ConstructionEditWidget;
}

namespace MV {
	class ConstructionType;
	class Database;
}

class ConstructionDBModel;

/*! Edits one construction type of the database in place: names, kinds, user keys and
	the layers, shown as a table and as a cross-section sketch, with the U-value.
	Built-in types are shown read-only; the export for the hygrothermal tool works for
	every shown type. */
class ConstructionEditWidget : public QWidget {
	Q_OBJECT
public:
	ConstructionEditWidget(QWidget * parent, MV::Database * db, ConstructionDBModel * model);
	~ConstructionEditWidget() override;

	ConstructionEditWidget(const ConstructionEditWidget &) = delete;
	ConstructionEditWidget & operator=(const ConstructionEditWidget &) = delete;

	/*! Shows the construction type with that id; -1 empties the editor. */
	virtual void updateInput(int id);
	/*! True: the room side is the table's first row. */
	void setRoomSideAtTop(bool roomSideAtTop);

signals:
	/*! A name, a kind or the layer count changed (the page's list may re-sort). */
	void tableDataChanged();

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_comboBoxInsulationKind_currentIndexChanged(int index);
	void on_comboBoxMaterialKind_currentIndexChanged(int index);
	void on_comboBoxConstructionKind_currentIndexChanged(int index);
	void on_comboBoxUserKey1_currentIndexChanged(int index);
	void on_comboBoxUserKey2_currentIndexChanged(int index);
	void on_spinBoxLayerCount_valueChanged(int count);
	void on_pushButtonVRExport_clicked();
	void onUserKey1EditingFinished();
	void onUserKey2EditingFinished();
	void tableItemChanged(QTableWidgetItem * item);
	void tableItemClicked(QTableWidgetItem * item);
	void onCellDoubleClicked(int row, int col);
	void constructionViewlayerSelected(int index);
	void constructionViewAssign_material(int index);
	void constructionViewInsert_layer(int index, bool left);
	void constructionViewRemove_layer(int index);
	void constructionViewMove_layer(int index, bool left);
	void constructionView_ChangeLayerColor(int index, QColor color);

private:
	void updateTable();
	void updateUValue();
	void updateConstructionView();
	void assignMaterial(int layerIndex);
	int layerIndexFromRow(int row) const;
	int rowFromLayerIndex(int index) const;

	/*! The shown type when it may be changed (shown and not built-in), else null. */
	MV::ConstructionType * editable() const;
	/*! Marks the database modified and repaints the type's row in the page's list. */
	void announce();
	/*! Marks modified, announces, refreshes table and sketch (after a layer change). */
	void layersChanged();
	void storeName(const QString & langId, const QString & text);
	/*! Stores the kind chosen in combo into member of the shown type. */
	template <typename Kind>
	void storeKind(QComboBox * combo, Kind & member);
	/*! Stores the key shown in combo into member; a typed key (addKey set) also joins
		the database's known keys. */
	void storeUserKey(QComboBox * combo, QString & member, void (MV::Database::*addKey)(const QString &));
	/*! Material id of a new layer: the database's smallest, 0 without materials. */
	unsigned int defaultMaterialId() const;
	/*! Sets the spin box to count without losing layers beyond its usual maximum. */
	void setLayerCountDisplay(int count);
	/*! Runs the export for the hygrothermal tool into a folder the user picks. */
	void exportVarnelModel();

	std::unique_ptr<Ui::ConstructionEditWidget>		m_ui;
	MV::Database					*m_db;
	ConstructionDBModel				*m_dbModel;
	/*! Points into the database; null while no type is shown. */
	MV::ConstructionType			*m_current;
	bool							m_roomSideAtTop;
};

#endif // ConstructionEditWidgetH
