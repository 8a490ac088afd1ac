#ifndef WindowDBProxyModelH
#define WindowDBProxyModelH

#include <QSortFilterProxyModel>

/*! Hides window types by glazing kind and by wildcard words for producer, product ID,
	data source and user key; orders rows by display name whatever the sort column. */
class WindowDBProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit WindowDBProxyModel(QObject * parent);

public slots:
	/*! 0 to 4 restrict the list; every other value (5 "Miscellaneous" too) lets all kinds pass. */
	void setGlazingKindFilter(int filter);
	void setProducerFilter(QString filter);
	void setProductIDFilter(QString filter);
	void setSourceFilter(QString filter);
	void setUserKeyFilter(QString filter);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	void refilter();

	int			m_glazingKindFilter;
	QString		m_producerFilter;
	QString		m_productIDFilter;
	QString		m_sourceFilter;
	QString		m_userKeyFilter;
};

#endif // WindowDBProxyModelH
