#ifndef Pavix_SmartLabelH
#define Pavix_SmartLabelH

#include <QLabel>
#include <QPixmap>

namespace Pavix {

/*! Message strip for forms: rounded background in the colour of its kind, a 16 px kind icon and
	word-wrapped plain text; height follows width.
*/
class SmartLabel : public QLabel {
	Q_OBJECT
	Q_PROPERTY(Mode mode READ mode WRITE setMode)
public:
	enum Mode {
		SM_Info = 0,
		SM_Warning = 1,
		SM_Critical = 2,
		SM_Success = 3,
		NUM_SM = 4
	};
	Q_ENUM(Mode)

	explicit SmartLabel(QWidget * parent = nullptr);
	SmartLabel(const QString & text, QWidget * parent = nullptr);

	void setText(const QString & text);
	QString smartText() const { return m_text; }
	void clear();

	/*! Values outside SM_Info..SM_Success are ignored. */
	void setMode(Mode mode);
	Mode mode() const { return m_mode; }

	/*! Informational labels collapse while smart labels are switched invisible. */
	bool isCollapsed() const;

	static void setSmartLabelsVisible(bool visible);
	static bool smartLabelsVisible();
	static void setDarkMode(bool dark);
	static bool darkMode();

	bool hasHeightForWidth() const override;
	int heightForWidth(int w) const override;
	int textHeightForWidth(int w) const;
	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

	/*! The kind icon for the colour scheme and pixel ratio, rendered once per combination. */
	static QPixmap icon(Mode mode, bool dark, qreal devicePixelRatio);
	/*! Number of icons rendered so far. */
	static int iconCacheSize();

protected:
	void showEvent(QShowEvent * event) override;
	void paintEvent(QPaintEvent * event) override;

private:
	void init();

	QString	m_text;
	bool	m_initialized = false;
	Mode	m_mode = SM_Info;
};

} // namespace Pavix

#endif // Pavix_SmartLabelH
