#ifndef Pavix_TableWidgetH
#define Pavix_TableWidgetH

#include <QWidget>

namespace Pavix {

class Table;

/*! Shows a painted report table and keeps it sized to the widget; the table is not owned. */
class TableWidget : public QWidget {
	Q_OBJECT
public:
	TableWidget(Pavix::Table * table, QWidget * parent = nullptr);

	Pavix::Table * table() { return m_table; }

public slots:
	void repaintTable();

protected:
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	Pavix::Table * m_table;
};

} // namespace Pavix

#endif // Pavix_TableWidgetH
