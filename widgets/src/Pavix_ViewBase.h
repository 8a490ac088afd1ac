/*
 * Declares a widget base that sets optional west, east and south panels around a center panel and
 * gives derived views access to the resulting widgets. A derived view hands its panels to
 * initPanels() and refers to a panel by its widget pointer when it shows, hides or enables
 * something. Two virtual methods exchange state with a QSettings object, and the signals pass on a
 * checked state as a bool.
 */
#ifndef Pavix_ViewBaseH
#define Pavix_ViewBaseH

#include <QKeySequence>
#include <QWidget>

// Pointers and references are all this header needs of these types; a source file that calls into
// them has to include their headers itself.
class QSettings;
class QShortcut;
class QSplitter;

namespace Pavix {

class PanelButton;
class PushButton;

/*! A view with a central widget and optional west, east and south panels that edge buttons show
	and hide; remembers which panels are open.
*/
class ViewBase : public QWidget {
	Q_OBJECT
public:
	ViewBase(QWidget * parent, QKeySequence keySequence);

	// An override replaces this version, so a derived view with settings of its own has to call
	// the base method too, or the base's part is skipped. The same goes for readSettings().
	virtual void writeSettings(QSettings & settings);
	virtual void readSettings(QSettings & settings);

	/*! Builds the layout; centerPanel must not be null. A derived view calls it once. */
	void initPanels(QWidget * centerPanel, QWidget * westPanel, QWidget * eastPanel, QWidget * southPanel,
					bool spEastButtonEnabled, bool spWestButtonEnabled);
	void setPanelVisible(QWidget * w, bool visible);
	void setPanelButtonEnabled(QWidget * w, bool enabled);

	PushButton * viewButton() const { return m_viewButton; }
	QShortcut * viewShortcut() const { return m_viewShortcut; }
	PanelButton * westButton() const { return m_westButton; }
	PanelButton * eastButton() const { return m_eastButton; }
	PanelButton * southButton() const { return m_southButton; }
	PanelButton * southEastButton() const { return m_southEastButton; }
	PanelButton * southWestButton() const { return m_southWestButton; }
	QSplitter * horizontalSplitter() const { return m_horizontalSplitter; }
	QWidget * southArea() const { return m_southArea; }
	QWidget * upperArea() const { return m_upperArea; }

signals:
	void spEastButtonChecked(bool checked);
	void spWestButtonChecked(bool checked);

public slots:
	void saveAllOpenSubContents();
	void on_westPanelButton_Clicked();
	void on_eastPanelButton_Clicked();
	void on_southPanelButton_Clicked();
	void on_spEastButton_Clicked();
	void on_spWestButton_Clicked();

protected:
	// The pointers default to null and the widths to 0, so a panel that was not supplied can be
	// told apart by a null test.
	PushButton *	m_viewButton = nullptr;
	QShortcut *		m_viewShortcut = nullptr;
	QWidget *		m_centerPanel = nullptr;
	QWidget *		m_westPanel = nullptr;
	QWidget *		m_eastPanel = nullptr;
	QWidget *		m_southPanel = nullptr;
	PanelButton *	m_westButton = nullptr;
	PanelButton *	m_eastButton = nullptr;
	PanelButton *	m_southButton = nullptr;
	PanelButton *	m_southEastButton = nullptr;
	PanelButton *	m_southWestButton = nullptr;
	QSplitter *		m_horizontalSplitter = nullptr;
	int				m_westWidth = 0;
	int				m_eastWidth = 0;
	QSplitter *		m_verticalSplitter = nullptr;
	QWidget *		m_upperArea = nullptr;
	QWidget *		m_southArea = nullptr;
};

} // namespace Pavix

#endif // Pavix_ViewBaseH
