#include "RefusedInputs.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariant>

#include <Pavix_Style.h>
#include <Pavix_ValidatingLineEdit.h>

namespace RefusedInputs {

namespace {

/*! Item data of a marked cell: the name of its field. */
const int FIELD_NAME_ROLE = Qt::UserRole + 0x52f;


QString plainText(QString text) {
	if (Qt::mightBeRichText(text))
		text = QTextDocumentFragment::fromHtml(text).toPlainText();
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
	return QCoreApplication::translate("RefusedInputs", "\"%1\"").arg(text);
}

} // namespace


void markCell(QTableWidgetItem * item, const QString & reason, const QString & fieldName) {
	const QSignalBlocker block(item->tableWidget());
	item->setBackground(QBrush(QColor(Pavix::Style::ErrorEditFieldBackground)));
	item->setToolTip(reason);
	item->setData(FIELD_NAME_ROLE, fieldName);
}


void clearCell(QTableWidgetItem * item) {
	if (!isMarked(item) && item->toolTip().isEmpty())
		return;
	const QSignalBlocker block(item->tableWidget());
	item->setBackground(QBrush());
	item->setToolTip(QString());
	item->setData(FIELD_NAME_ROLE, QVariant());
}


bool isMarked(const QTableWidgetItem * item) {
	return item != nullptr && item->data(FIELD_NAME_ROLE).isValid();
}


QStringList describe(const QWidget * page, const QString & pageName) {
	QStringList lines;
	const QString pageText = plainText(pageName);
	const auto line = [&pageText](const QString & field, const QString & text) {
		return QCoreApplication::translate("RefusedInputs", "%1 – %2: %3").arg(pageText, field, quoted(text));
	};
	for (const Pavix::ValidatingLineEdit * edit : page->findChildren<Pavix::ValidatingLineEdit *>()) {
		// no check runs in a disabled or read-only field
		if (!edit->isEnabled() || edit->isReadOnly() || edit->isValid())
			continue;
		QString name = fieldLabel(edit);
		if (name.isEmpty())
			name = edit->objectName();
		lines << line(name, edit->text());
	}
	for (const QTableWidget * table : page->findChildren<QTableWidget *>()) {
		if (!table->isEnabled())
			continue;
		for (int r = 0; r < table->rowCount(); ++r)
			for (int c = 0; c < table->columnCount(); ++c) {
				const QTableWidgetItem * item = table->item(r, c);
				if (isMarked(item))
					lines << line(item->data(FIELD_NAME_ROLE).toString(), item->text());
			}
	}
	return lines;
}

} // namespace RefusedInputs
