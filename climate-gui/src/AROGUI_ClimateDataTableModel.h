#ifndef AROGUI_ClimateDataTableModelH
#define AROGUI_ClimateDataTableModelH

#include <QAbstractTableModel>
#include <QStringList>

#include <ZEP_Unit.h>
#include <ZEP_math.h>

namespace ARO {
class ClimateDataLoader;
}

namespace AROGUI {

/*! Table of one set of climate data: one row per time point (8760 rows for cyclic
	hourly data), the time column and the nine climate components. Edits go straight
	into the loader, which the model does not own.
*/
class ClimateDataTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit ClimateDataTableModel(QObject * parent = nullptr);
	~ClimateDataTableModel() override;

	/*! The data shown (may be null: empty table). */
	void setClimateDataLoader(ARO::ClimateDataLoader * loader);

	/*! Time column as calendar date/time, or as time values in the named time unit.
		Throws ZEP::Exception for an unknown or non-time unit, leaving the model unchanged. */
	void setTimeColumnType(bool showDateTime, const QString & unitName);

	/*! Resets the model after the loader was changed elsewhere. */
	void update();

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	bool setData(const QModelIndex & index, const QVariant & value, int role = Qt::EditRole) override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	/*! Erases rows of data with time points; false for cyclic data and ranges outside the rows. */
	bool removeRows(int row, int count, const QModelIndex & parent = QModelIndex()) override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Writes a block (rows of values) with its top-left cell at (row, column). A block
		that includes the time column may add rows to data with time points. */
	void copyFromMatrix(int row, int column, const ZEP::matrix<double> & block);

	bool showDateTime() const { return m_showDateTime; }
	const ZEP::Unit & timeUnit() const { return m_timeUnit; }

	/*! Year to which time points refer (2007 when the data name none or without data). */
	int referenceYear() const;

private:
	/*! Time point of a row in seconds. */
	double timePoint(int row) const;
	/*! Reads an edited number in the interface locale, then through the value itself. */
	static bool readNumber(const QVariant & value, double & number);

	ARO::ClimateDataLoader *	m_climateDataLoader = nullptr;
	QStringList					m_headers;
	bool						m_showDateTime = true;
	ZEP::Unit					m_timeUnit;
};

} // namespace AROGUI

#endif // AROGUI_ClimateDataTableModelH
