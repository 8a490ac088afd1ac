#ifndef WindowEditorCoreH
#define WindowEditorCoreH

#include <vector>

#include <QString>

class QAbstractItemModel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QwtPlot;
class QwtPlotCurve;

namespace Pavix {
	class ValidatingLineEdit;
}

namespace MV {
	class Database;
	class WindowType;
}

/*! What both window type editors share: the type being edited, the rules for storing
	names, numbers and texts, and the angle-dependent SHGC as table, point count and
	curve. The editors keep their own forms and hand their widgets over.
	Every store function returns whether it changed the type; it has then marked the
	database modified and announced the change to the table model. */
class WindowEditorCore {
public:
	/*! tolerance: two values this close count as equal (0: exact comparison);
		context: translation context of the plot and table texts. */
	WindowEditorCore(MV::Database * db, QAbstractItemModel * model, double tolerance, const char * context);

	/*! The form fields both editors have. */
	struct Fields {
		QLineEdit					*nameEn;
		QLineEdit					*nameDe;
		Pavix::ValidatingLineEdit	*u;
		Pavix::ValidatingLineEdit	*g;
		Pavix::ValidatingLineEdit	*f;
		QSpinBox					*spinBox;
		QTableWidget				*table;
	};

	/*! Ranges and error texts of the U, g and f fields; a value they refuse is not stored. */
	static void setupNumberFields(Pavix::ValidatingLineEdit * u, Pavix::ValidatingLineEdit * g,
								  Pavix::ValidatingLineEdit * f);

	/*! The plot's axes and grid and the (hidden) SHGC curve. */
	void setupPlot(QwtPlot * plot, QTableWidget * table, QSpinBox * spinBox);

	/*! Rebuilds table, point count and curve from type (table and spin box signals blocked). */
	void showShgc(const MV::WindowType & type);
	/*! Empties table, point count and curve: nothing of a type is left to see. */
	void clearShgc();

	/*! Empties names and numbers and makes them and the point count read-only. */
	void clearFields(const Fields & fields);
	/*! Fills names, numbers and the SHGC of type, read-only for a built-in type. */
	void showFields(const Fields & fields, const MV::WindowType & type);

	/*! The type shown when it may be changed (not built-in), else null. */
	MV::WindowType * editable() const;

	bool storeName(const QString & langId, const QString & text);
	/*! Stores a number the user typed into edit when the field accepts it; with
		updateCurve (g) the curve follows. */
	bool storeNumber(Pavix::ValidatingLineEdit * edit, double & member, bool updateCurve);
	bool storeText(const QString & text, QString & member);
	/*! New number of curve points: removes inner points or adds points before the last.
		A count whose new points cannot be told apart from their neighbours is refused with
		a message; false, and nothing marked modified, when nothing was stored. */
	bool setPointCount(int count);
	/*! An edited table cell; keeps the cell red when the value is refused. */
	bool storeCell(QTableWidgetItem * item);

	/*! Marks the database modified and repaints the type's row. */
	void announce();

	/*! Points into the database; null while no type is shown. */
	MV::WindowType		*m_current;

private:
	bool equal(double a, double b) const;
	QString translated(const char * text) const;
	void markCell(QTableWidgetItem * item, bool invalid);
	/*! The cell's tool tip says why a number-like text ("1.800") is refused; empty else. */
	void showRefusal(QTableWidgetItem * item);
	bool storeRelativeValue(QTableWidgetItem * item, std::vector<double> & x, std::vector<double> & y);
	bool storeAngle(QTableWidgetItem * item, std::vector<double> & x, std::vector<double> & y);

	MV::Database		*m_db;
	QAbstractItemModel	*m_model;
	double				m_tolerance;
	const char			*m_context;
	QwtPlot				*m_plot;
	QTableWidget		*m_table;
	QSpinBox			*m_spinBox;
	/*! The smallest point count of the form's spin box. */
	int					m_pointMinimum;
	/*! Owned by the plot. */
	QwtPlotCurve		*m_curve;
};

#endif // WindowEditorCoreH
