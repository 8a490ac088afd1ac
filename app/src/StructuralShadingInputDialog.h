#ifndef StructuralShadingInputDialogH
#define StructuralShadingInputDialogH

#include <memory>

#include <QDialog>

#include <MV_StructuralShading.h>

namespace Ui {
	class StructuralShadingInputDialog;
}

class QGraphicsItemGroup;
class QGraphicsScene;
class QGroupBox;
class QLabel;

namespace Pavix {
	class ValidatingLineEdit;
}

/*! Modal dialog for the fixed shading of one window: window height and width (their
	product is the window's area, which stays), an overhang and side fins A (left) and B
	(right). Finished valid entries are written into the object at once, and ticking a
	device writes the dimensions its fields show, so that the object holds what the dialog
	draws; OK is refused, naming the field, while a ticked device or the window it needs has
	a field without a valid value. A typed window width is taken only when the height it gives
	(area / width) lies in the height field's range, a typed height only when its width is a
	finite number; OK names such a refused size, with or without a device. Rejecting the dialog
	restores the object as it was when the dialog opened. Drawings beside the fields show the
	elements, mark the dimension of the field clicked last and show a north arrow turned to the
	window's orientation.
*/
class StructuralShadingInputDialog : public QDialog {
	Q_OBJECT
public:
	/*! shading is edited in place and must outlive the dialog. */
	explicit StructuralShadingInputDialog(MV::StructuralShading * shading, QWidget * parent = nullptr);
	~StructuralShadingInputDialog() override;

	StructuralShadingInputDialog(const StructuralShadingInputDialog &) = delete;
	StructuralShadingInputDialog & operator=(const StructuralShadingInputDialog &) = delete;

	QGraphicsScene * scene() const { return m_scene; }
	QGraphicsItemGroup * groupWindow() const { return m_groupWindow; }
	QGraphicsItemGroup * groupOverhang() const { return m_groupOverhang; }
	QGraphicsItemGroup * groupSideFinA() const { return m_groupSideFinA; }
	QGraphicsItemGroup * groupSideFinB() const { return m_groupSideFinB; }
	QGraphicsItemGroup * groupNorthSign() const { return m_groupNorthSign; }

public slots:
	/*! Closes the dialog as accepted unless a field that a ticked device needs holds no valid
		value, or a typed window size was refused for the other dimension it gives: then a box
		names the field and why, and the dialog stays open. */
	void accept() override;
	/*! Builds the north arrow for the window orientation in degrees (0 north, 90 east). */
	void drawNorthSign(double orientation);

private slots:
	void onEditingFinishedSuccessfully();
	void on_groupBoxOverhang_clicked(bool checked);
	void on_groupBoxSideFinA_clicked(bool checked);
	void on_groupBoxSideFinB_clicked(bool checked);
	void on_splitter_splitterMoved(int pos, int index);
	void on_StructuralShadingInputDialog_rejected();

protected:
	/*! A mouse press on a field marks its dimension; never consumes the event. */
	bool eventFilter(QObject * watched, QEvent * event) override;
	/*! Zooms the drawings in or out by one step. */
	void wheelEvent(QWheelEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;
	/*! Fits the drawings when the dialog opens: the first resize comes before the view is visible. */
	void showEvent(QShowEvent * event) override;

private:
	void loadDrawings();
	void setupFields();
	/*! The group and child index of the dimension picture of a field; false for others. */
	bool dimensionOf(QObject * field, QGraphicsItemGroup *& group, int & index) const;
	/*! The stored number a field writes to; null for the window fields. */
	double * targetOf(QObject * field) const;
	/*! Shows or hides a device and stores its flag. */
	void showDevice(QWidget * fields, bool & present, QGraphicsItemGroup * drawing, bool checked);
	/*! Stores the valid values the fields show, as a ticked device takes them; the window's
		height too where none is stored, as the device is drawn on a window of that height. */
	void storeShownValues(QWidget * fields);
	/*! The first field of a ticked device, or of the window when a device is ticked, that holds
		no valid value, with its group box and label; false when there is none. */
	bool firstInvalidField(QGroupBox *& box, QLabel *& label, Pavix::ValidatingLineEdit *& field) const;
	/*! Whether a typed window height or width is refused because the other dimension it gives
		would leave what that field takes (the field's check then says why). */
	static bool refusedForTheOtherDimension(const Pavix::ValidatingLineEdit * field);

	std::unique_ptr<Ui::StructuralShadingInputDialog>	m_ui;
	QGraphicsScene						*m_scene;
	QGraphicsItemGroup					*m_groupOverhang;
	QGraphicsItemGroup					*m_groupWindow;
	QGraphicsItemGroup					*m_groupSideFinA;
	QGraphicsItemGroup					*m_groupSideFinB;
	QGraphicsItemGroup					*m_groupNorthSign;
	MV::StructuralShading				*m_shading;
	MV::StructuralShading				m_shadingBackup;
};

#endif // StructuralShadingInputDialogH
