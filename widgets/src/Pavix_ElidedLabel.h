#ifndef Pavix_ElidedLabelH
#define Pavix_ElidedLabelH

#include <QLabel>

namespace Pavix {

/*! One line of plain text that may be long, such as the name of an item: shows what fits,
	cut with "…", and the whole text as tool tip while it is cut. Its size hints do not grow
	with the text, so that a long name never widens the window the label sits in; a text
	with line breaks shows them as blanks, in one line of the height of one.
*/
class ElidedLabel : public QLabel {
	Q_OBJECT
public:
	explicit ElidedLabel(QWidget * parent = nullptr);

	/*! The text as drawn at the current width: in one line, cut where it does not fit. */
	QString shownText() const;
	/*! True when the text does not fit and is cut, or has line breaks. */
	bool isElided() const;
	/*! What the tool tip shows: the label's own tool tip, else the whole text while it is cut. */
	QString toolTipText() const;

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

protected:
	bool event(QEvent * e) override;
	void paintEvent(QPaintEvent * event) override;

private:
	/*! The room for the text inside frame and margin. */
	QRect textRect() const;
	/*! height, or that of one line when the text has line breaks. */
	int oneLineHeight(int height) const;
};

/*! Handles a tool tip event of a widget that shows a cut text: shows tip, broken into lines
	that fit into the screen (also within a word without blanks; one that would be higher than
	the screen is cut with "…"), or hides the tool tip when tip is empty. True when e was a
	tool tip event. */
bool showToolTipOfElidedText(QWidget * widget, QEvent * e, const QString & tip);

/*! text for a tool tip that shows it as written, line breaks included: a name is text, but a
	tool tip takes one that looks like markup ("Stein <b>neu</b>") for markup. */
QString plainToolTip(const QString & text);

} // namespace Pavix

#endif // Pavix_ElidedLabelH
