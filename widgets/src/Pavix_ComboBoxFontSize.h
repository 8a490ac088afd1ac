#ifndef Pavix_ComboBoxFontSizeH
#define Pavix_ComboBoxFontSizeH

#include <QComboBox>
#include <QFont>

namespace Pavix {

/*! Combo box of the point sizes the font database offers for a font family. */
class ComboBoxFontSize : public QComboBox {
	Q_OBJECT
public:
	explicit ComboBoxFontSize(QWidget * parent = nullptr);

	/*! Rebuilds the list for the font's family and selects its point size; the widget font stays. */
	void setFont(QFont font);
	/*! Current size, 0 without current item. */
	int currentFontSize();
	/*! Selects the first size at least size (the last when all are smaller). */
	void setFontSize(int size);

	/*! Fills the list with sizes (ascending) and selects pointSize as setFont does. */
	void setSizes(const QList<int> & sizes, int pointSize);
};

} // namespace Pavix

#endif // Pavix_ComboBoxFontSizeH
