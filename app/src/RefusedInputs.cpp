#include "RefusedInputs.h"

#include <cmath>

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QVariant>

#include <Pavix_Style.h>
#include <Pavix_ValidatingLineEdit.h>

namespace RefusedInputs {

namespace {

/*! Item data of a marked cell: the name of its field, the text of the value it keeps. */
const int FIELD_NAME_ROLE = Qt::UserRole + 0x52f;
const int HELD_TEXT_ROLE = Qt::UserRole + 0x530;
/*! Properties of a field that keeps numbers as typed: the least such number and the note. */
const char * const KEPT_MINIMUM = "refusedInputsKeptMinimum";
const char * const KEPT_NOTE = "refusedInputsKeptNote";
const char * const PROGRAM_SETTING = "refusedInputsProgramSetting";
/*! Property of a number field: its text when the user last began to type into it. */
const char * const HELD_TEXT = "refusedInputsHeldText";
/*! Characters of a field's text that a list shows: a pasted page of text stays one line. */
const int SHOWN_CHARACTERS = 60;


/*! A page of a tab widget: shown by a click on its tab (while that is there). */
bool isTabPage(const QWidget * widget) {
	const QWidget * stack = widget->parentWidget();
	const QTabWidget * tabs = stack != nullptr ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
	if (tabs == nullptr)
		return false;
	const int index = tabs->indexOf(const_cast<QWidget *>(widget));
	return index >= 0 && tabs->isTabVisible(index);
}

/*! False when field, or a widget between it and page, was hidden: the inputs of an option
	switched off, or of a page of a stack that is not shown. Tab pages count as shown. */
bool shownOnPage(const QWidget * field, const QWidget * page) {
	for (const QWidget * w = field; w != nullptr && w != page; w = w->parentWidget()) {
		// a widget not shown yet is hidden too, but not by a call of its own
		const bool hidden = w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
		if (hidden && !isTabPage(w))
			return false;
	}
	return true;
}


/*! text raised as superscript characters ("2" gives "²", "-1" gives "⁻¹"); unchanged when
	a character has no superscript form. */
QString raised(const QString & text) {
	static const char16_t DIGITS[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
	QString result;
	for (const QChar c : text) {
		if (c >= '0' && c <= '9')
			result += QChar(DIGITS[c.unicode() - '0']);
		else if (c == '-' || c == QChar(0x2212))
			result += QChar(0x207B);
		else if (c == '+')
			result += QChar(0x207A);
		else
			return text;
	}
	return result;
}

/*! The text a label shows for html: a unit such as "m<sup>2</sup>" reads "m²", as on the label. */
QString plainFromHtml(const QString & html) {
	QTextDocument doc;
	doc.setHtml(html);
	QStringList blocks;
	for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
		QString line;
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFragment fragment = it.fragment();
			line += fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript
				? raised(fragment.text()) : fragment.text();
		}
		blocks << line;
	}
	return blocks.join('\n');
}

QString plainText(QString text) {
	if (Qt::mightBeRichText(text))
		text = plainFromHtml(text);
	// mnemonics ("&Name") are no part of the name
	text.replace(QRegularExpression("&(?!&)"), QString());
	text = text.simplified();
	while (text.endsWith(':'))
		text.chop(1);
	return text.trimmed();
}

QString labelText(QLayoutItem * item) {
	if (item == nullptr)
		return QString();
	const QLabel * label = qobject_cast<const QLabel *>(item->widget());
	return label != nullptr ? plainText(label->text()) : QString();
}

/*! The layout below layout that holds field directly, or null. */
QLayout * holdingLayout(QLayout * layout, const QWidget * field) {
	if (layout == nullptr)
		return nullptr;
	if (layout->indexOf(const_cast<QWidget *>(field)) >= 0)
		return layout;
	for (int i = 0; i < layout->count(); ++i)
		if (QLayout * found = holdingLayout(layout->itemAt(i)->layout(), field))
			return found;
	return nullptr;
}

/*! The text of the label beside (or above) field in its layout, without markup and final
	colon; empty when there is none. */
QString fieldLabel(const QWidget * field) {
	const QWidget * parent = field->parentWidget();
	QLayout * layout = parent != nullptr ? holdingLayout(parent->layout(), field) : nullptr;
	if (layout == nullptr)
		return QString();
	if (const QFormLayout * form = qobject_cast<const QFormLayout *>(layout)) {
		const QLabel * label = qobject_cast<const QLabel *>(form->labelForField(const_cast<QWidget *>(field)));
		return label != nullptr ? plainText(label->text()) : QString();
	}
	const int index = layout->indexOf(const_cast<QWidget *>(field));
	if (const QGridLayout * grid = qobject_cast<const QGridLayout *>(layout)) {
		int row, column, rowSpan, columnSpan;
		grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
		// the nearest label to the left, else the one above
		for (int c = column - 1; c >= 0; --c) {
			const QString text = labelText(grid->itemAtPosition(row, c));
			if (!text.isEmpty())
				return text;
		}
		return row > 0 ? labelText(grid->itemAtPosition(row - 1, column)) : QString();
	}
	for (int i = index - 1; i >= 0; --i) {
		const QString text = labelText(layout->itemAt(i));
		if (!text.isEmpty())
			return text;
	}
	return QString();
}

QString quoted(const QString & text) {
	QString shown = text.simplified();
	if (shown.size() > SHOWN_CHARACTERS)
		shown = shown.left(SHOWN_CHARACTERS - 1) + QChar(0x2026);
	return QCoreApplication::translate("RefusedInputs", "\"%1\"").arg(shown);
}

} // namespace


