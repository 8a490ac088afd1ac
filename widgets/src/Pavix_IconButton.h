#ifndef Pavix_IconButtonH
#define Pavix_IconButtonH

#include <QWidget>
#include <QPixmap>
#include <QKeySequence>

class QShortcut;

namespace Pavix {

/*! A 16 x 16 pixmap button with its own hover, pressed, checked and disabled pictures
	and a keyboard shortcut.
*/
class IconButton : public QWidget {
	Q_OBJECT
public:
	explicit IconButton(QWidget * parent = nullptr);

	/*! Pictures of the unchecked state: normal, hover, disabled. */
	void setNormalIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled);
	/*! Pictures of the checked state: normal, hover, disabled. */
	void setCheckedIcons(const QPixmap & normal, const QPixmap & hover, const QPixmap & disabled);

	/*! Enables or disables the button and its shortcut. */
	void setEnabled(bool enabled);

	void setChecked(bool checked);
	bool isChecked() const { return m_checked; }
	void setCheckable(bool checkable);
	bool isCheckable() const { return m_checkable; }

	void setShortCut(QKeySequence keySequence);
	QShortcut * shortcut() const { return m_shortcut; }

	/*! The picture a paint event draws in the current state (may be null). */
	const QPixmap & currentPixmap() const;

signals:
	void clicked();
	void clicked(bool checked);

public slots:
	void shortcutClicked();

protected:
	void paintEvent(QPaintEvent * event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	void enterEvent(QEnterEvent * event) override;
#else
	void enterEvent(QEvent * event) override;
#endif
	void leaveEvent(QEvent * event) override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;

private:
	void toggleOrClick();

	QShortcut *	m_shortcut = nullptr;
	bool		m_checked = false;
	bool		m_checkable = false;
	bool		m_hovered = false;
	bool		m_pressed = false;
	QPixmap		m_normalIcons[3];
	QPixmap		m_checkedIcons[3];
};

} // namespace Pavix

#endif // Pavix_IconButtonH
