/*
 * Presents the database's window types as a read-only looking table without a copy of its own:
 * each call reads m_db->m_windows again. Rows are positions in that container and can shift when
 * types are added or removed, so callers find a type again by its id. Changes go through helpers
 * that get the container and a function which does the actual change in the database.
 */
#include "WindowDBModel.h"

#include <QIcon>

#include <MV_Database.h>

#include "DBItemRows.h"

namespace {

// the data sources written in the built-in window database
const char * const BUILTIN_DATA_SOURCES[] = {
	QT_TRANSLATE_NOOP("WindowDBModel", "Typical values")
};

} // namespace

WindowDBModel::WindowDBModel(QObject * parent, MV::Database * db) :
	DBItemTableModel(parent),
	m_db(db)
{
	// The check works in debug builds only; the other methods use m_db without testing it.
	Q_ASSERT_X(m_db != nullptr, "[WindowDBModel::WindowDBModel]", "m_db != 0");
}


int WindowDBModel::rowCount(const QModelIndex &) const {
	return static_cast<int>(m_db->m_windows.size());
}


int WindowDBModel::columnCount(const QModelIndex &) const {
	// Column 1 has no header text and shows only the validity icon. WindowDBWidget counts on
	// column 8 being the last, so a new column needs a change there too.
	return 9;
}


QVariant WindowDBModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.column() < 0)
		return QVariant();
	MV::WindowType * wt = DBItemRows::itemAt(m_db->m_windows, index.row());
	if (wt == nullptr)
		return QVariant();
	// This comes before the column is looked at, so every cell of a row answers these roles alike;
	// WindowDBWidget reads the id from whichever cell is current.
	if (role >= Qt::UserRole)
		return itemRole(wt, role);
	const int column = index.column();
	if (role == Qt::DisplayRole) {
		switch (column) {
			case 0: return wt->m_id;
			case 2: return wt->name();
			// The L in the placeholder formats by the locale: 1.3 appears as "1.30" or, in German,
			// "1,30".
			case 3: return QString("%L1").arg(wt->m_uValue, 0, 'f', 2);
			case 4: return QString("%L1").arg(wt->m_shgc, 0, 'f', 2);
			case 5: return QString("%L1").arg(wt->m_frameFactor, 0, 'f', 2);
			case 6: return dataSourceText(*wt);
			case 7: return wt->m_producer;
			case 8: return wt->m_productID;
			default: return QVariant();
		}
	}
	if (role == Qt::DecorationRole && column == 1)
		return QIcon(wt->isValid() ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
	if (role == Qt::TextAlignmentRole && column >= 3 && column <= 5)
		return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
	return QVariant();
}


QVariant WindowDBModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case 0: return tr("Id");
		// as the other database lists head their name column
		case 2: return tr("Name");
		case 3: return tr("Uw [W/m²K]");
		case 4: return tr("g [-]");
		case 5: return tr("f [-]");
		case 6: return tr("Data source");
		case 7: return tr("Producer");
		case 8: return tr("Product ID");
		default: return QVariant();
	}
}


QModelIndex WindowDBModel::addWindowType() {
	MV::WindowType type;
	// The function receives the id to use from insertItem(). WindowDBWidget takes an invalid index
	// as the sign that no id is left.
	return insertItem(m_db->m_windows, m_db->m_lastWindowId, [&](unsigned int id) { m_db->addWindowType(type, id); });
}


bool WindowDBModel::removeWindowType(const QModelIndex & index) {
	return removeItem(m_db->m_windows, index, [this](unsigned int id) { m_db->deleteWindowType(id); });
}


QModelIndex WindowDBModel::indexById(unsigned int id) const {
	return indexOfId(m_db->m_windows, id);
}


void WindowDBModel::windowTypeChanged(unsigned int id) {
	itemChanged(m_db->m_windows, id);
}


QString WindowDBModel::dataSourceText(const MV::WindowType & type) {
	// A user's own text is shown as typed, even when it equals a built-in one. For built-in types
	// only the texts listed in BUILTIN_DATA_SOURCES are translated, so a new one has to be added
	// there; otherwise it is shown untranslated.
	if (!type.m_builtin)
		return type.m_dataSource;
	for (const char * text : BUILTIN_DATA_SOURCES)
		if (type.m_dataSource == QLatin1String(text))
			return tr(text);
	return type.m_dataSource;
}
