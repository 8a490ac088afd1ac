#ifndef WindowEditWidget_2H
#define WindowEditWidget_2H

#include <memory>

#include <QWidget>

#include "WindowEditorCore.h"

class QAbstractItemModel;
class QTableWidgetItem;

namespace Ui {
	class WindowEditWidget_2;
}

namespace MV {
	class Database;
}

/*! Edits one window type of the database in place: names, U, g, frame factor,
	glazing kind, producer texts, user key and the angle-dependent SHGC as table and
	curve. Built-in types are shown read-only. */
class WindowEditWidget_2 : public QWidget {
	Q_OBJECT
public:
	/*! model: the page's WindowDBModel, told about every stored change. */
	WindowEditWidget_2(QWidget * parent, MV::Database * db, QAbstractItemModel * model);
	~WindowEditWidget_2() override;

	WindowEditWidget_2(const WindowEditWidget_2 &) = delete;
	WindowEditWidget_2 & operator=(const WindowEditWidget_2 &) = delete;

	/*! Shows the window type with that id; -1 empties the editor. */
	void updateInput(int id);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_lineEditU_editingFinished();
	void on_lineEditg_editingFinished();
	void on_lineEditf_editingFinished();
	void on_comboBoxGlazingType_currentIndexChanged(int index);
	void on_lineEditProducer_editingFinished();
	void on_lineEditProductID_editingFinished();
	void on_lineEditDataSource_editingFinished();
	void on_comboBoxUserKey_currentIndexChanged(int index);
	void on_spinBox_valueChanged(int count);
	void on_tableWidget_itemChanged(QTableWidgetItem * item);
	void onUserKeyEditingFinished();

private:
	std::unique_ptr<Ui::WindowEditWidget_2>	m_ui;
	MV::Database			*m_db;
	WindowEditorCore		m_core;
};

#endif // WindowEditWidget_2H
