#ifndef ReportTestFixtureH
#define ReportTestFixtureH

// A small room for the report tests, built in code: its own database items, the model's
// construction list with resolved items (as the model's initialisation leaves it) and hourly
// result series filled by the test. No simulation runs.

#include <functional>
#include <string>
#include <memory>
#include <vector>

#include <QImage>
#include <QString>
#include <QStringList>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "Report.h"
#include "ReportSettings.h"

namespace Pavix {
	class ReportFrameBase;
	class Table;
}

namespace reporttest {

/*! Records the messages (type, function id, text) while it lives, instead of printing them. */
class MessageRecorder : public ZEP::MessageHandler {
public:
	MessageRecorder() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~MessageRecorder() override { ZEP::MessageHandlerRegistry::instance().setMessageHandler(nullptr); }
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int) override {
		m_lines.push_back(std::to_string(type) + " " + (functionId ? functionId : "") + " " + message);
		if (type == ZEP::MT_ERROR)
			m_errors.push_back(message);
	}
	/*! Number of lines holding part. */
	int count(const std::string & part) const {
		int n = 0;
		for (const std::string & l : m_lines)
			n += l.find(part) != std::string::npos ? 1 : 0;
		return n;
	}
	std::vector<std::string>	m_lines;
	std::vector<std::string>	m_errors;
};

class ReportFixture {
public:
	ReportFixture();

	/*! Appends a component to the room and, when it has a construction type, to the model's
		list with its items resolved from the database. Returns its room position. */
	unsigned int addComponent(MV::RoomConstruction::Type type, unsigned int constructionId, unsigned int windowId = 0,
							  unsigned int shadingId = 0, double area = 10, double windowArea = 0);
	/*! Hourly outputs 0..hours with the operative temperature of each output index. */
	void setOutputs(unsigned int hours, const std::function<double(unsigned int)> & operative);
	/*! Gives room component i structural shading factors (constant over the year). */
	void setStructuralShading(unsigned int i, double zF);

	/*! Hands the report its data (creates the frames as the preview does). */
	void refresh();
	/*! Frames of a kind after refresh(); each updated for the fixture's device and width. */
	std::vector<Pavix::ReportFrameBase *> frames(int kind);
	template <typename T> T * frame(int kind, unsigned int index = 0) {
		std::vector<Pavix::ReportFrameBase *> f = frames(kind);
		for (Pavix::ReportFrameBase * b : f)
			if (T * t = dynamic_cast<T *>(b)) {
				if (index == 0)
					return t;
				--index;
			}
		return nullptr;
	}
	/*! Updates one frame for the device at the page width. */
	void update(Pavix::ReportFrameBase * frame);

	MV::Database				m_db;
	MV::MorvaneModelInterface	m_model;
	ReportSettings				m_settings;
	std::unique_ptr<Report>		m_report;
	MorvaneReportData			m_data;
	QImage						m_device;
	double						m_width;
};

/*! What a cell shows, as plain text (tags removed, entities resolved). */
QString cellText(const Pavix::Table & table, unsigned int col, unsigned int row);
/*! All cells of a table row as shown (blanks simplified), joined by "|". */
QString rowText(const Pavix::Table & table, unsigned int row);
/*! A rich text as the reader sees it. */
QString shownText(const QString & html);
/*! Texts of the table items and text-frame items of an item frame, in order, as shown. */
QStringList itemTexts(Pavix::ReportFrameBase * frame);
/*! The tables of an item frame's table items, in order. */
std::vector<Pavix::Table *> itemTables(Pavix::ReportFrameBase * frame);

/*! Output of a poppler tool (pdftotext, pdftoppm), or a null string when it cannot run. */
QString runTool(const QString & program, const QStringList & args);
/*! Those of the programs that are not on the PATH, joined by " and "; empty when all are. */
QString missingTools(const QStringList & programs);

} // namespace reporttest

#endif // ReportTestFixtureH
