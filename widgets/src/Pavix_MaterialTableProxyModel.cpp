/*
 * Decides which material rows a view shows and in what order, working on the MaterialBase objects
 * behind the source indexes. Each filter setter stores its criterion and calls invalidate(), after
 * which Qt asks filterAcceptsRow() and lessThan() again. Text filters are compiled once when set
 * and then only matched per row. Indexes that do not lead to a material are accepted by the filter
 * and sorted by Qt's own comparison.
 */
#include "Pavix_MaterialTableProxyModel.h"

#include "Pavix_MaterialBase.h"
#include "Pavix_MaterialTableModel.h"

namespace Pavix {

namespace {

/*! Unanchored pattern of a wildcard word: * any text, ? one character (a slash included). */
QString wildcardPattern(const QString & word) {
	QString pattern;
	// Twice the length is enough: a * grows to two characters and an escaped character gains one
	// backslash. "GK*1?" becomes "GK.*1.".
	pattern.reserve(word.size() * 2);
	for (const QChar c : word) {
		if (c == QLatin1Char('*'))
			pattern += QLatin1String(".*");
		else if (c == QLatin1Char('?'))
			pattern += QLatin1Char('.');
		else
			pattern += QRegularExpression::escape(QString(c));
	}
	return pattern;
}

/*! Material behind an index of the material table model, nullptr for any other index. */
const MaterialBase * materialOf(const QModelIndex & index) {
	// An index of the proxy itself fails this check too; it must be mapped to the source first,
	// because its internal pointer belongs to the proxy.
	if (!index.isValid() || qobject_cast<const MaterialTableModel*>(index.model()) == nullptr)
		return nullptr;
	// The cast relies on the table model keeping a MaterialBase pointer in its indexes; a change
	// there must be matched here.
	return static_cast<const MaterialBase*>(index.internalPointer());
}

} // namespace


void MaterialTableProxyModel::WordFilter::set(const QString & filter) {
	m_text = filter;
	m_words.clear();
	// Without the dot option a * would stop at a line break in a text of several lines.
	const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
	for (const QString & w : words)
		m_words.append(QRegularExpression(wildcardPattern(w),
				QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
}


bool MaterialTableProxyModel::WordFilter::passes(const QString & text) const {
	if (m_text.isEmpty())
		return true;
	if (m_words.isEmpty())
		return false;	// blanks only
	// One word can settle the result early: a miss when all must match, a hit when any will do.
	// With "ab cd" on "xcdx", the first mode fails at "ab", the second succeeds at "cd". Reaching
	// the end means all matched or none did, which is just what m_everyWord then says.
	for (const QRegularExpression & re : m_words) {
		const bool match = re.match(text).hasMatch();
		if (m_everyWord && !match)
			return false;
		if (!m_everyWord && match)
			return true;
	}
	return m_everyWord;
}


MaterialTableProxyModel::MaterialTableProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent)
{
	// "M von A" narrows the list to the names with all three words
	m_nameFilter.m_everyWord = true;
}


QVariant MaterialTableProxyModel::data(const QModelIndex & index, int role) const {
	return QSortFilterProxyModel::data(index, role);
}


QVariant MaterialTableProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation == Qt::Vertical && role == Qt::DisplayRole)
		return QString("%1").arg(section + 1);
	// The section is passed on unmapped, which fits column headers because this class filters no
	// columns.
	return sourceModel() != nullptr ? sourceModel()->headerData(section, orientation, role) : QVariant();
}


int MaterialTableProxyModel::getRow(int id) const {
	// An id of -1 stands for no material and is not searched for. For a row that is filtered out,
	// mapFromSource() below gives an invalid index, whose row is -1 as well.
	if (id == -1 || sourceModel() == nullptr)
		return -1;
	const int rows = sourceModel()->rowCount();
	for (int r = 0; r < rows; ++r) {
		const QModelIndex src = sourceModel()->index(r, 0);
		const MaterialBase * mat = materialOf(src);
		if (mat != nullptr && mat->id() == id)
			return mapFromSource(src).row();
	}
	return -1;
}


void MaterialTableProxyModel::setCategoryFilter(int category) {
	m_categoryFilter = category;
	invalidate();
}


void MaterialTableProxyModel::setNameFilter(QString filter) {
	m_nameFilter.set(filter);
	invalidate();
}


void MaterialTableProxyModel::setProducerFilter(QString filter) {
	m_producerFilter.set(filter);
	invalidate();
}


void MaterialTableProxyModel::setSourceFilter(QString filter) {
	m_sourceFilter.set(filter);
	invalidate();
}


void MaterialTableProxyModel::setCommentFilter(QString filter) {
	m_commentFilter.set(filter);
	invalidate();
}


void MaterialTableProxyModel::setShowDeprecatedFilter(bool showDeprecated) {
	m_showDeprecated = showDeprecated;
	invalidate();
}


void MaterialTableProxyModel::setCapabilityFilter(int capabilities) {
	m_capabilityFilter = capabilities;
	invalidate();
}


bool MaterialTableProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const QModelIndex src = sourceModel()->index(sourceRow, 0, sourceParent);
	const MaterialBase * mat = materialOf(src);
	if (mat == nullptr)
		return true;
	// The default of -1 lies outside this range, so the category is not compared until a real one
	// is set.
	if (m_categoryFilter >= MaterialCategory::MC_COATING && m_categoryFilter < MaterialCategory::MC_UNKNOWN
		&& m_categoryFilter != mat->category().category())
		return false;
	if (!m_nameFilter.passes(mat->name()))
		return false;
	if (!m_producerFilter.passes(mat->producer()))
		return false;
	if (!m_sourceFilter.passes(mat->dataSource()))
		return false;
	if (!m_commentFilter.passes(mat->notes()))
		return false;
	// Every requested bit must be present: with filter 5, capabilities 7 pass (7 & 5 = 5) and 4
	// fail (4 & 5 = 4).
	if (m_capabilityFilter > 0 && (mat->capabilities() & m_capabilityFilter) != m_capabilityFilter)
		return false;
	return true;
}


// Density outranks the sorted column. When both densities are on the same side of 0.1 the column
// decides. Qt reverses the order for descending sorts, which brings the low densities to the top.
bool MaterialTableProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	const MaterialBase * a = materialOf(left);
	const MaterialBase * b = materialOf(right);
	if (a == nullptr || b == nullptr)
		return QSortFilterProxyModel::lessThan(left, right);

	// materials without real density (air layers and the like) go to the end
	const bool lowA = a->rho() <= 0.1;
	const bool lowB = b->rho() <= 0.1;
	if (lowA && !lowB)
		return false;
	if (lowB && !lowA)
		return true;

	// Text parameters compare as displayed, ignoring case. The others compare by raw number, so 9
	// comes before 10, which as text would be the other way round.
	const int p = left.data(Qt::UserRole + 3).toInt();
	if (left.column() != right.column() || (p >= MaterialBase::MP_PARA_VIEW && p <= MaterialBase::MP_SOURCE)) {
		return QString::compare(left.data(Qt::DisplayRole).toString(),
								right.data(Qt::DisplayRole).toString(), Qt::CaseInsensitive) < 0;
	}
	return left.data(Qt::UserRole).toDouble() < right.data(Qt::UserRole).toDouble();
}

} // namespace Pavix
