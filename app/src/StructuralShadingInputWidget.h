#ifndef StructuralShadingInputWidgetH
#define StructuralShadingInputWidgetH

#include <memory>

#include <QModelIndex>
#include <QWidget>

class QTableWidgetItem;

namespace Ui {
	class StructuralShadingInputWidget;
}

namespace MV {
	class Climate;
	class Database;
	class Room;
}

class ConstructionTableModel;

/*! Input page of the fixed shading of the room's windows: one row per construction with
	its orientation, inclination, window type and area, an "Edit" button that opens the
	overhang and side fin dialog for the window, and the path of a shading factor file;
	below a free description. Every change goes straight into the room. */
class StructuralShadingInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! db, climate and room are not owned and outlive the page; the climate is not used. */
	StructuralShadingInputWidget(QWidget * parent, MV::Database * db, MV::Climate * climate, MV::Room * room);
	~StructuralShadingInputWidget() override;

	StructuralShadingInputWidget(const StructuralShadingInputWidget &) = delete;
	StructuralShadingInputWidget & operator=(const StructuralShadingInputWidget &) = delete;

	/*! Rebuilds the table and the description from the room. */
	void updateInput();
	/*! Column 6 gets 160 pixels, the file path column the rest of the table's width. */
	void resizeTableColumns();

public slots:
	/*! A construction changed on the room page: the table follows. */
	void onConstructionDataChanged(const QModelIndex & topLeft, const QModelIndex & bottomRight);

private slots:
	void on_tableWidgetShadingFiles_itemChanged(QTableWidgetItem * item);
	void on_plainTextEditDescription_textChanged();

protected:
	void showEvent(QShowEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	std::unique_ptr<Ui::StructuralShadingInputWidget>	m_ui;
	MV::Database						*m_db;
	MV::Climate							*m_climate;
	MV::Room							*m_room;
	ConstructionTableModel				*m_constructionTableModel;
};

#endif // StructuralShadingInputWidgetH
