/*
 * Filters and sorts window types by reading the type behind a row, not the text of its cells. Each
 * setter stores its filter and calls refilter(), which has the rows judged anew.
 * filterAcceptsRow() lets a row pass only when the glazing kind and all four text filters agree,
 * while lessThan() compares names alone.
 */
#include "WindowDBProxyModel.h"

#include <QRegularExpression>

#include <MV_WindowType.h>

#include "DBItemRows.h"
#include "WindowDBModel.h"

namespace {

/*! True when one of the blank-separated wildcard words of filter matches the whole
	text (case-insensitive); an empty filter matches everything, one of blanks only nothing. */
bool matchesFilter(const QString & text, const QString & filter) {
	if (filter.isEmpty())
		return true;
	const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
	for (const QString & word : words) {
		// The expression is anchored at both ends: "glas" does not match "Glaswerk", but "glas*"
		// does. The words are alternatives, so "ab* *yz" accepts "abc" as well as "xyz".
		const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(word),
									QRegularExpression::CaseInsensitiveOption);
		if (re.match(text).hasMatch())
			return true;
	}
	return false;
}

} // namespace


// The start value is outside the range that filterAcceptsRow() tests, so at first no kind is
// hidden.
WindowDBProxyModel::WindowDBProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent),
	m_glazingKindFilter(MV::WindowType::GK_MISCELLANEOUS)
{
}


void WindowDBProxyModel::setGlazingKindFilter(int filter) {
	m_glazingKindFilter = filter;
	refilter();
}


void WindowDBProxyModel::setProducerFilter(QString filter) {
	m_producerFilter = filter;
	refilter();
}


void WindowDBProxyModel::setProductIDFilter(QString filter) {
	m_productIDFilter = filter;
	refilter();
}


void WindowDBProxyModel::setSourceFilter(QString filter) {
	m_sourceFilter = filter;
	refilter();
}


void WindowDBProxyModel::setUserKeyFilter(QString filter) {
	m_userKeyFilter = filter;
	refilter();
}


void WindowDBProxyModel::refilter() {
	// invalidate() discards the present mapping, so rows are both filtered and sorted again.
	invalidate();
	emit layoutChanged();
}


bool WindowDBProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const MV::WindowType * wt = DBItemRows::itemOf<MV::WindowType>(sourceModel()->index(sourceRow, 0, sourceParent));
	// A row without a window type behind it cannot be judged and stays visible.
	if (wt == nullptr)
		return true;
	// With filter 2 only types of kind 2 go on to the text filters; with 5 or -1 the kind is not
	// compared.
	if (m_glazingKindFilter >= MV::WindowType::GK_SINGLE_GLAZING && m_glazingKindFilter < MV::WindowType::GK_MISCELLANEOUS
		&& m_glazingKindFilter != wt->m_glazingKind)
		return false;
	// The source filter works on the text as shown, so for built-in types the user has to enter
	// the translated wording.
	return matchesFilter(wt->m_producer, m_producerFilter) && matchesFilter(wt->m_productID, m_productIDFilter)
		&& matchesFilter(WindowDBModel::dataSourceText(*wt), m_sourceFilter) && matchesFilter(wt->m_userKey, m_userKeyFilter);
}


bool WindowDBProxyModel::lessThan(const QModelIndex & left, const QModelIndex & right) const {
	const MV::WindowType * windowLeft = DBItemRows::itemOf<MV::WindowType>(left);
	const MV::WindowType * windowRight = DBItemRows::itemOf<MV::WindowType>(right);
	Q_ASSERT_X(windowLeft != nullptr, "[WindowDBProxyModel::lessThan]", "windowLeft != nullptr");
	Q_ASSERT_X(windowRight != nullptr, "[WindowDBProxyModel::lessThan]", "windowRight != nullptr");
	// Without the debug assertions a missing type makes neither row the smaller one, so they count
	// as equal.
	if (windowLeft == nullptr || windowRight == nullptr)
		return false;
	// Case counts, so "Zeta" comes before "alpha". A descending sort order reverses the result.
	return QString::compare(windowLeft->name(), windowRight->name(), Qt::CaseSensitive) < 0;
}
