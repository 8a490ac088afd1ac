#ifndef ConstructionSelectionListProxyModelH
#define ConstructionSelectionListProxyModelH

#include <QSortFilterProxyModel>
#include <QString>

/*! Filters the construction type list by the three kinds and the two user keys. A kind
	filter set to the kind's "Miscellaneous" value (4, 6, 8) and an empty user key filter
	let everything through. */
class ConstructionSelectionListProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit ConstructionSelectionListProxyModel(QObject * parent);

public slots:
	void setInsulationKindFilter(int kind);
	void setMaterialKindFilter(int kind);
	void setConstructionKindFilter(int kind);
	void setUserKey1Filter(const QString & key);
	void setUserKey2Filter(const QString & key);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	/*! By name in the current language, case-sensitive. */
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	void refilter();

	int			m_insulationKind;
	int			m_materialKind;
	int			m_constructionKind;
	QString		m_userKey1;
	QString		m_userKey2;
};

#endif // ConstructionSelectionListProxyModelH
