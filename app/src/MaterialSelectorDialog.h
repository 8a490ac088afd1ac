#ifndef MaterialSelectorDialogH
#define MaterialSelectorDialogH

#include <memory>

#include <QDialog>

namespace Ui {
	class MaterialSelectorDialog;
}

namespace Pavix {
	class MaterialDatabaseSelectionWidget;
}

namespace MV {
	class Database;
}

/*! Modal dialog in which the user picks a material of the database: select a row and
	press OK, or double-click a row. It opens at half the screen's size, larger where its
	table would show fewer than MIN_ROWS materials. */
class MaterialSelectorDialog : public QDialog {
	Q_OBJECT
public:
	MaterialSelectorDialog(MV::Database * database, QWidget * parent);
	~MaterialSelectorDialog() override;

	MaterialSelectorDialog(const MaterialSelectorDialog &) = delete;
	MaterialSelectorDialog & operator=(const MaterialSelectorDialog &) = delete;

	/*! Selects the material's row; the first row when the table does not list it. */
	void selectMaterial(int id);

	/*! Rows of materials the table shows at least. */
	static const int MIN_ROWS = 5;

	/*! Id of the material chosen last; -1 while the table reports no selection. */
	int										selectedMaterialId;

public slots:
	void setSelectedMaterial(int id);
	void onMaterialDoubleClick(int id);

protected:
	void changeEvent(QEvent * event) override;

private:
	std::unique_ptr<Ui::MaterialSelectorDialog>				m_ui;
	Pavix::MaterialDatabaseSelectionWidget	*m_selectionWidget;
	MV::Database							*m_db;
};

#endif // MaterialSelectorDialogH
