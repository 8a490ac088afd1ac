#include "ListedItemsNote.h"

#include <algorithm>

#include <QScreen>
#include <QShowEvent>
#include <QWidget>

namespace {

// what the box needs beyond the size it has: the text field of its details when they are
// shown (100 px and the layout's spacing), a window manager's title bar
const int DETAILS_HEIGHT = 115;
const int FRAME_HEIGHT = 40;

} // namespace


ListedItemsNote::Part ListedItemsNote::plain(const QString & text) {
	Part p;
	p.before = text;
	return p;
}


ListedItemsNote::Part ListedItemsNote::around(const QString & pattern, const QStringList & items,
											  const QString & separator)
{
	const int at = pattern.indexOf("%1");
	Part p;
	p.before = at < 0 ? pattern : pattern.left(at);
	p.items = items;
	p.after = at < 0 ? QString() : pattern.mid(at + 2);
	p.separator = separator;
	return p;
}


int ListedItemsNote::itemCount() const {
	int n = 0;
	for (const Part & p : m_parts)
		n += p.items.size();
	return n;
}


QString ListedItemsNote::text(int shown) const {
	QString text;
	int left = shown;
	for (const Part & p : m_parts) {
		const int n = std::min(left, static_cast<int>(p.items.size()));
		left -= n;
		QStringList items = p.items.mid(0, n);
		if (n < p.items.size())
			items << tr("and %1 more (all of them under Details)").arg(p.items.size() - n);
		text += p.before + items.join(p.separator) + p.after;
	}
	return text;
}


void ListedItemsNote::exec(QWidget * parent, QMessageBox::Icon icon, const QString & title,
						   const QString & objectName) const
{
	ListedItemsBox box(icon, title, *this, QMessageBox::Ok, parent);
	box.setObjectName(objectName);
	box.exec();
}


QString ListedItemsNote::firstItems(const QStringList & items) {
	QStringList listed = items.mid(0, MAX_LISTED);
	if (items.size() > MAX_LISTED)
		listed << QCoreApplication::translate("DBItemUsage", "and %1 more").arg(items.size() - MAX_LISTED);
	return listed.join("\n");
}


ListedItemsBox::ListedItemsBox(QMessageBox::Icon icon, const QString & title, const ListedItemsNote & note,
							   QMessageBox::StandardButtons buttons, QWidget * parent) :
	QMessageBox(icon, title, QString(), buttons, parent),
	m_note(note)
{
	// item names are shown as typed, never as markup
	setTextFormat(Qt::PlainText);
	showItems(std::min(m_note.itemCount(), static_cast<int>(ListedItemsNote::MAX_LISTED)));
}


void ListedItemsBox::showItems(int shown) {
	m_shown = shown;
	setText(m_note.text(shown));
	const QString details = shown < m_note.itemCount() ? m_note.wholeText() : QString();
	if (details != detailedText())
		setDetailedText(details);
}


void ListedItemsBox::showEvent(QShowEvent * event) {
	// the base class gives the box the size its text needs
	QMessageBox::showEvent(event);
	QRect area(0, 0, 1280, 680);
	if (const QScreen * s = screen())
		area &= QRect(QPoint(0, 0), s->availableGeometry().size());
	const QSize before = size();
	while (m_shown > 0
		   && height() + FRAME_HEIGHT + (detailedText().isEmpty() ? 0 : DETAILS_HEIGHT) > area.height())
		showItems(m_shown - 1);
	// placed for the size it had
	if (size() != before)
		adjustPosition(parentWidget());
}
