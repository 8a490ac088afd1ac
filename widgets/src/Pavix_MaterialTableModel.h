#ifndef Pavix_MaterialTableModelH
#define Pavix_MaterialTableModelH

#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QList>
#include <QPixmap>
#include <QSet>

#include "Pavix_MaterialBase.h"

namespace Pavix {

/*! Table of materials, one row per material and one column per chosen parameter.
	Owns the materials it shows.

	Besides the standard roles it answers:
	- Qt::UserRole: the raw value of the cell (int, QString or double)
	- Qt::UserRole + 1: the material's m_id
	- Qt::UserRole + 2: true for built-in (not user-defined) materials
	- Qt::UserRole + 3: the column's parameter
*/
class MaterialTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	/*! Columns are the members of parameters in ascending order; unknown values are ignored. */
	MaterialTableModel(const QSet<MaterialBase::parameter_t> & parameters, QObject * parent = nullptr);
	~MaterialTableModel() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & child) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Replaces the whole content and takes ownership of all given materials. */
	void setMaterials(const std::vector<MaterialBase*> & materials);

	/*! First material with that id, or nullptr; the model keeps ownership. */
	MaterialBase * materialById(int id) const;

	/*! Parameter shown in the given column. */
	MaterialBase::parameter_t columnParameter(int column) const { return m_columnParameterMapping[(size_t)column]; }

	/*! Rebuilds one capability picture per row. */
	void updateCapabilityPixmaps();

public slots:
	/*! Removes and deletes the first material with that id; unknown ids are ignored. */
	void removeMaterial(int id);
	/*! Appends the material and takes ownership, unless its id is present already
		(then returns false and the caller keeps the object).
	*/
	bool addMaterial(Pavix::MaterialBase * material);
	/*! Replaces the material with the same id and deletes the old one; returns false
		(without taking ownership) when no such material exists.
	*/
	bool changeMaterial(Pavix::MaterialBase * material);

public:
	/*! Height of the capability pictures in pixels. */
	int									m_rowHeight = 20;

private:
	int rowOfId(int id) const;

	std::vector<std::unique_ptr<MaterialBase> >	m_materials;
	std::vector<MaterialBase::parameter_t>		m_columnParameterMapping;
	QList<QPixmap>								m_capabilityPixmaps;
};

} // namespace Pavix

#endif // Pavix_MaterialTableModelH
