#ifndef Pavix_NorthPanelH
#define Pavix_NorthPanelH

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QProgressBar;

namespace Pavix {

class IconButton;
class PushButton;

/*! Top strip of a document window: logo, a row of view buttons and a compact progress bar
	with an abort button.
*/
class NorthPanel : public QWidget {
	Q_OBJECT
public:
	explicit NorthPanel(QWidget * parent = nullptr);

	void setLogo(const QPixmap & logo);
	void addViewButton(Pavix::PushButton * button);
	void setProgressVisible(bool visible);

	QWidget * progressWidget() const { return m_progressWidget; }
	QProgressBar * progressBar() const { return m_progressBar; }
	IconButton * abortButton() const { return m_abortButton; }
	QLabel * logoLabel() const { return m_logoLabel; }
	QHBoxLayout * viewButtonLayout() const { return m_viewButtonLayout; }

signals:
	void abortClicked();

public slots:
	void setProgressCaption(const QString & caption);
	/*! current -1 hides the progress bar; total 0 changes nothing. */
	void setProgressInfo(int total, int current, QString);
	void on_progressAbortButton_clicked();

private:
	QHBoxLayout *	m_viewButtonLayout;
	QWidget *		m_progressWidget;
	QProgressBar *	m_progressBar;
	IconButton *	m_abortButton;
	QLabel *		m_logoLabel;
};

} // namespace Pavix

#endif // Pavix_NorthPanelH
