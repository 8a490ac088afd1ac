#ifndef ButtonBarH
#define ButtonBarH

#include <QWidget>

class QMenu;
class QToolButton;

/*! The vertical column of tool buttons at the right edge of the main window. The bar
	only creates and arranges the buttons; the main window connects their clicked()
	signals and sets their down and enabled states. The language choice is handled here:
	it is stored and takes effect at the next start.
*/
class ButtonBar : public QWidget {
	Q_OBJECT
public:
	explicit ButtonBar(QWidget * parent = nullptr);
	~ButtonBar() override;

	ButtonBar(const ButtonBar &) = delete;
	ButtonBar & operator=(const ButtonBar &) = delete;

	/*! Enables or disables new, load, save, update, export and report together
		(a running simulation disables them). */
	void setButtonsEnabled(bool enabled);

	QToolButton	*toolButtonAbout;
	QToolButton	*toolButtonNew;
	QToolButton	*toolButtonSave;
	QToolButton	*toolButtonLoad;
	QToolButton	*toolButtonExport;
	QToolButton	*toolButtonReport;
	QToolButton	*toolButtonUpdate;
	QToolButton	*toolButtonSwitchLanguage;
	QToolButton	*toolButtonQuit;
	QToolButton	*toolButtonEditRoom;
	QToolButton	*toolButtonEditMaterials;
	QToolButton	*toolButtonEditConstructions;
	QToolButton	*toolButtonEditWindows;
	QToolButton	*toolButtonEditShadingTypes;

	QMenu		*m_languageMenu;

public slots:
	/*! Pops the language menu up at the switch-language button. */
	void onToolButtonSwitchLanguageClicked();
	/*! Stores the language id of the sending action and tells the user to restart,
		in the newly chosen language when its translation file can be read. */
	void onLanguageActionTriggered();
};

#endif // ButtonBarH
