#ifndef ShadingEditWidgetH
#define ShadingEditWidgetH

#include <memory>

#include <QModelIndex>
#include <QWidget>

namespace Ui {
	class ShadingEditWidget;
}

namespace MV {
	class Database;
	class ShadingType;
}

class ShadingDBModel;

/*! Edits one shading type of the database in place: names and shading factor.
	Built-in types are shown read-only. */
class ShadingEditWidget : public QWidget {
	Q_OBJECT
public:
	ShadingEditWidget(QWidget * parent, MV::Database * database, ShadingDBModel * model);
	~ShadingEditWidget() override;

	ShadingEditWidget(const ShadingEditWidget &) = delete;
	ShadingEditWidget & operator=(const ShadingEditWidget &) = delete;

	/*! Shows the shading type of that row of the model; an invalid index empties the editor. */
	virtual void updateInput(const QModelIndex & index);

private slots:
	void on_lineEditNameEn_editingFinished();
	void on_lineEditNameDe_editingFinished();
	void on_lineEditZconstant_editingFinished();

private:
	MV::ShadingType * editable() const;
	void storeName(const QString & langId, const QString & text);
	void announce();

	std::unique_ptr<Ui::ShadingEditWidget>	m_ui;
	MV::Database			*m_db;
	ShadingDBModel			*m_model;
	/*! Points into the database; null while no shading type is shown. */
	MV::ShadingType			*m_current;
};

#endif // ShadingEditWidgetH
