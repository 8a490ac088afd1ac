#ifndef Pavix_TooltipLabelH
#define Pavix_TooltipLabelH

#include <QLabel>

#include "Pavix_TooltipPopupController.h"

namespace Pavix {

/*! A label with an information icon that shows a rich-text help bubble on hover. */
class TooltipLabel : public QLabel {
	Q_OBJECT
	Q_PROPERTY(QString tooltipText READ tooltipText WRITE setTooltipText)
public:
	explicit TooltipLabel(QWidget * parent = nullptr);
	TooltipLabel(const QString & text, QWidget * parent = nullptr);

	void setText(const QString & text);
	QString tooltipText() const { return m_popupController.content(); }
	void setTooltipText(const QString & text);

	/*! Caption and icon in a one-row table, or the icon alone for an empty caption. */
	QString decoratedText(const QString & text) const;

	static void setIconResource(const QString & resource);
	static QString iconResource() { return m_iconResource; }

	TooltipPopupController & popupController() { return m_popupController; }

protected:
	bool event(QEvent * event) override;
	void showEvent(QShowEvent * event) override;

private:
	void updateDecoration();

	QString					m_text;
	bool					m_initialized = false;
	TooltipPopupController	m_popupController;

	static QString			m_iconResource;
};

} // namespace Pavix

#endif // Pavix_TooltipLabelH
