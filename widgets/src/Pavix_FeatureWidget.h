#ifndef Pavix_FeatureWidgetH
#define Pavix_FeatureWidgetH

#include <QWidget>

class QSettings;
class QVBoxLayout;

namespace Pavix {

class ActiveLabel;
class IconButton;

/*! A collapsible panel for vertical lists: a dark title bar with a shade button, a
	clickable title and up to six action buttons, above a content widget. In exclusive
	mode, opening one exclusive panel closes the other exclusive panels of its list.
*/
class FeatureWidget : public QWidget {
	Q_OBJECT
public:
	/*! Bits of the visible-buttons set. */
	enum VisibleButtons {
		ShadeButton		= 1,
		PlusButton		= 2,
		MinusButton		= 4,
		CopyButton		= 8,
		RecycleButton	= 16,
		MoveUpButton	= 32,
		MoveDownButton	= 64,
		AllButtons		= 127
	};

	/*! A null contentWidget gives a placeholder. */
	explicit FeatureWidget(QWidget * parent = nullptr, QWidget * contentWidget = nullptr, int visibleButtons = AllButtons);
	~FeatureWidget() override;

	void setVisibleButtons(int visibleButtons);
	/*! Enables the six action buttons and the content; shade button and title stay usable. */
	void setEnabled(bool enabled);
	/*! Replaces (and deletes) the content widget; w must not be null. Opens the panel. */
	void setContentWidget(QWidget * w);

	QWidget * contentWidget() const { return m_contentWidget; }
	IconButton * shadeButton() const { return m_shadeButton; }
	IconButton * recycleButton() const { return m_recycleButton; }
	IconButton * moveUpButton() const { return m_moveUpButton; }
	IconButton * moveDownButton() const { return m_moveDownButton; }
	IconButton * copyButton() const { return m_copyButton; }
	IconButton * plusButton() const { return m_plusButton; }
	IconButton * minusButton() const { return m_minusButton; }

	void setTitle(const QString & title);
	QString title() const;

	void setExclusive(bool exclusive) { m_exclusive = exclusive; }
	bool isExclusive() const { return m_exclusive; }

	/*! The shade button's checked state (checked while open). */
	bool isCollapsed() const;

	/*! Stores the open state under "<title>checked" in the caller's settings group. */
	virtual void writeSettings(QSettings & settings);
	/*! Restores the shade button and the content's visibility; nothing else. */
	virtual void readSettings(QSettings & settings);

signals:
	void collapsed(Pavix::FeatureWidget *);
	void expanded(Pavix::FeatureWidget *);
	void plusClicked();
	void minusClicked();
	void copyClicked();
	void recycleClicked();
	void moveUpClicked();
	void moveDownClicked();

public slots:
	void collapse();
	void expand();
	void onShadeButtonClicked(bool);
	void on_recycleButton_clicked();

private:
	// all widgets below are Qt children (the buttons and the label of the title bar)
	QVBoxLayout		*m_mainLayout;
	QWidget			*m_contentWidget;
	bool			m_exclusive;
	bool			m_expanded;
	IconButton		*m_shadeButton;
	IconButton		*m_plusButton;
	IconButton		*m_minusButton;
	IconButton		*m_copyButton;
	IconButton		*m_recycleButton;
	IconButton		*m_moveUpButton;
	IconButton		*m_moveDownButton;
	ActiveLabel		*m_titleLabel;
};

} // namespace Pavix

Q_DECLARE_METATYPE(Pavix::FeatureWidget*)

#endif // Pavix_FeatureWidgetH
