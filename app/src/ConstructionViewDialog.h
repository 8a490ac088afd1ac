#ifndef ConstructionViewDialogH
#define ConstructionViewDialogH

#include <memory>

#include <QDialog>
#include <QList>

#include <Pavix_ConstructionLayer.h>

namespace MV {
	class ConstructionType;
	class Database;
}

namespace Ui {
	class ConstructionViewDialog;
}

/*! Shows the layer sequence of a construction type, read-only, outside on the left. */
class ConstructionViewDialog : public QDialog {
	Q_OBJECT
public:
	explicit ConstructionViewDialog(QWidget * parent = nullptr);
	~ConstructionViewDialog() override;

	ConstructionViewDialog(const ConstructionViewDialog &) = delete;
	ConstructionViewDialog & operator=(const ConstructionViewDialog &) = delete;

	void setLayers(const QList<Pavix::ConstructionLayer> & layers);
	/*! Null clears the view. A layer whose material is missing from the database leaves
		the view as it was. */
	void setConstructionType(const MV::ConstructionType * constructionType, const MV::Database & database);

protected:
	void changeEvent(QEvent * event) override;

private:
	std::unique_ptr<Ui::ConstructionViewDialog>	m_ui;
};

#endif // ConstructionViewDialogH
