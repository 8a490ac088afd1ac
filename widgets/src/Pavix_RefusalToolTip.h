#ifndef Pavix_RefusalToolTipH
#define Pavix_RefusalToolTipH

#include <QPoint>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace Pavix {

/*! Shows why the text of an ended edit was refused, below the input; nothing for an
	empty reason. The number inputs' colour alone does not say that a text has two
	readings. */
inline void showRefusal(const QWidget * input, const QString & reason) {
	if (!reason.isEmpty())
		QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), reason, const_cast<QWidget *>(input));
}

} // namespace Pavix

#endif // Pavix_RefusalToolTipH
