#ifndef ProjectInformationEditWidgetH
#define ProjectInformationEditWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class ProjectInformationEditWidget;
}

namespace MV {
	class ProjectInformation;
}

/*! Input page of the project's descriptive data: name, location, construction ID,
	editor, company and a formatted description. Texts are stored as typed. */
class ProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	/*! info is not owned and outlives the page. */
	ProjectInformationEditWidget(QWidget * parent, MV::ProjectInformation * info);
	~ProjectInformationEditWidget() override;

	ProjectInformationEditWidget(const ProjectInformationEditWidget &) = delete;
	ProjectInformationEditWidget & operator=(const ProjectInformationEditWidget &) = delete;

	/*! Fills the fields without writing back; from then on edits reach the model. */
	void updateInput();

public slots:
	/*! Copies all six fields into the model. */
	void onEditingFinished();

private:
	std::unique_ptr<Ui::ProjectInformationEditWidget>	m_ui;
	MV::ProjectInformation				*m_info;
};

#endif // ProjectInformationEditWidgetH
