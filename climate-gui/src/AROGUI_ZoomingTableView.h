#ifndef AROGUI_ZoomingTableViewH
#define AROGUI_ZoomingTableViewH

#include <QTableView>

namespace AROGUI {

/*! Table view with font zoom (Ctrl+wheel), clipboard copy and paste of
	tab-separated text and Ctrl+arrow navigation.
*/
class ZoomingTableView : public QTableView {
	Q_OBJECT
public:
	/*! What copyToClipBoard writes besides the values (bit set). */
	enum CopyMode {
		COPY_VALUES = 0,
		COPY_WITH_HEADER = 1,
		COPY_WITH_TIME_STAMPS = 2,
		COPY_WITH_HEADER_AND_TIME_STAMPS = 3
	};

	explicit ZoomingTableView(QWidget * parent = nullptr);
	~ZoomingTableView() override;

	/*! Writes the selected cells as tab-separated text to the clipboard. */
	void copyToClipBoard(CopyMode mode);
	/*! Pastes tab-separated clipboard text at the first selected cell. */
	void copyFromClipBoard();

	/*! True when the model has a time column besides nine value columns. */
	bool hasNonCyclicData() const;

	/*! Fits row heights and column widths to the current font. */
	void onFontChanged();

public slots:
	void onSectionClicked(int logicalIndex);

protected:
	void wheelEvent(QWheelEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;

private:
	/*! Shows a paste error. */
	void showError(const QString & msg);
};

} // namespace AROGUI

#endif // AROGUI_ZoomingTableViewH
