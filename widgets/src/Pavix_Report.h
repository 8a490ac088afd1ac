#ifndef Pavix_ReportH
#define Pavix_ReportH

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include "Pavix_FooterFrame.h"
#include "Pavix_HeaderFrame.h"
#include "Pavix_Notification.h"
#include "Pavix_ReportData.h"
#include "Pavix_SemanticDocument.h"
#include "Pavix_TextProperties.h"

class QPainter;
class QPaintDevice;
class QPrinter;
class QTextDocument;

namespace Pavix {

class ReportFrameBase;
class ReportSettingsBase;

/*! Abstract page model of a printed report. Derived reports create and register their frames;
	the report chooses the visible ones from the settings, lays them out on pages between header
	and footer, paints single pages, prints documents and builds the semantic document.
	Geometry is in device pixels of the device laid out for.
*/
class Report : public QObject {
	Q_OBJECT
public:
	/*! One placed frame or sub-frame of the last layout. */
	struct FrameInfo {
		QRect				rect;
		/*! 1-based; 0 for a hidden frame that was not placed. */
		int					page;
		ReportFrameBase		*frame;
		int					kind;
	};

	/*! settings must outlive the report. */
	Report(ReportSettingsBase * settings, int fontPointSize);
	~Report() override;

	/*! Hands the report its input data (before every print). */
	virtual void setReportData(ReportData * data) = 0;
	virtual void print(QPrinter * printer, QFont font, Notification * notification);
	/*! Takes ownership; the frame's visibility comes from the settings for its kind. */
	virtual void registerFrame(ReportFrameBase * newFrame, int kind);
	/*! Creates and registers all frames. */
	virtual void createFrames() = 0;
	/*! Pagination for the device. */
	virtual void updateFrames(QPaintDevice * paintDevice);
	/*! Visibility of one frame of a kind that has several frames. */
	virtual bool hasSpecialVisibility(ReportFrameBase * frame, int kind, bool visible);

	void cleanFrameList();

	std::set<int> frameKinds() const;
	std::vector<ReportFrameBase *> frameByKind(int kind) const;
	std::vector<ReportFrameBase *> framesbyType(int kind);
	size_t currentFrameIndex() const;
	int framePage(size_t index) const;
	int frameKindPage(int kind) const;
	bool drawItemRect() const { return m_drawItemRect; }

	void setDocumentFont(QFont font);
	void setHeaderFooterData(const QString & headerText, const QString & footerText, const QString & headerText2,
							 const QPixmap & logo);
	void setHeaderVisible(bool visible);
	void setFooterVisible(bool visible);
	void setShowPageNumbers(bool show) { m_showPageNumbers = show; }
	void setFrameVisibility(ReportFrameBase * frame, bool visible);
	void setFrameVisibility(const std::set<int> & kinds, bool visible);
	void setFramesVisibility(int kind);
	void updateVisibility();
	void setDrawItemRect(bool draw);
	void setLogfile(const std::string & path);

	void setupPageGeometry(QPrinter * printer);

	void paintPage(QPainter * painter, unsigned int page);
	void printPage(QPaintDevice * paintDevice, unsigned int page, QFont font);
	SemanticDocument semanticDocument(QPaintDevice * paintDevice, QFont font);
	void setCurrentFrameInfo(FrameInfo & info, QRect & freeArea, int page);

	// read by the header and footer frames and by callers inspecting the layout
	ReportSettingsBase * settings() const { return m_settings; }
	QTextDocument * textDocument() const { return m_textDocument.get(); }
	const TextProperties & textProperties() const { return m_textProperties; }
	double pixelsPerMM() const { return m_pixelsPerMM; }
	QSize pageSize() const { return m_pageSize; }
	QMarginsF pageMargins() const { return m_pageMargins; }
	int pageCount() const { return m_pageCount; }
	bool showPageNumbers() const { return m_showPageNumbers; }
	const std::vector<FrameInfo> & frameInfos() const { return m_frameInfos; }
	QRect headerRect() const { return m_headerRect; }
	QRect footerRect() const { return m_footerRect; }
	HeaderFrame & headerFrame() { return m_headerFrame; }
	FooterFrame & footerFrame() { return m_footerFrame; }
	bool semanticExport() const { return m_semanticExport; }

signals:
	void progress(unsigned long value) const;

protected:
	/*! The kind of a frame and the frame. */
	typedef std::pair<int, std::unique_ptr<ReportFrameBase>>	KindAndFrame;

	/*! Declared first: the frames and the header and footer lay their texts out in it. */
	std::unique_ptr<QTextDocument>	m_textDocument;
	ReportSettingsBase	*m_settings;
	TextProperties		m_textProperties;
	double				m_pixelsPerMM;
	QSize				m_pageSize;
	QMarginsF			m_pageMargins;
	int					m_pageCount;
	bool				m_showPageNumbers;
	HeaderFrame			m_headerFrame;
	FooterFrame			m_footerFrame;
	std::vector<FrameInfo>	m_frameInfos;
	QRect				m_headerRect;
	QRect				m_footerRect;
	bool				m_semanticExport;
	std::vector<KindAndFrame>	m_frames;
	std::string			m_logfile;
	bool				m_drawItemRect;
};

} // namespace Pavix

#endif // Pavix_ReportH
