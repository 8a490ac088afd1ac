#ifndef AboutDialogH
#define AboutDialogH

#include <QDialog>

class QUrl;

/*! The modal about box: the splash picture above the about text of the user interface
	language. Links in the text open outside the program; the box has a fixed size
	once shown.
*/
class AboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit AboutDialog(QWidget * parent = nullptr);

	/*! The product subtitle used in window titles ("Room thermal simulation"). */
	static QString productSubtitle();

public slots:
	/*! Hands the link to the desktop (browser, mail program). */
	void onAnchorClicked(const QUrl & link);

protected:
	void showEvent(QShowEvent * event) override;
};

#endif // AboutDialogH
