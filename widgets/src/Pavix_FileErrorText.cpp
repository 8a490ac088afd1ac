/*
 * Turns an error kind, an errno or a system error text into one translated phrase. The errno and
 * text entry points classify their input through ZEP and then meet in reason(), which looks the
 * kind up in a fixed table and joins its words with the system's text. The failure line puts a
 * file path in front of the errno form. Nothing is kept between calls.
 */
#include "Pavix_FileErrorText.h"

#include <cstring>

#include <QCoreApplication>

namespace Pavix {

namespace FileErrorText {

namespace {

// The words are only marked for translation here; reason() translates them at each call, so they
// follow the language in force at that time.
const struct {
	ZEP::FileErrorKind	kind;
	const char *		words;
} WORDS[] = {
	{ZEP::FE_NO_SPACE, QT_TRANSLATE_NOOP("FileErrorText", "the disk is full")},
	{ZEP::FE_QUOTA, QT_TRANSLATE_NOOP("FileErrorText", "the disk quota is used up")},
	{ZEP::FE_READ_ONLY_FILE_SYSTEM, QT_TRANSLATE_NOOP("FileErrorText", "the file system is read-only")},
	{ZEP::FE_PERMISSION, QT_TRANSLATE_NOOP("FileErrorText", "writing there is not permitted")},
	{ZEP::FE_NOT_FOUND, QT_TRANSLATE_NOOP("FileErrorText", "the folder or file does not exist")},
	{ZEP::FE_NOT_A_DIRECTORY, QT_TRANSLATE_NOOP("FileErrorText", "a part of the path is not a folder")},
	{ZEP::FE_IS_DIRECTORY, QT_TRANSLATE_NOOP("FileErrorText", "the name belongs to a folder")},
	{ZEP::FE_NAME_TOO_LONG, QT_TRANSLATE_NOOP("FileErrorText", "the file name is too long")},
	{ZEP::FE_FILE_TOO_LARGE, QT_TRANSLATE_NOOP("FileErrorText", "the file is too large")},
	{ZEP::FE_IO, QT_TRANSLATE_NOOP("FileErrorText", "the disk reported an input/output error")},
};

} // namespace


QString reason(ZEP::FileErrorKind kind, const QString & systemText) {
	QString words;
	for (const auto & w : WORDS)
		if (w.kind == kind)
			words = QCoreApplication::translate("FileErrorText", w.words);
	const QString system = systemText.trimmed();
	if (words.isEmpty())
		return system.isEmpty() ? QCoreApplication::translate("FileErrorText", "the cause is unknown") : system;
	// FE_NO_SPACE with "No space left" gives "the disk is full (No space left)". Both values go
	// into one arg() call, so a %1 inside either of them is not replaced again.
	return system.isEmpty() ? words : QCoreApplication::translate("FileErrorText", "%1 (%2)").arg(words, system);
}


QString reasonOfSystemText(const QString & systemText) {
	return reason(ZEP::fileErrorKindOfSystemText(systemText.trimmed().toStdString()), systemText);
}


QString reasonOfErrno(int errorNumber) {
	// Zero is not an error, so its strerror() text would name no cause.
	if (errorNumber == 0)
		return reason(ZEP::FE_OTHER);
	return reason(ZEP::fileErrorKind(errorNumber), QString::fromLocal8Bit(std::strerror(errorNumber)));
}


QString failureLine(const ZEP::FileWriteFailure & failure) {
	return QString("'%1': %2").arg(QString::fromStdString(failure.m_path), reasonOfErrno(failure.m_errno));
}

} // namespace FileErrorText

} // namespace Pavix
