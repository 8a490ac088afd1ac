#ifndef Pavix_ColorListModelH
#define Pavix_ColorListModelH

#include <QAbstractListModel>
#include <QColor>
#include <QList>

namespace Pavix {

/*! List of 16 standard colours followed by user colours; colour in Qt::UserRole + 1. */
class ColorListModel : public QAbstractListModel {
	Q_OBJECT
public:
	explicit ColorListModel(QObject * parent = nullptr);

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;

	/*! Back to the standard colours only (user colours are dropped). */
	void addColors();
	void appendUserColor(QColor color);
	void appendUserColor(QList<QColor> colors);

private:
	QList<QColor>	m_colors;
	QList<QColor>	m_standardColors;
};

} // namespace Pavix

#endif // Pavix_ColorListModelH
