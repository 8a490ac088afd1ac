#ifndef Pavix_ClickableLabelH
#define Pavix_ClickableLabelH

#include <QLabel>

namespace Pavix {

/*! A label that turns bold on hover or while marked active, and reports left clicks. */
class ClickableLabel : public QLabel {
	Q_OBJECT
public:
	explicit ClickableLabel(QWidget * parent = nullptr);
	ClickableLabel(const QString & text, QWidget * parent = nullptr);
	ClickableLabel(int id, const QString & text, QWidget * parent = nullptr);

	/*! Identifier kept for the owner; -1 unless given. */
	int id() const { return m_id; }

	void setActive(bool active);
	bool isActive() const { return m_active; }

	void updateStyle();

signals:
	void clicked();

protected:
	void mousePressEvent(QMouseEvent * event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	void enterEvent(QEnterEvent * event) override;
#else
	void enterEvent(QEvent * event) override;
#endif
	void leaveEvent(QEvent * event) override;

private:
	void setWeight(int weight);

	int		m_id = -1;
	bool	m_active = false;
};

} // namespace Pavix

#endif // Pavix_ClickableLabelH
