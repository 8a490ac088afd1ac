#ifndef Lmp_PenStyleComboBoxH
#define Lmp_PenStyleComboBoxH

#include <QComboBox>

namespace LMP {

/*! Combo box of the seven Qt pen styles (item index = pen style), drawn as lines. */
class PenStyleComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit PenStyleComboBox(QWidget * parent);

	Qt::PenStyle currentStyle() const;
	void setCurrentStyle(Qt::PenStyle style);

signals:
	/*! Every change of the current index, as pen style. */
	void currentIndexChanged(Qt::PenStyle);

public slots:
	void translateCurrentIndex(int);

protected:
	void paintEvent(QPaintEvent *) override;
};

} // namespace LMP

#endif // Lmp_PenStyleComboBoxH
