#ifndef ConstructionDBFilterProxyModelH
#define ConstructionDBFilterProxyModelH

#include <QSortFilterProxyModel>

#include <MV_ConstructionType.h>

/*! Sorts the construction type table and hides rows by name and by the three kinds.
	A kind filter set to its "Miscellaneous" value lets every kind pass. */
class ConstructionDBFilterProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit ConstructionDBFilterProxyModel(QObject * parent);

public slots:
	void setNameFilter(QString filter);
	void setInsulationKindFilter(MV::ConstructionType::InsulationKind filter);
	void setMaterialKindFilter(MV::ConstructionType::MaterialKind filter);
	void setConstructionKindFilter(MV::ConstructionType::ConstructionKind filter);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;

private:
	void refilter();

	QString									m_nameFilter;
	MV::ConstructionType::InsulationKind	m_insulationKindFilter;
	MV::ConstructionType::MaterialKind		m_materialKindFilter;
	MV::ConstructionType::ConstructionKind	m_constructionKindFilter;
};

#endif // ConstructionDBFilterProxyModelH
