#ifndef Pavix_DateTimeInputDialogH
#define Pavix_DateTimeInputDialogH

#include <memory>

#include <QDialog>
#include <QDate>

namespace Pavix {

namespace Ui {
	class DateTimeInputDialog;
}

/*! Small modal dialog asking for one day of the year (the range is the year 2021). */
class DateTimeInputDialog : public QDialog {
	Q_OBJECT
public:
	explicit DateTimeInputDialog(QWidget * parent = nullptr);
	~DateTimeInputDialog() override;

	/*! Shows the dialog; returns the chosen date, or a null date when cancelled. *date is only read. */
	static QDate requestDate(const QString & title, const QString & label, const QString & format, QDate * date);

	/*! Prepares a dialog as requestDate shows it (for callers that run it themselves). */
	void setup(const QString & title, const QString & label, const QString & format, const QDate * date);
	QDate date() const;

private:
	std::unique_ptr<Ui::DateTimeInputDialog> m_ui;
};

} // namespace Pavix

#endif // Pavix_DateTimeInputDialogH
