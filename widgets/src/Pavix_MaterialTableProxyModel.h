#ifndef Pavix_MaterialTableProxyModelH
#define Pavix_MaterialTableProxyModelH

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QVector>

namespace Pavix {

/*! Filters and sorts the rows of the material table model.

	Each text filter is a list of blank-separated words with the wildcards * and ?, matched
	somewhere in the text, ignoring case. A name passes when every word matches; producer,
	data source and remarks pass when any word does.
	Materials with a density above 0.1 kg/m3 always sort before the others in ascending order.
*/
class MaterialTableProxyModel : public QSortFilterProxyModel {
	Q_OBJECT
public:
	explicit MaterialTableProxyModel(QObject * parent = nullptr);

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	/*! Row numbers (from 1) in the vertical header, the source's headers otherwise. */
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! View row of the material with that id, -1 when missing or filtered out. */
	int getRow(int id) const;

public slots:
	/*! Category 0..12 that rows must have; any other value lets all pass. */
	void setCategoryFilter(int category);
	void setNameFilter(QString filter);
	void setProducerFilter(QString filter);
	void setSourceFilter(QString filter);
	/*! Matched against the remarks. */
	void setCommentFilter(QString filter);
	/*! Stored only: the material interface has no notion of deprecated materials. */
	void setShowDeprecatedFilter(bool showDeprecated);
	/*! Capability flags rows must all have; 0 or less requires none. */
	void setCapabilityFilter(int capabilities);

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;
	bool lessThan(const QModelIndex & left, const QModelIndex & right) const override;

private:
	/*! A filter text with its words compiled once. */
	struct WordFilter {
		void set(const QString & filter);
		bool passes(const QString & text) const;

		QString								m_text;
		QVector<QRegularExpression>			m_words;
		/*! Every word must match (else any word). */
		bool								m_everyWord = false;
	};

	int				m_categoryFilter = -1;
	WordFilter		m_nameFilter;
	WordFilter		m_producerFilter;
	WordFilter		m_sourceFilter;
	WordFilter		m_commentFilter;
	bool			m_showDeprecated = true;
	int				m_capabilityFilter = 0;
};

} // namespace Pavix

#endif // Pavix_MaterialTableProxyModelH
