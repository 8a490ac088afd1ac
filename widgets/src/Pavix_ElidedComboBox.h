#ifndef Pavix_ElidedComboBoxH
#define Pavix_ElidedComboBoxH

#include <QComboBox>

namespace Pavix {

/*! Combo box of names that may be long: the chosen entry is cut with "…" where it does not
	fit, and its whole text is the tool tip while it is cut. Size it with a minimum contents
	length, so that the entries do not set its width.
*/
class ElidedComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit ElidedComboBox(QWidget * parent = nullptr);

	/*! The current text as drawn at the current width. */
	QString shownText() const;
	/*! What the tool tip shows: the box's own tool tip, else the current text while it is cut. */
	QString toolTipText() const;

protected:
	bool event(QEvent * e) override;
	void paintEvent(QPaintEvent * event) override;

private:
	QString elided(const QStyleOptionComboBox & opt) const;
};

} // namespace Pavix

#endif // Pavix_ElidedComboBoxH
