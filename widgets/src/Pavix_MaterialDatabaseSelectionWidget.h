#ifndef Pavix_MaterialDatabaseSelectionWidgetH
#define Pavix_MaterialDatabaseSelectionWidgetH

#include <map>
#include <memory>
#include <vector>

#include <QItemSelection>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "Pavix_MaterialBase.h"

namespace Pavix {

namespace Ui {
	class MaterialDatabaseSelectionWidget;
}

class MaterialTableModel;
class MaterialTableProxyModel;
class MaterialDBItemDelegate;

/*! Material browser: filters (category, name, producer, data source, remarks), a sortable
	table with one column per chosen parameter, the selected material and its remarks.
	Column widths are kept in the settings group given to setup().
*/
class MaterialDatabaseSelectionWidget : public QWidget {
	Q_OBJECT
public:
	explicit MaterialDatabaseSelectionWidget(QWidget * parent = nullptr);
	MaterialDatabaseSelectionWidget(const QSet<MaterialBase::parameter_t> & parameters, const QString & organization,
									const QString & application, const QString & settingsGroup,
									QWidget * parent = nullptr);
	~MaterialDatabaseSelectionWidget() override;

	/*! Creates the model with the given columns; call once. */
	void setup(const QSet<MaterialBase::parameter_t> & parameters, const QString & organization,
			   const QString & application, const QString & settingsGroup);

	/*! Settings key word of a parameter (the key is this text followed by "Column"). */
	static QString parameterDescription(MaterialBase::parameter_t parameter);

	/*! Replaces the content; the table takes ownership of all materials. */
	void setMaterials(const std::vector<MaterialBase*> & materials);

	/*! Selects the material's row, or the first visible row when the id is unknown or hidden. */
	void selectMaterial(int id);

	/*! Fill the filter line edits; the filter follows as if typed. */
	void setMaterialNameFilter(const QString & filter);
	void setProducerFilter(const QString & filter);

	void setDefaultColors();
	void setUserDefinedColors(const QColor & bright, const QColor & dark);
	void setUserColor(const QColor & color);
	void setAlternatingColors(bool alternating);

signals:
	/*! Id of the newly selected material, or -1. */
	void materialSelected(int id);
	/*! Id of the double-clicked material, or -1. */
	void doubleClickMaterials(int id);

public slots:
	void removeMaterial(int id);
	/*! False when the id is present already; the caller then keeps the object. */
	bool addMaterial(Pavix::MaterialBase * material);
	/*! False when the id is unknown; the caller then keeps the object. */
	bool changeMaterial(Pavix::MaterialBase * material);

private slots:
	void onMaterialSelectionChanged(const QItemSelection & selected, const QItemSelection &);
	void onMaterialDoubleClicked(QModelIndex index);
	void on_comboBoxCategories_currentIndexChanged(int index);
	void on_lineEditMaterialNameFilter_textChanged(const QString &);
	void on_lineEditProducerFilter_textChanged(const QString &);

public slots:
	/*! Applies the column widths; without settings they are computed from the available width. */
	void updateColumnSizes(bool hasSettings);

private slots:
	void on_lineEditSourceFilter_textChanged(const QString &);
	void on_lineEditCommentFilter_textChanged(const QString &);

protected:
	void showEvent(QShowEvent * event) override;
	void hideEvent(QHideEvent * event) override;
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! Width the id column needs to show id whole. */
	int idColumnWidth(int id) const;
	/*! Narrowest width a column gets, and the narrowest stored width that is taken. */
	int columnMinimum(MaterialBase::parameter_t p) const;
	/*! The name column fills the remaining width, but never gets narrower than its minimum;
		then the table scrolls sideways instead. */
	void fitNameColumn();
	/*! After a filter hid the selected row: nothing is selected any more, and the label says so. */
	void updateFilteredSelection();

	std::unique_ptr<Ui::MaterialDatabaseSelectionWidget>				m_ui;
	QTimer											m_nameFilterTimer;
	MaterialTableModel								*m_model = nullptr;
	MaterialTableProxyModel							*m_proxyModel;
	MaterialDBItemDelegate							*m_delegate;
	std::map<MaterialBase::parameter_t, int>		m_columnWidths;
	std::vector<MaterialBase::parameter_t>			m_columnParameters;
	QSet<MaterialBase::parameter_t>					m_parameters;
	QString											m_organization;
	QString											m_application;
	QString											m_settingsGroup;
	int												m_nameColumn = -1;
};

} // namespace Pavix

#endif // Pavix_MaterialDatabaseSelectionWidgetH
