/*
 * Holds the materials, one per row, and turns them into table cells. The column list fixed in the
 * constructor maps a column number to a parameter, and data() combines it with the row's material
 * and the role. Each valid index carries the raw material pointer, while the unique_ptr in
 * m_materials keeps ownership. Methods that change the materials rebuild the capability pixmaps
 * before the views are told, so that both lists stay parallel.
 */
#include "Pavix_MaterialTableModel.h"

#include <algorithm>

#include <QBrush>
#include <QLocale>
#include <QPainter>

#include "Pavix_Colors.h"

namespace Pavix {

MaterialTableModel::MaterialTableModel(const QSet<MaterialBase::parameter_t> & parameters, QObject * parent) :
	QAbstractTableModel(parent)
{
	// A QSet has no defined order; walking the enumerators makes the column order depend on the
	// chosen parameters alone. The selection widget relies on this order when it counts columns.
	for (int p = 0; p < MaterialBase::NUM_MP; ++p) {
		if (parameters.contains(static_cast<MaterialBase::parameter_t>(p)))
			m_columnParameterMapping.push_back(static_cast<MaterialBase::parameter_t>(p));
	}
}


MaterialTableModel::~MaterialTableModel() = default;


QModelIndex MaterialTableModel::index(int row, int column, const QModelIndex & parent) const {
	if (parent.isValid() || row < 0 || row >= (int)m_materials.size()
		|| column < 0 || column >= (int)m_columnParameterMapping.size())
		return QModelIndex();
	return createIndex(row, column, m_materials[(size_t)row].get());
}


QModelIndex MaterialTableModel::parent(const QModelIndex & /*child*/) const {
	return QModelIndex();
}


int MaterialTableModel::rowCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : (int)m_materials.size();
}


int MaterialTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : (int)m_columnParameterMapping.size();
}


// Feeds both the default display text and the raw Qt::UserRole value, so the two come from the
// same number.
static double numericValue(const MaterialBase & m, MaterialBase::parameter_t p) {
	switch (p) {
		case MaterialBase::MP_RHO:		return m.rho();
		case MaterialBase::MP_CET:		return m.cp();
		case MaterialBase::MP_LAMBDA:	return m.lambda();
		case MaterialBase::MP_MEW:		return m.mu();
		case MaterialBase::MP_W80:		return m.w80();
		case MaterialBase::MP_WSAT:		return m.wsat();
		case MaterialBase::MP_AW:		return m.aw();
		case MaterialBase::MP_SD:		return m.sd();
		case MaterialBase::MP_KAIR:		return m.kair();
		default:						return 0;
	}
}


static QString textValue(const MaterialBase & m, MaterialBase::parameter_t p) {
	switch (p) {
		case MaterialBase::MP_NAME:			return m.name();
		case MaterialBase::MP_PRODUCT_ID:	return m.productName();
		case MaterialBase::MP_PRODUCER:		return m.producer();
		case MaterialBase::MP_SOURCE:		return m.dataSource();
		default:							return QString();
	}
}


