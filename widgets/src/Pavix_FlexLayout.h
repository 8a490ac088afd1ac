#ifndef Pavix_FlexLayoutH
#define Pavix_FlexLayoutH

#include <QList>
#include <QWidget>

class QScrollArea;

namespace Pavix {

/*! Arranges child widgets like words in a paragraph: rows wrapping at the available
	width (or columns wrapping at the available height) with a 6-pixel gap, inside a
	scroll area for the overflow. Widgets keep their own size. Needs a parent widget.
*/
class FlexLayout : public QWidget {
	Q_OBJECT
public:
	enum FlowDirection {
		LeftToRight = 0,
		TopToBottom = 1
	};

	/*! One placed widget. */
	struct Item {
		QWidget	*widget;
		int		width;
		int		height;
		int		x;
		int		y;
	};

	explicit FlexLayout(QWidget * parent = nullptr);

	FlowDirection flowDirection() const { return m_flowDirection; }
	void setFlowDirection(FlowDirection flowDirection);

	void addWidget(QWidget * w);
	/*! Removes and deletes the first entry equal to w; nothing when w is not in the list. */
	void removeWidget(QWidget * w);
	void removeWidgetAt(int index);
	void clearWidgets();
	/*! Replaces the entry without re-parenting or showing w; the old widget is left alone. */
	void setWidget(int index, QWidget * w);
	QWidget * widget(int index) const { return m_widgets.at(index); }
	int widgetCount() const { return m_widgets.count(); }
	int visibleWidgetCount() const;

	/*! Places the visible widgets; width and height are left untouched when the
		available extent is 0 or less. */
	void calculateLayout(QList<Item> & items, unsigned int & width, unsigned int & height) const;
	void updateLayout();

	QSize sizeHint() const override;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	static const int GAP = 6;

	FlowDirection		m_flowDirection;
	QScrollArea			*m_scrollArea;
	QWidget				*m_contentWidget;
	QList<QWidget*>		m_widgets;
};

} // namespace Pavix

#endif // Pavix_FlexLayoutH
