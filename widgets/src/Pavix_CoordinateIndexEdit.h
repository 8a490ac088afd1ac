#ifndef Pavix_CoordinateIndexEditH
#define Pavix_CoordinateIndexEditH

#include <memory>

#include <QList>
#include <QWidget>

namespace Pavix {

namespace Ui {
	class CoordinateIndexEdit;
}

class ValidatorBase;

/*! Picks one point of a strictly sorted coordinate list: a spin box selects the
	index, the field beside it shows the coordinate, and a typed number selects the
	nearest coordinate.
*/
class CoordinateIndexEdit : public QWidget {
	Q_OBJECT
public:
	explicit CoordinateIndexEdit(QWidget * parent = nullptr);
	~CoordinateIndexEdit() override;

	/*! Installs the list (strictly ascending or descending); an empty list disables
		the widget. Throws ZEP::Exception for an unsorted list, which then stays
		installed but unusable (validCoordinates() false). */
	void set(const QList<double> & coordinates);

	/*! Selects index (clamped to the last one) and shows its coordinate. */
	void setIndex(unsigned int index);
	/*! Selects the index of the coordinate nearest to value (the larger one on a tie). */
	void setValue(double value);

	/*! The coordinate at the selected index; needs a non-empty list. */
	double value() const;
	int index() const;

	bool validCoordinates() const;
	bool isValid() const;
	/*! The field's number; with valid coordinates it must also lie within their range. */
	bool isValidNumber(double & val) const;

	/*! Owned by the field. */
	void setValidator(ValidatorBase * validator);
	void setEnabled(bool enabled);
	void setReadOnly(bool readOnly);

signals:
	void editingFinishedSuccessfully();

protected:
	void changeEvent(QEvent * event) override;

private slots:
	void onEditingFinished();
	void onIndexChanged(int index);

private:
	std::unique_ptr<Ui::CoordinateIndexEdit>	m_ui;
	QList<double>			m_coordinates;
	bool					m_ascending = true;
	int						m_maxIndex = -1;
	int						m_minIndex = -1;
};

} // namespace Pavix

#endif // Pavix_CoordinateIndexEditH
