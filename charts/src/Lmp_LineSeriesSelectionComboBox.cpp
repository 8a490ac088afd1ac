#include "Lmp_LineSeriesSelectionComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>

#include "Lmp_AbstractLineSeriesModel.h"
#include "Lmp_ComboBoxFrame.h"
#include "Lmp_SeriesListDelegate.h"
#include "Lmp_SeriesListModel.h"

namespace LMP {

LineSeriesSelectionComboBox::LineSeriesSelectionComboBox(QWidget * parent) :
	QComboBox(parent),
	m_model(nullptr),
	m_listModel(nullptr)
{
	setEditable(false);
	setEnabled(false);
}


void LineSeriesSelectionComboBox::setModel(AbstractChartModel * model) {
	if (m_model != nullptr)
		disconnect(m_model, SIGNAL(seriesViewChanged(int,int,int)), this, SLOT(repaint()));
	m_model = qobject_cast<AbstractLineSeriesModel *>(model);

	// QComboBox::setModel() deletes the previous model when it is a child of the box,
	// which the list models are
	if (m_model == nullptr) {
		QComboBox::setModel(new QStandardItemModel(this));
		m_listModel = nullptr;
		clear();
		setEnabled(false);
		setCurrentIndex(-1);
		return;
	}
	QAbstractItemDelegate * oldDelegate = view()->itemDelegate();
	m_listModel = new SeriesListModel(m_model, this);
	view()->setItemDelegate(new SeriesListDelegate(m_listModel, this));
	if (qobject_cast<SeriesListDelegate *>(oldDelegate) != nullptr)
		delete oldDelegate;
	QComboBox::setModel(m_listModel);
	setEnabled(true);
	setCurrentIndex(0);
	connect(m_model, SIGNAL(seriesViewChanged(int,int,int)), this, SLOT(repaint()));
}


void LineSeriesSelectionComboBox::paintEvent(QPaintEvent *) {
	QPainter painter(this);
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	const QRect r = paintComboBoxFrame(this, painter, opt);
	const int idx = currentIndex();
	// a list model left behind by its chart model (or no selection) draws nothing
	if (m_model != nullptr && idx >= 0 && idx < m_model->seriesCount())
		SeriesListDelegate::paintLineSymbolText(&painter, r, m_model, idx);
}

} // namespace LMP