void markCell(QTableWidgetItem * item, const QString & reason, const QString & fieldName, const QString & held) {
	const QSignalBlocker block(item->tableWidget());
	item->setBackground(QBrush(QColor(Pavix::Style::ErrorEditFieldBackground)));
	item->setToolTip(reason);
	item->setData(FIELD_NAME_ROLE, fieldName);
	item->setData(HELD_TEXT_ROLE, held.isEmpty() ? QVariant() : QVariant(held));
}


void clearCell(QTableWidgetItem * item) {
	if (!isMarked(item) && item->toolTip().isEmpty())
		return;
	const QSignalBlocker block(item->tableWidget());
	item->setBackground(QBrush());
	item->setToolTip(QString());
	item->setData(FIELD_NAME_ROLE, QVariant());
	item->setData(HELD_TEXT_ROLE, QVariant());
}


bool isMarked(const QTableWidgetItem * item) {
	return item != nullptr && item->data(FIELD_NAME_ROLE).isValid();
}


void keepNumbersAsTyped(Pavix::ValidatingLineEdit * edit, double minimum, const QString & note) {
	edit->setProperty(KEPT_MINIMUM, note.isEmpty() ? QVariant() : QVariant(minimum));
	edit->setProperty(KEPT_NOTE, note.isEmpty() ? QVariant() : QVariant(note));
}


void markAsProgramSetting(QWidget * field) {
	field->setProperty(PROGRAM_SETTING, true);
}


bool isProgramSetting(const QWidget * field) {
	return field->property(PROGRAM_SETTING).toBool();
}


void reveal(const Place & place) {
	QWidget * field = place.field;
	if (field == nullptr)
		return;
	// from the window in, so that each tab widget is shown when its tab is chosen
	QList<QWidget *> chain;
	for (QWidget * w = field; w != nullptr && !w->isWindow(); w = w->parentWidget())
		chain.prepend(w);
	for (QWidget * w : chain) {
		QWidget * stack = w->parentWidget();
		QTabWidget * tabs = stack != nullptr ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
		if (tabs != nullptr && tabs->indexOf(w) >= 0)
			tabs->setCurrentWidget(w);
	}
	// the pages just shown get their geometry before the scroll areas look at it; each
	// layout's request reaches the one around it with the next pass
	for (int i = 0; i < 4; ++i)
		QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
	for (QWidget * w : chain)
		if (QScrollArea * area = qobject_cast<QScrollArea *>(w))
			if (area->widget() != nullptr && area->widget()->isAncestorOf(field))
				area->ensureWidgetVisible(field);
	if (QTableWidget * table = qobject_cast<QTableWidget *>(field)) {
		if (QTableWidgetItem * item = table->item(place.row, place.column)) {
			table->setCurrentItem(item);
			table->scrollToItem(item);
		}
	}
	field->setFocus(Qt::OtherFocusReason);
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(field))
		edit->selectAll();
}


