#ifndef Pavix_SplitterH
#define Pavix_SplitterH

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QSplitter;
class QVBoxLayout;

namespace Pavix {

class FeatureWidget;

/*! A splitter that re-divides its space whenever a widget is added or collapsed:
	collapsed widgets get the smallest share, the others share the rest equally; when
	all are collapsed a filler keeps them packed at the top.
*/
class Splitter : public QWidget {
	Q_OBJECT
public:
	explicit Splitter(QWidget * parent = nullptr);
	Splitter(Qt::Orientation orientation, QWidget * parent = nullptr);

	void addWidget(QWidget * w);
	/*! index must be below the widget count (use addWidget to append). */
	void insertWidget(int index, QWidget * w);
	int widgetIndex(QWidget * w) const;
	void setWidgetCollapsed(QWidget * w, bool collapsed);
	void adjustSizes();

	QSplitter * splitter() const { return m_splitter; }
	QWidget * filler() const { return m_filler; }

public slots:
	void resizeWidgetsCollapsed(Pavix::FeatureWidget * widget);
	void resizeWidgetsExpand(Pavix::FeatureWidget * widget);

private:
	void setup(Qt::Orientation orientation);

	QSplitter		*m_splitter;
	QVBoxLayout		*m_verticalLayout;
	QHBoxLayout		*m_horizontalLayout;
	QWidget			*m_filler;
	QList<bool>		m_collapsedWidgets;
};

} // namespace Pavix

#endif // Pavix_SplitterH
