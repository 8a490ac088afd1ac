#ifndef WindowSelectionWidgetH
#define WindowSelectionWidgetH

#include <memory>

#include <QFrame>
#include <QItemSelection>
#include <QModelIndex>

class QAbstractButton;

namespace Ui {
	class WindowSelectionWidget;
}

namespace MV {
	class Database;
}

class WindowDBModel;
class WindowDBProxyModel;

/*! Window type chooser: a framed panel laid over a table, with filters by glazing
	kind, producer, product ID, data source and user key, the filtered window types and
	"OK", "Cancel" and "No Window". Closing only hides the panel; the opener reads
	m_selectedId afterwards. */
class WindowSelectionWidget : public QFrame {
	Q_OBJECT
public:
	WindowSelectionWidget(QWidget * parent, MV::Database * db);
	~WindowSelectionWidget() override;

	WindowSelectionWidget(const WindowSelectionWidget &) = delete;
	WindowSelectionWidget & operator=(const WindowSelectionWidget &) = delete;

	/*! Makes the type the table's current row; nothing when it is unknown or filtered out. */
	void setSelectedWindow(int id);
	/*! Height of the panel whose table shows rows rows in full (and the filters and buttons). */
	int heightForRows(int rows) const;
	/*! Number of window types the filters let through. */
	int listedWindowCount() const;

	/*! The result: the chosen id, -1 for no choice, -2 for "No Window". */
	int						m_selectedId;

private slots:
	void onWindowSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void onWindowDoubleClicked(const QModelIndex & index);
	void on_buttonBox_clicked(QAbstractButton * button);
	void on_comboBoxGlazingType_currentIndexChanged(int index);
	void on_lineEditProducer_textChanged(const QString & text);
	void on_lineEditProductID_textChanged(const QString & text);
	void on_lineEditDataSource_textChanged(const QString & text);
	void on_comboBoxUserKey_currentIndexChanged(int index);

private:
	/*! Id of the window type behind a proxy index, -1 when it carries none. */
	int windowIdAt(const QModelIndex & proxyIndex) const;

	std::unique_ptr<Ui::WindowSelectionWidget>	m_ui;
	MV::Database				*m_db;
	WindowDBModel				*m_model;
	WindowDBProxyModel			*m_proxy;
};

#endif // WindowSelectionWidgetH