HeldValues::HeldValues(QWidget * window) :
	QObject(window),
	m_window(window)
{
	qApp->installEventFilter(this);
}


bool HeldValues::eventFilter(QObject * watched, QEvent * event) {
	// what comes before the user's first change of a text: a key, a click (X11's middle
	// button pastes), the menu with Paste, a drop, the focus
	switch (event->type()) {
		case QEvent::ShortcutOverride:
		case QEvent::KeyPress:
		case QEvent::InputMethod:
		case QEvent::FocusIn:
		case QEvent::MouseButtonPress:
		case QEvent::ContextMenu:
		case QEvent::DragEnter:
		case QEvent::Drop:
			break;
		default:
			return false;
	}
	auto * edit = qobject_cast<Pavix::ValidatingLineEdit *>(watched);
	if (edit != nullptr && !edit->isModified() && m_window->isAncestorOf(edit))
		edit->setProperty(HELD_TEXT, edit->text());
	return false;
}


Fields & Fields::operator+=(const Fields & other) {
	refused << other.refused;
	stored << other.stored;
	kept << other.kept;
	refusedAt.insert(refusedAt.end(), other.refusedAt.begin(), other.refusedAt.end());
	storedAt.insert(storedAt.end(), other.storedAt.begin(), other.storedAt.end());
	keptAt.insert(keptAt.end(), other.keptAt.begin(), other.keptAt.end());
	return *this;
}


Fields describe(const QWidget * page, const QString & pageName, const QString & heldPattern) {
	Fields fields;
	const QString pageText = plainText(pageName);
	const auto line = [&pageText](const QString & field, const QString & text) {
		return QCoreApplication::translate("RefusedInputs", "%1 – %2: %3").arg(pageText, field, quoted(text));
	};
	// the value that stays in force beside the text that was refused
	const auto withHeld = [&heldPattern](const QString & line, const QVariant & held) {
		if (heldPattern.isEmpty() || held.toString().trimmed().isEmpty())
			return line;
		return QString("%1 (%2)").arg(line, heldPattern.arg(held.toString().simplified()));
	};
	for (const Pavix::ValidatingLineEdit * edit : page->findChildren<Pavix::ValidatingLineEdit *>()) {
		// no check runs in a disabled or read-only field, and what the user cannot see is no
		// input of theirs
		if (!edit->isEnabled() || edit->isReadOnly() || edit->isValid() || !shownOnPage(edit, page)
			|| isProgramSetting(edit))
		{
			continue;
		}
		QString name = fieldLabel(edit);
		if (name.isEmpty())
			name = edit->objectName();
		const QVariant keptFrom = edit->property(KEPT_MINIMUM);
		double v = 0;
		const Place at{const_cast<Pavix::ValidatingLineEdit *>(edit)};
		if (keptFrom.isValid() && edit->isValidNumber(v) && std::isfinite(v) && v >= keptFrom.toDouble()) {
			fields.kept << QString("%1 (%2)").arg(line(name, edit->text()), edit->property(KEPT_NOTE).toString());
			fields.keptAt.push_back(at);
		}
		else if (!edit->isModified()) {
			// the page showed it from the project: no text of the user, the value itself stays
			fields.stored << line(name, edit->text());
			fields.storedAt.push_back(at);
		}
		else {
			fields.refused << withHeld(line(name, edit->text()), edit->property(HELD_TEXT));
			fields.refusedAt.push_back(at);
		}
	}
	for (const QTableWidget * table : page->findChildren<QTableWidget *>()) {
		if (!table->isEnabled() || !shownOnPage(table, page))
			continue;
		for (int r = 0; r < table->rowCount(); ++r)
			for (int c = 0; c < table->columnCount(); ++c) {
				const QTableWidgetItem * item = table->item(r, c);
				if (!isMarked(item))
					continue;
				fields.refused << withHeld(line(item->data(FIELD_NAME_ROLE).toString(), item->text()),
										   item->data(HELD_TEXT_ROLE));
				fields.refusedAt.push_back({const_cast<QTableWidget *>(table), r, c});
			}
	}
	return fields;
}

} // namespace RefusedInputs
