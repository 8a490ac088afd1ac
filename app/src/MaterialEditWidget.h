#ifndef MaterialEditWidgetH
#define MaterialEditWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class MaterialEditWidget;
}

namespace Pavix {
	class ValidatingLineEdit;
}

namespace MV {
	class Database;
	class Material;
}

/*! Edits one material of the database in place: names, category, density, heat
	capacity, conductivity and the phase-change values. Built-in materials are shown
	read-only. Every stored change marks the database modified and is announced by
	materialChanged(). */
class MaterialEditWidget : public QWidget {
	Q_OBJECT
public:
	MaterialEditWidget(QWidget * parent, MV::Database * database);
	~MaterialEditWidget() override;

	MaterialEditWidget(const MaterialEditWidget &) = delete;
	MaterialEditWidget & operator=(const MaterialEditWidget &) = delete;

	/*! Shows the material with that id; -1 empties the editor. An id the database does
		not hold leaves the editor without a material, so no edit is stored. */
	void updateInput(int id);

signals:
	void materialChanged(int id);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_comboBoxCategories_currentIndexChanged(int index);
	void on_lineEditRho_editingFinished();
	void on_lineEditCet_editingFinished();
	void on_lineEditLambda_editingFinished();
	void on_lineEditPCMEnthalpy_editingFinished();
	void on_lineEditPCMTlow_editingFinished();

private:
	/*! The material that edits may change: the current one unless it is built-in. */
	MV::Material * editable() const;
	void storeName(const QString & langId, const QString & text);
	/*! Stores the number typed into edit as member (times factor), when it lies in the
		field's range; the field keeps the typed text. A refused number stays in the field,
		marked, and the material keeps its last accepted value. */
	void storeNumber(Pavix::ValidatingLineEdit * edit, double & member, double factor);
	void announce();

	std::unique_ptr<Ui::MaterialEditWidget>	m_ui;
	MV::Database			*m_db;
	/*! Points into the database; null while no material is shown. */
	MV::Material			*m_current;
};

#endif // MaterialEditWidgetH
