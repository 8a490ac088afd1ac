/*
 * Serves a flat list of colours to Qt views, starting with the built-in set and growing at the end
 * as user colours arrive. Changes go through addColors() or the appendUserColor() overloads, which
 * wrap the edit in the model's begin/end calls so that attached views stay in step. Views read the
 * result back through index() and data().
 */
#include "Pavix_ColorListModel.h"

namespace Pavix {

namespace {

QList<QColor> makeStandardColors() {
	const char * const texts[16] = {
		"#416fce", "#ffaa00", "#ff007f", "#7141d1", "#ffee00", "#45ad45", "#aa0000", "#55aaff",
		"#005500", "#550000", "#ffaaff", "#c66300", "#ff5500", "#aa55ff", "#aaaa00", "#ffffff"
	};
	QList<QColor> list;
	for (const char * t : texts)
		list.append(QColor(QString::fromLatin1(t)));
	return list;
}

const QList<QColor> STANDARD_COLORS = makeStandardColors();

} // namespace


ColorListModel::ColorListModel(QObject * parent) :
	QAbstractListModel(parent),
	m_standardColors(STANDARD_COLORS)
{
	addColors();
}


void ColorListModel::addColors() {
	beginResetModel();
	m_colors = m_standardColors;
	endResetModel();
}


void ColorListModel::appendUserColor(QColor color) {
	beginInsertRows(QModelIndex(), m_colors.size(), m_colors.size());
	m_colors.append(color);
	endInsertRows();
}


void ColorListModel::appendUserColor(QList<QColor> colors) {
	if (colors.isEmpty())
		return;
	// Both bounds are inclusive, hence the -1: three colours added to 16 rows announce rows 16 to
	// 18. An empty list would put the last row before the first, so it returns earlier.
	beginInsertRows(QModelIndex(), m_colors.size(), m_colors.size() + colors.size() - 1);
	m_colors.append(colors);
	endInsertRows();
}


int ColorListModel::rowCount(const QModelIndex & /*parent*/) const {
	return m_colors.size();
}


QModelIndex ColorListModel::index(int row, int column, const QModelIndex & /*parent*/) const {
	return createIndex(row, column);
}


QVariant ColorListModel::data(const QModelIndex & index, int role) const {
	// index() does no range check, so rows past the end have to be rejected here.
	if (!index.isValid() || index.row() >= m_colors.size())
		return QVariant();
	switch (role) {
		case Qt::DisplayRole		: return QString(" ");
		// a user colour's swatch shows its own colour
		case Qt::BackgroundRole		: return m_colors[index.row()];
		case Qt::UserRole + 1		: return m_colors[index.row()];
		default						: return QVariant();
	}
}

} // namespace Pavix
