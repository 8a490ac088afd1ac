#ifndef Pavix_FilterComboBoxProxyModelH
#define Pavix_FilterComboBoxProxyModelH

#include <QSortFilterProxyModel>

namespace Pavix {

/*! Accepts the rows whose display text contains the filter text, ignoring case. */
class FilterComboBoxProxyModel : public QSortFilterProxyModel {
public:
	explicit FilterComboBoxProxyModel(QObject * parent = nullptr);
	~FilterComboBoxProxyModel() override;

	void setFilter(const QString & text);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;

private:
	QString m_filter;
};

} // namespace Pavix

#endif // Pavix_FilterComboBoxProxyModelH
