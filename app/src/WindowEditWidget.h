#ifndef WindowEditWidgetH
#define WindowEditWidgetH

#include <memory>

#include <QModelIndex>
#include <QWidget>

#include "WindowEditorCore.h"

class QAbstractItemModel;
class QTableWidgetItem;

namespace Ui {
	class WindowEditWidget;
}

namespace MV {
	class Database;
}

/*! The earlier, smaller window type editor: names, U, g, frame factor and the
	angle-dependent SHGC. Values count as unchanged only when exactly equal. */
class WindowEditWidget : public QWidget {
	Q_OBJECT
public:
	WindowEditWidget(QWidget * parent, MV::Database * db, QAbstractItemModel * model);
	~WindowEditWidget() override;

	WindowEditWidget(const WindowEditWidget &) = delete;
	WindowEditWidget & operator=(const WindowEditWidget &) = delete;

	/*! Shows the window type of that row of the model itself (not of a proxy). */
	virtual void updateInput(const QModelIndex & index);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_lineEditU_editingFinished();
	void on_lineEditg_editingFinished();
	void on_lineEditf_editingFinished();
	void on_spinBox_valueChanged(int count);
	void on_tableWidget_itemChanged(QTableWidgetItem * item);

private:
	std::unique_ptr<Ui::WindowEditWidget>	m_ui;
	MV::Database			*m_db;
	WindowEditorCore		m_core;
};

#endif // WindowEditWidgetH
