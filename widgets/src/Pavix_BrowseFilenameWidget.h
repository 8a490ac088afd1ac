#ifndef Pavix_BrowseFilenameWidgetH
#define Pavix_BrowseFilenameWidgetH

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Pavix {

/*! One-line chooser for a file or directory name: an editable line and a "..." button
	that opens the matching file dialog.
*/
class BrowseFilenameWidget : public QWidget {
	Q_OBJECT
public:
	explicit BrowseFilenameWidget(QWidget * parent = nullptr);
	~BrowseFilenameWidget() override;

	/*! Sets the dialog kind (file or directory, existing or new), the filter and the
		native-dialog choice, and shows filename unchanged. Emits nothing.
	*/
	void setup(const QString & filename, bool filenameMode, bool fileMustExist, const QString & filter,
			   bool dontUseNativeFilenameDialog);

	/*! Read-only also disables the browse button. */
	void setReadOnly(bool readOnly);

	/*! The entered name without surrounding white space. */
	QString filename() const;

	/*! Shows the name in normalised form (separators, relative parts of absolute paths). Emits nothing. */
	void setFilename(const QString & filename);

signals:
	void editingFinished();
	void returnPressed();

private slots:
	void onToolBtnClicked();

private:
	bool			m_filenameMode = true;
	bool			m_fileMustExist = true;
	QString			m_filter;
	bool			m_dontUseNativeDialog = false;
	QLineEdit		*m_lineEdit = nullptr;
	QToolButton		*m_toolBtn = nullptr;
};

} // namespace Pavix

#endif // Pavix_BrowseFilenameWidgetH