QVariant MaterialTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() >= (int)m_materials.size()
		|| index.column() < 0 || index.column() >= (int)m_columnParameterMapping.size())
		return QVariant();
	const MaterialBase * mat = m_materials[(size_t)index.row()].get();
	if (mat == nullptr)
		return QVariant();
	const MaterialBase::parameter_t p = m_columnParameterMapping[(size_t)index.column()];

	switch (role) {
		case Qt::DisplayRole:
		case Qt::EditRole:
			switch (p) {
				case MaterialBase::MP_ID:
					return QString("%1").arg(mat->id());
				case MaterialBase::MP_PARA_VIEW:
					return QVariant();
				case MaterialBase::MP_NAME:
				case MaterialBase::MP_PRODUCT_ID:
				case MaterialBase::MP_PRODUCER:
				case MaterialBase::MP_SOURCE:
					return textValue(*mat, p);
				case MaterialBase::MP_CATEGORY:
					return MaterialCategory::name(mat->category().category());
				default: {
					const double val = numericValue(*mat, p);
					if (mat->m_valueFormatter)
						return mat->m_valueFormatter(p, val);
					// Small quantities need three decimals: a lambda of 0.0354 shows as 0.035,
					// while one decimal would make it 0.0. The L in the format applies the default
					// locale's separators.
					const int prec = (p == MaterialBase::MP_LAMBDA || p == MaterialBase::MP_AW
									  || p == MaterialBase::MP_SD || p == MaterialBase::MP_KAIR) ? 3 : 1;
					return QString("%L1").arg(val, 0, 'f', prec);
				}
			}

		case Qt::DecorationRole:
			if (p == MaterialBase::MP_PARA_VIEW && index.row() < m_capabilityPixmaps.size())
				return m_capabilityPixmaps[index.row()];
			return QVariant();

		case Qt::TextAlignmentRole:
			// Relies on the enumerator order, with the numeric parameters after MP_SOURCE. A text
			// parameter added behind them would be right-aligned and, without a case of its own,
			// show numericValue()'s 0.
			if (p > MaterialBase::MP_SOURCE)
				return int(Qt::AlignRight | Qt::AlignVCenter);
			return int(Qt::AlignLeft | Qt::AlignVCenter);

		case Qt::ForegroundRole:
			return QBrush(Qt::black);

		// Values as they are, not as shown: the numbers 9 and 10 compare in the right order, while
		// the texts "9" and "10" would not.
		case Qt::UserRole:
			switch (p) {
				case MaterialBase::MP_ID:			return mat->id();
				case MaterialBase::MP_PARA_VIEW:	return mat->capabilities();
				case MaterialBase::MP_NAME:
				case MaterialBase::MP_PRODUCT_ID:
				case MaterialBase::MP_PRODUCER:
				case MaterialBase::MP_SOURCE:		return textValue(*mat, p);
				case MaterialBase::MP_CATEGORY:		return (int)mat->category().category();
				default:							return numericValue(*mat, p);
			}

		case Qt::UserRole + 1:
			return mat->m_id;

		case Qt::UserRole + 2:
			// MaterialDBItemDelegate::paint() reads this role and the next by number, so a change
			// has to be made on both sides together.
			return !mat->isUserDefined();

		case Qt::UserRole + 3:
			return (int)p;

		default:
			return QVariant();
	}
}


QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole
		|| section < 0 || section >= (int)m_columnParameterMapping.size())
		return QVariant();
	const QChar sup2(0x00B2);
	const QChar sup3(0x00B3);
	switch (m_columnParameterMapping[(size_t)section]) {
		case MaterialBase::MP_ID:			return tr("ID");
		case MaterialBase::MP_PARA_VIEW:	return QVariant();
		case MaterialBase::MP_NAME:			return tr("Name");
		case MaterialBase::MP_CATEGORY:		return tr("Category");
		case MaterialBase::MP_PRODUCT_ID:	return tr("ProductName");
		case MaterialBase::MP_PRODUCER:		return tr("Producer");
		case MaterialBase::MP_SOURCE:		return tr("DataSource");
		case MaterialBase::MP_RHO:			return tr("%1 [kg/m%2]").arg(QChar(0x03C1)).arg(sup3);
		case MaterialBase::MP_CET:			return tr("cp [J/kgK]");
		case MaterialBase::MP_LAMBDA:		return tr("%1 [W/mK]").arg(QChar(0x03BB));
		case MaterialBase::MP_MEW:			return tr("%1 [-]").arg(QChar(0x03BC));
		case MaterialBase::MP_W80:			return tr("W80 [kg/m%1]").arg(sup3);
		case MaterialBase::MP_WSAT:			return tr("WSat [kg/m%1]").arg(sup3);
		case MaterialBase::MP_AW:			return tr("Aw\n[kg/m%1s%2]").arg(sup2).arg(QChar(0x00BD));
		case MaterialBase::MP_SD:			return tr("sd [m]");
		case MaterialBase::MP_KAIR:			return tr("Kair [s/m]");
		default:							return QVariant();
	}
}


Qt::ItemFlags MaterialTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}


