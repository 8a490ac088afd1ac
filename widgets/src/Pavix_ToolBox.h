#ifndef Pavix_ToolBoxH
#define Pavix_ToolBoxH

#include <memory>
#include <vector>

#include <QIcon>
#include <QWidget>

class QCheckBox;
class QFrame;
class QVBoxLayout;

namespace Pavix {

class ClickableLabel;
class TooltipLabel;

/*! A vertical stack of titled pages of which one is open (an accordion). Headers can
	carry an icon, a check box that enables the page, a colour stripe and a tooltip marker.
*/
class ToolBox : public QWidget {
	Q_OBJECT
public:
	/*! Record of one page: pointers only, the widgets belong to the tool box. */
	class Page : public QWidget {
	public:
		ClickableLabel	*m_label = nullptr;
		ClickableLabel	*m_arrowLabel = nullptr;
		ClickableLabel	*m_iconLabel = nullptr;
		TooltipLabel	*m_tooltipLabel = nullptr;
		QWidget			*m_widget = nullptr;
		QFrame			*m_headerFrame = nullptr;
		QFrame			*m_verticalFrame = nullptr;
		QFrame			*m_colorStripe = nullptr;
		QCheckBox		*m_checkBox = nullptr;
		ToolBox			*m_toolBox = nullptr;
	};

	explicit ToolBox(QWidget * parent = nullptr);
	~ToolBox() override;

	/*! Appends a page (icon may be null) and makes the first page the open one. */
	void addPage(const QString & title, QWidget * widget, QIcon * icon = nullptr);
	QWidget * widget(unsigned int index) const;
	unsigned int currentIndex() const { return m_currentIndex; }
	void setCurrentIndex(unsigned int index);

	void setPageVisibility(int index, bool visible);
	void setPageToolTip(unsigned int index, const QString & text);
	void setPageCheckable(unsigned int index, bool checkable, const QString & toolTip);
	void setPageChecked(unsigned int index, bool checked);
	bool isPageChecked(unsigned int index) const;
	void setPageColor(unsigned int index, const QColor & colour);

	/*! Recolours the pages from the application palette. */
	void updatePageBackgroundColorFromStyle();
	void updateStretchFactors();

	/*! The newest filler widget (null before the first page). */
	QWidget * filler() const { return m_filler; }
	const Page * page(unsigned int index) const { return m_pages.at(index).get(); }

signals:
	void indexChanged(unsigned int currentIndex);
	void pageCheckedChanged(unsigned int index, bool checked);

public slots:
	void onLabelClicked();

private:
	void setArrow(ClickableLabel * label, bool expanded);

	bool			m_enableMultiplePages;
	unsigned int	m_currentIndex;
	std::vector<std::unique_ptr<Page>>	m_pages;
	QVBoxLayout		*m_layout;
	QIcon			m_arrowRight;
	QIcon			m_arrowDown;
	QWidget			*m_filler;
};

} // namespace Pavix

#endif // Pavix_ToolBoxH
