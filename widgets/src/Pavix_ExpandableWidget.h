#ifndef Pavix_ExpandableWidgetH
#define Pavix_ExpandableWidgetH

#include <memory>

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QPropertyAnimation;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace Pavix {

/*! A titled section whose content frame opens and closes with an animation. A layout
	set on the widget beforehand (e.g. by a Designer form) is moved into the frame.
*/
class ExpandableWidget : public QWidget {
	Q_OBJECT
public:
	explicit ExpandableWidget(QWidget * parent = nullptr);
	~ExpandableWidget() override;

	void setTitle(const QString & title);
	QString title() const { return m_title; }

	void setExpanded(bool expanded);
	bool isExpanded() const { return m_expanded; }

	void setAnimationDuration(int ms) { m_animationDuration = ms; }

	/*! Replaces the frame's content by w (nothing when null). */
	void setContentWidget(QWidget * w);

	bool eventFilter(QObject * watched, QEvent * event) override;

signals:
	void expanded();
	void collapsed();

public slots:
	void onToggled(bool checked);

protected:
	void showEvent(QShowEvent * event) override;

private:
	void initLayout();

	QHBoxLayout			*m_headerLayout;
	QVBoxLayout			*m_mainLayout;
	QToolButton			*m_toolButton;
	QFrame				*m_contentFrame;
	/*! Owned here; lent to the main layout while collapsed. */
	std::unique_ptr<QSpacerItem>	m_spacer;
	QPropertyAnimation	*m_animation;
	QString				m_title;
	int					m_animationDuration;
	bool				m_expanded;
	bool				m_layoutBuilt;
};

} // namespace Pavix

#endif // Pavix_ExpandableWidgetH