void MaterialTableModel::setMaterials(const std::vector<MaterialBase*> & materials) {
	beginResetModel();
	// objects that are shown now and given again must survive the reset
	QSet<MaterialBase*> taken;
	for (std::unique_ptr<MaterialBase> & m : m_materials) {
		// Gives up ownership so that clear() does not delete the object: with A and B shown and B
		// and C given, A is deleted, B is taken up again and C is new.
		if (materials.end() != std::find(materials.begin(), materials.end(), m.get()))
			m.release();
	}
	m_materials.clear();
	for (MaterialBase * m : materials) {
		// the same object twice would be deleted twice
		if (m != nullptr && taken.contains(m))
			continue;
		taken.insert(m);
		// A null entry is not dropped but becomes an empty row, which is why data() and rowOfId()
		// test for null.
		m_materials.emplace_back(m);
	}
	updateCapabilityPixmaps();
	endResetModel();
}


MaterialBase * MaterialTableModel::materialById(int id) const {
	const int row = rowOfId(id);
	// The model stays the owner; the pointer is good until the row is removed, replaced or left
	// out of a reset.
	return row < 0 ? nullptr : m_materials[(size_t)row].get();
}


void MaterialTableModel::updateCapabilityPixmaps() {
	m_capabilityPixmaps.clear();
	// bar order: heat, water, vapour, air
	const struct { int flag; const QColor * color; } bars[] = {
		{ MaterialBase::CAP_HEAT, &ColorHeat },
		{ MaterialBase::CAP_WATER, &ColorWater },
		{ MaterialBase::CAP_VAPOR, &ColorVapor },
		{ MaterialBase::CAP_AIR, &ColorAir }
	};
	// A pixmap of height 0 would be null and could not be painted on.
	const int height = std::max(1, m_rowHeight);
	for (const std::unique_ptr<MaterialBase> & m : m_materials) {
		QPixmap pix(36, height);
		pix.fill(Qt::transparent);
		const int caps = m ? m->capabilities() : 0;
		QPainter painter(&pix);
		painter.setPen(Qt::NoPen);
		for (int i = 0; i < 4; ++i) {
			// Each capability has a fixed place, so the bars line up across rows: heat and vapour
			// alone fill pixels 0 to 5 and 12 to 17, with a gap for water between them.
			if (caps & bars[i].flag)
				painter.fillRect(QRect(6 * i, 0, 6, height), *bars[i].color);
		}
		painter.end();
		m_capabilityPixmaps.append(pix);
	}
}


int MaterialTableModel::rowOfId(int id) const {
	for (size_t i = 0; i < m_materials.size(); ++i) {
		if (m_materials[i] && m_materials[i]->id() == id)
			return (int)i;
	}
	return -1;
}


void MaterialTableModel::removeMaterial(int id) {
	const int row = rowOfId(id);
	if (row < 0)
		return;
	beginRemoveRows(QModelIndex(), row, row);
	m_materials.erase(m_materials.begin() + row);
	// Must precede endRemoveRows(): views may ask for pixmaps as soon as that runs, and the rows
	// below have moved up by one.
	updateCapabilityPixmaps();
	endRemoveRows();
}


bool MaterialTableModel::addMaterial(MaterialBase * material) {
	if (material == nullptr || rowOfId(material->id()) >= 0)
		return false;
	// New materials go to the end: with 5 rows the new one gets row 5, the old size.
	const int row = (int)m_materials.size();
	beginInsertRows(QModelIndex(), row, row);
	m_materials.emplace_back(material);
	updateCapabilityPixmaps();
	endInsertRows();
	return true;
}


bool MaterialTableModel::changeMaterial(MaterialBase * material) {
	if (material == nullptr)
		return false;
	const int row = rowOfId(material->id());
	if (row < 0)
		return false;
	// handing back the object already shown must not delete it
	if (m_materials[(size_t)row].get() != material)
		m_materials[(size_t)row].reset(material);
	// Needed even for the same object, as its capabilities may have been edited in place.
	updateCapabilityPixmaps();
	// The material keeps its row because the id is the same, so dataChanged is enough. Without
	// columns, index(row, -1) would be invalid.
	if (columnCount() > 0)
		emit dataChanged(index(row, 0), index(row, columnCount() - 1));
	return true;
}

} // namespace Pavix
