#ifndef DescriptionEditDialogH
#define DescriptionEditDialogH

#include <memory>

#include <QDialog>

namespace Ui {
	class DescriptionEditDialog;
}

/*! A plain-text editor with Ok and Cancel. The caller fills it, runs it and takes the
	text over when the dialog was accepted. */
class DescriptionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit DescriptionEditDialog(QWidget * parent = nullptr);
	~DescriptionEditDialog() override;

	DescriptionEditDialog(const DescriptionEditDialog &) = delete;
	DescriptionEditDialog & operator=(const DescriptionEditDialog &) = delete;

	QString description() const;
	void setDescription(const QString & text);

protected:
	void changeEvent(QEvent * event) override;

private:
	std::unique_ptr<Ui::DescriptionEditDialog>	m_ui;
};

#endif // DescriptionEditDialogH
