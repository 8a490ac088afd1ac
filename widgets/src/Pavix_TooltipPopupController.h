#ifndef Pavix_TooltipPopupControllerH
#define Pavix_TooltipPopupControllerH

#include <memory>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QTimer;

namespace Pavix {

class TooltipPopup;

/*! Owns the rich-text help bubble of a tooltip widget and its show delay. */
class TooltipPopupController : public QObject {
public:
	explicit TooltipPopupController(QObject * parent = nullptr);
	~TooltipPopupController() override;

	void setContent(const QString & content);
	const QString & content() const { return m_content; }

	/*! Shows the bubble after delay ms at globalPos (only with content). */
	void scheduleShow(QWidget * anchor, const QPoint & globalPos, int delay);
	void hide();
	/*! Timer target: fills, colours, places and shows the bubble. */
	void showNow();

	TooltipPopup * popup() const { return m_popup.get(); }
	QTimer * timer() const { return m_timer; }

	/*! Top-left of a bubble of popupSize for the pointer at anchorPos, kept inside available
		(when given); with no room below, the bubble goes 4 px above the anchor when it still exists.
	*/
	static QPoint popupPosition(const QPoint & anchorPos, const QSize & popupSize,
								const QRect * available, const QWidget * anchor);

private:
	QString				m_content;
	QPoint				m_anchorPos;
	QPointer<QWidget>	m_anchor;
	/*! A window of its own: no widget parent. */
	std::unique_ptr<TooltipPopup>	m_popup;
	QTimer *			m_timer = nullptr;
};

} // namespace Pavix

#endif // Pavix_TooltipPopupControllerH
