/*
 * Lets the user edit the colour map of series 0 of a bound chart model through a table, a spin
 * box, preset buttons and files. The editing slots take a copy of the model's map or build a new
 * one, and write the result back with storeColorMap(); the model's signals then lead to
 * setProperties(), which refills the table. setModel() picks the data roles by chart type, and the
 * other methods rely on them while a model is bound. Presets come from a built-in list or from
 * files read by the constructor, and are resampled to the wanted interval count when they are
 * used.
 */
#include "Lmp_ColorMapEditWidget.h"
#include "ui_Lmp_ColorMapEditWidget.h"

#include <algorithm>
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTableWidgetItem>
#include <QToolButton>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_TinyXMLUtils.h>

#include <Pavix_Directories.h>
#include <Pavix_FileErrorText.h>

#include "Lmp_AbstractColorGridSeriesModel.h"
#include "Lmp_AbstractVectorFieldSeriesModel.h"
#include "Lmp_StopPointDelegate.h"

namespace LMP {

namespace {

const char * const FUNC_ID_LOAD = "[\"ColorMapEditWidget::on_buttonLoadMap_clicked\"]";
const char * const BUILT_IN_PREFIX = "built-in:";
const int PRESET_COUNT = 14;
const int BUILT_IN_COUNT = 5;
const int ICON_SIZE = 32;
/*! A colour-map file of 300 stops has about 20 kB; anything this large is no colour map. */
const qint64 MAX_FILE_SIZE = 16 * 1024 * 1024;

typedef AbstractColorGridSeriesModel::Range Range;

struct BuiltInMap {
	const char * first;
	const char * last;
};

// Entry n - 1 belongs to the preset name "built-in:n". The number of entries has to agree with
// BUILT_IN_COUNT, which also limits the numbers colorMapFromPreset() accepts.
const BuiltInMap BUILT_IN_MAPS[BUILT_IN_COUNT] = {
	{ "#4c00e5", "#ff1900" },
	{ "#cfedff", "#000030" },
	{ "#00007e", "#ff0004" },
	{ "#ffffff", "#000000" },
	{ "#63d6ff", "#00007e" }
};

/*! Reads the colour map below the root "GraphonColorMap"; throws ZEP::Exception for
	another root or a missing "ColorMap" element. */
void readColorMapDocument(const TiXmlDocument & doc, ColorMap & map) {
	// Precondition: the document has a root element. Both callers test this before they call.
	const TiXmlElement * root = doc.RootElement();
	if (root->ValueStr() != "GraphonColorMap")
		throw ZEP::Exception("Expected GraphonColorMap as root node in XML file.", FUNC_ID_LOAD);
	const TiXmlNode * node = root->FirstChild("ColorMap");
	if (node == nullptr || node->ToElement() == nullptr)
		throw ZEP::Exception("Expected top-level 'ColorMap' element.", FUNC_ID_LOAD);
	map.readXML(node->ToElement());
}

/*! Files below dir whose path contains ".grcolormap", sorted. */
QStringList colorMapFiles(const QString & dir, bool subdirectories) {
	QStringList files;
	QDirIterator it(dir, QDir::Files, subdirectories ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
	while (it.hasNext()) {
		QString path = it.next();
		if (path.contains(".grcolormap"))
			files.append(path);
	}
	// QDirIterator promises no particular order. Sorting makes the same set of files land in the
	// same preset slots each time.
	std::sort(files.begin(), files.end());
	return files;
}

// Both steps are needed to keep the positions ascending: stops at 0, 0.3 and 1 are first reordered
// to 1, 0.3, 0, and the subtraction then gives 0, 0.7, 1.
void reverseStops(QList<ColorMap::ColorStop> & stops) {
	std::reverse(stops.begin(), stops.end());
	for (ColorMap::ColorStop & s : stops)
		s.m_pos = 1 - s.m_pos;
}

} // namespace


ColorMapEditWidget::ColorMapEditWidget(QWidget * parent, const QString & colorMapDirectory) :
	QFrame(parent),
	m_ui(new Ui::ColorMapEditWidget),
	m_model(nullptr),
	m_colorMapDirectory(colorMapDirectory),
	m_chartType(0),
	m_colorMapRole(0),
	m_autoscaleRole(0),
	m_valueRangeRole(0)
{
	m_ui->setupUi(this);
	// An item view does not take ownership of its delegate, so the widget is made its parent and
	// deletes it.
	m_ui->stopPointTable->setItemDelegate(new StopPointDelegate(this));

	QToolButton * buttons[PRESET_COUNT] = {
		m_ui->toolButtonPreset1, m_ui->toolButtonPreset2, m_ui->toolButtonPreset3, m_ui->toolButtonPreset4,
		m_ui->toolButtonPreset5, m_ui->toolButtonPreset6, m_ui->toolButtonPreset7, m_ui->toolButtonPreset8,
		m_ui->toolButtonPreset9, m_ui->toolButtonPreset10, m_ui->toolButtonPreset11, m_ui->toolButtonPreset12,
		m_ui->toolButtonPreset13, m_ui->toolButtonPreset14
	};
	// Slots 0 to 4 get the names "built-in:1" to "built-in:5". The other nine keep an empty name,
	// which marks them as free for readColorMapsFromResource().
	for (int i = 0; i < PRESET_COUNT; ++i)
		m_presets.append(qMakePair(buttons[i], i < BUILT_IN_COUNT ? BUILT_IN_PREFIX + QString::number(i + 1) : QString()));

	// Has to come before the icon loop, which draws from the slot names and maps that this call
	// fills in.
	readColorMapsFromResource();

	for (int i = 0; i < PRESET_COUNT; ++i) {
		connect(m_presets[i].first, &QToolButton::clicked, this, &ColorMapEditWidget::onToolButtonPresetClicked);
		if (m_presets[i].second.isEmpty())
			continue;
		const ColorMap map = colorMapFromPreset(i, ICON_SIZE);
		const int n = map.m_colorStops.size();
		if (n == 0)
			continue;
		// one line per stop, position 0 at the top; short maps repeat their last colour
		QPixmap pm(ICON_SIZE, ICON_SIZE);
		QPainter p(&pm);
		for (int y = 0; y < ICON_SIZE; ++y) {
			p.setPen(map.m_colorStops[std::min(y, n - 1)].m_color);
			p.drawLine(0, y, ICON_SIZE - 1, y);
		}
		// Painting has to be finished before the pixmap is copied into the icon.
		p.end();
		m_presets[i].first->setIcon(QIcon(pm));
	}
}


// Defined here because the unique_ptr can delete the Ui class only where its full definition is
// known; the header just declares it.
ColorMapEditWidget::~ColorMapEditWidget() = default;


// The old connections are cut first, so binding the same model again does not make the slots run
// twice per signal. m_model stays null until the type is accepted, which keeps it and the roles in
// agreement. The model is not owned: the pointer is used until the next call, so detach a model
// with null before it is destroyed.
void ColorMapEditWidget::setModel(AbstractChartModel * model) {
	if (m_model != nullptr) {
		disconnect(m_model, &AbstractChartModel::modelReset, this, &ColorMapEditWidget::setProperties);
		disconnect(m_model, &AbstractChartModel::modelChanged, this, &ColorMapEditWidget::setProperties);
		disconnect(m_model, &AbstractChartModel::seriesViewChanged, this, &ColorMapEditWidget::onSeriesViewChanged);
	}
	m_model = nullptr;
	if (model == nullptr)
		return;

	const int type = model->chartType();
	if (type == 4) {
		m_colorMapRole = AbstractColorGridSeriesModel::CG_COLOR_MAP;
		m_autoscaleRole = AbstractColorGridSeriesModel::CG_AUTO_SCALE;
		m_valueRangeRole = AbstractColorGridSeriesModel::CG_Z_RANGE;
	}
	else if (type == 6) {
		m_colorMapRole = AbstractVectorFieldSeriesModel::VF_COLOR_MAP;
		m_autoscaleRole = AbstractVectorFieldSeriesModel::VF_AUTO_SCALE;
		m_valueRangeRole = AbstractVectorFieldSeriesModel::VF_MAGNITUDE_RANGE;
	}
	else {
		ZEP::ZEP_Message(ZEP::FormatString("Chart type %1 has no colour map to edit.").arg(type).str(),
						 ZEP::MT_ERROR, "[ColorMapEditWidget::setModel]", -1);
		return;
	}
	m_model = model;
	m_chartType = type;
	connect(m_model, &AbstractChartModel::modelReset, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::modelChanged, this, &ColorMapEditWidget::setProperties);
	connect(m_model, &AbstractChartModel::seriesViewChanged, this, &ColorMapEditWidget::onSeriesViewChanged);
	setProperties();
}


ColorMap ColorMapEditWidget::colorMapFromPreset(int idx, int steps) const {
	Q_ASSERT_X(idx >= 0 && idx < m_presets.size(), "[ColorMapEditWidget::colorMapFromPreset]",
			   "idx >= 0 && idx < m_presets.size()");
	ColorMap map;
	if (idx < 0 || idx >= m_presets.size())
		return map;
	const QString & name = m_presets[idx].second;
	// The lower limit of 2 is applied before the cast, which also keeps a negative number from
	// turning into a huge unsigned one.
	const unsigned int intervals = static_cast<unsigned int>(std::max(steps, 2));
	if (name.startsWith(BUILT_IN_PREFIX)) {
		bool ok;
		// The prefix is 9 characters long, so "built-in:3" leaves 3, which selects entry 2 of the
		// table.
		const int n = name.mid(9).toInt(&ok);
		if (ok && n >= 1 && n <= BUILT_IN_COUNT)
			map.setLinearMap(QColor(BUILT_IN_MAPS[n - 1].first), QColor(BUILT_IN_MAPS[n - 1].last), intervals);
		return map;
	}
	// The empty name of an unused slot also ends up here. It is no key of the map, so the default
	// map is returned.
	QMap<QString, ColorMap>::const_iterator it = m_colorMaps.constFind(name);
	if (it == m_colorMaps.constEnd())
		return map;
	// Works on a copy: the map stored under the path stays as it was read and can be resampled
	// later with another step count.
	map = it.value();
	// a single defining stop cannot be resampled; its colour stops are used as read
	if (map.m_originalColorStops.size() >= 2)
		map.interpolateColorMap(intervals);
	return map;
}


void ColorMapEditWidget::readColorMapsFromResource() {
	const QStringList resourceFiles = colorMapFiles(":/colormaps/", true);
	// an empty directory name would scan the working directory
	const QStringList userFiles = m_colorMapDirectory.isEmpty() ? QStringList()
																: colorMapFiles(m_colorMapDirectory, false);
	if (resourceFiles.isEmpty() && userFiles.isEmpty())
		return;

	m_colorMaps.clear();
	int freeSlot = 0;
	// When the constructor calls this, the five built-in names are skipped and the first file gets
	// slot 5. Nine files thus find a button; the maps of further files are stored under their
	// paths but get no slot.
	while (freeSlot < m_presets.size() && !m_presets[freeSlot].second.isEmpty())
		++freeSlot;

	// The resource files come first and so take the free slots ahead of the user's own files.
	for (const QString & path : resourceFiles + userFiles) {
		QFile f(path);
		if (f.size() > MAX_FILE_SIZE || !f.open(QIODevice::ReadOnly))
			continue;
		const QByteArray data = f.readAll();
		ColorMap map;
		TiXmlDocument doc;
		// a document with parse errors is not read at all, not even the part before the error
		if (ZEP::parseXmlDocument(doc, std::string(data.constData(), static_cast<std::size_t>(data.size())),
								  TIXML_ENCODING_UTF8) && doc.RootElement() != nullptr) {
			try {
				readColorMapDocument(doc, map);
			}
			catch (ZEP::Exception &) {
				// a broken file contributes what was read
			}
		}
		// A map without stops has no colour to show, so its file does not use up a slot.
		if (map.m_colorStops.isEmpty())
			continue;
		const QString key = QFileInfo(path).filePath();
		m_colorMaps[key] = map;
		if (freeSlot < m_presets.size()) {
			m_presets[freeSlot].second = key;
			++freeSlot;
		}
	}
}


void ColorMapEditWidget::setProperties() {
	// Filling the table and setting the spin box would otherwise emit cellChanged and
	// valueChanged. Their slots write to the model, whose signals call this method again while the
	// table is half filled. The blockers end with the method.
	const QSignalBlocker blockSelf(this);
	const QSignalBlocker blockTable(m_ui->stopPointTable);
	const QSignalBlocker blockSpin(m_ui->spinBoxCount);

	QTableWidget * table = m_ui->stopPointTable;
	table->clearContents();

	const ColorMap map = modelColorMap();
	// Stays in force when the model delivers no convertible range; the value column then shows the
	// bare stop positions.
	Range range(0, 1);
	if (m_model != nullptr) {
		const QVariant v = m_model->seriesData(0, m_valueRangeRole);
		if (v.canConvert<Range>())
			range = v.value<Range>();
	}

	const int n = map.m_colorStops.size();
	// The spin box counts intervals, not stops: 11 stops bound 10 intervals.
	m_ui->spinBoxCount->setValue(n - 1);
	table->setRowCount(n);
	table->setColumnWidth(0, table->verticalHeader()->defaultSectionSize());
	for (int i = 0; i < n; ++i) {
		const ColorMap::ColorStop & s = map.m_colorStops[i];
		// The last stop goes into the top row, so of 5 stops, stop 0 lands in row 4.
		// firstAndLastColor() and on_stopPointTable_cellChanged() depend on this order and have to
		// change with it.
		const int row = n - 1 - i;
		QTableWidgetItem * colorItem = new QTableWidgetItem;
		colorItem->setData(Qt::BackgroundRole, s.m_color);
		table->setItem(row, 0, colorItem);
		// Maps the position linearly into the value range: position 0.25 in a range from 10 to 30
		// gives 15.
		const double value = s.m_pos * (range.second - range.first) + range.first;
		QTableWidgetItem * valueItem = new QTableWidgetItem(QString("%L1").arg(value));
		// Without flags the value cell can be neither selected nor edited, so the user can change
		// stop colours but not positions. The plain number is kept beside the localized text.
		valueItem->setFlags(Qt::NoItemFlags);
		valueItem->setData(Qt::UserRole, value);
		table->setItem(row, 1, valueItem);
	}
	table->resizeColumnsToContents();
}


// Skips the refresh for listed roles of the bound chart type; other roles, negative ones included,
// refill the whole table. For type 6, role 5 refreshes and role 13 does not. The roles chosen in
// setModel() have to stay outside these ranges, or the table would miss their changes.
void ColorMapEditWidget::onSeriesViewChanged(int, int, int dataRole) {
	if (m_chartType == 4 && dataRole >= 0 && dataRole <= 6)
		return;
	if (m_chartType == 6 && ((dataRole >= 0 && dataRole <= 4) || (dataRole >= 13 && dataRole <= 17)))
		return;
	setProperties();
}


ColorMap ColorMapEditWidget::modelColorMap() const {
	if (m_model != nullptr) {
		const QVariant v = m_model->seriesData(0, m_colorMapRole);
		if (v.canConvert<ColorMap>())
			return v.value<ColorMap>();
	}
	return ColorMap();
}


// Leaves the table alone: the display is refreshed when the model reports the change.
void ColorMapEditWidget::storeColorMap(const ColorMap & map) {
	if (m_model != nullptr)
		m_model->setSeriesData(QVariant::fromValue(map), 0, m_colorMapRole);
}


// When it returns false, both output colours keep the values they had.
bool ColorMapEditWidget::firstAndLastColor(QColor & first, QColor & last) const {
	const QTableWidget * table = m_ui->stopPointTable;
	const int rows = table->rowCount();
	if (rows == 0 || table->item(0, 0) == nullptr || table->item(rows - 1, 0) == nullptr)
		return false;
	first = table->item(rows - 1, 0)->data(Qt::BackgroundRole).value<QColor>();
	last = table->item(0, 0)->data(Qt::BackgroundRole).value<QColor>();
	return true;
}


void ColorMapEditWidget::on_buttonCalculate_clicked() {
	if (m_model == nullptr)
		return;
	// setModel() accepts types 4 and 6 alone, so a bound model that is not of type 4 is a
	// vector-field model and the static_cast fits.
	if (m_chartType == 4)
		static_cast<AbstractColorGridSeriesModel *>(m_model)->calculateGlobalMinMax();
	else
		static_cast<AbstractVectorFieldSeriesModel *>(m_model)->calculateGlobalMinMax();
	m_model->setSeriesData(false, 0, m_autoscaleRole);
}


void ColorMapEditWidget::on_buttonLoadMap_clicked() {
	if (m_model == nullptr)
		return;
	const QString fname = QFileDialog::getOpenFileName(this, tr("Select Color Map File"), m_lastDirectory,
		tr("Color map files (*.grcolormap);;All files (*.*)"), nullptr, QFileDialog::DontUseNativeDialog);
	if (fname.isEmpty())
		return;
	m_lastDirectory = QFileInfo(fname).absolutePath();

	// Filled locally, so a file that cannot be read leaves the model's map as it was.
	ColorMap map;
	try {
		if (QFileInfo(fname).size() > MAX_FILE_SIZE)
			throw ZEP::Exception(ZEP::FormatString("File '%1' is too large for a color map.").arg(fname.toStdString()),
								 FUNC_ID_LOAD);
		TiXmlDocument doc;
		if (!ZEP::loadXmlDocument(doc, fname.toUtf8().toStdString()))
			throw ZEP::Exception(ZEP::FormatString("Error in line %1 of file '%2':\n%3")
									 .arg(doc.ErrorRow()).arg(fname.toStdString()).arg(doc.ErrorDesc()), FUNC_ID_LOAD);
		if (doc.RootElement() == nullptr)
			return;
		readColorMapDocument(doc, map);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("File error"),
			tr("Error reading color map from file. See logfile '%1' for details.").arg(Pavix::Directories::globalLogFile()),
			QMessageBox::Ok);
		return;
	}
	// The count has to be read before the map is stored, because the refresh may set the spin box
	// to the size of the loaded map. With 10 shown and a file of 301 stops, the box would go to
	// 300. The slot is called directly since setProperties() blocks the spin box's signal.
	const int count = m_ui->spinBoxCount->value();
	storeColorMap(map);
	on_spinBoxCount_valueChanged(count);
}


void ColorMapEditWidget::on_buttonSaveMap_clicked() {
	if (m_model == nullptr)
		return;
	QString fname = QFileDialog::getSaveFileName(this, tr("Select Color Map File"), m_lastDirectory,
		tr("Color map files (*.grcolormap);;All files (*.*)"));
	if (fname.isEmpty())
		return;
	m_lastDirectory = QFileInfo(fname).absolutePath();
	// suffix() is the part after the last dot: "warm" becomes "warm.grcolormap", while a name that
	// already ends this way is kept.
	if (QFileInfo(fname).suffix() != "grcolormap")
		fname += ".grcolormap";

	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	// The root and element names have to match those that readColorMapDocument() expects.
	// LinkEndChild() passes ownership to the parent node, so the document frees the whole tree.
	TiXmlElement * root = new TiXmlElement("GraphonColorMap");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	TiXmlElement * e = new TiXmlElement("ColorMap");
	root->LinkEndChild(e);
	modelColorMap().writeXML(e);
	// written beside the target and renamed: a failed save leaves an older file intact
	int error = 0;
	if (!ZEP::saveXmlDocument(doc, fname.toUtf8().toStdString(), &error)) {
		ZEP::ZEP_Message(ZEP::FormatString("Cannot write color map file '%1': %2.").arg(fname.toStdString())
						 .arg(std::strerror(error)).str(), ZEP::MT_ERROR, "[ColorMapEditWidget::on_buttonSaveMap_clicked]", -1);
		QMessageBox::critical(this, tr("File error"), tr("Cannot write color map file '%1': %2.")
							  .arg(fname, Pavix::FileErrorText::reasonOfErrno(error)), QMessageBox::Ok);
	}
}


void ColorMapEditWidget::on_spinBoxCount_valueChanged(int count) {
	if (count <= 1 || m_model == nullptr)
		return;
	ColorMap map = modelColorMap();
	// Two or more defining stops can be resampled to the new count. Otherwise a new blend is made
	// from the end colours shown in the table, and an empty table leaves the model unchanged.
	if (map.m_originalColorStops.size() >= 2) {
		map.interpolateColorMap(static_cast<unsigned int>(count));
	}
	else {
		QColor first, last;
		if (!firstAndLastColor(first, last))
			return;
		map.setLinearMap(first, last, static_cast<unsigned int>(count));
	}
	storeColorMap(map);
}


void ColorMapEditWidget::on_stopPointTable_cellChanged(int row, int /*column*/) {
	if (m_model == nullptr)
		return;
	ColorMap map = modelColorMap();
	// Undoes the row order of setProperties(): with 5 stops, row 1 is stop 3. The check below
	// covers a table that has more rows than the model's map has stops.
	const int stop = map.m_colorStops.size() - 1 - row;
	QTableWidgetItem * item = m_ui->stopPointTable->item(row, 0);
	if (stop < 0 || stop >= map.m_colorStops.size() || item == nullptr)
		return;
	map.m_colorStops[stop].m_color = item->data(Qt::BackgroundRole).value<QColor>();
	storeColorMap(map);
}


void ColorMapEditWidget::on_pushButtonInvertColorMap_clicked() {
	if (m_model == nullptr)
		return;
	ColorMap map = modelColorMap();
	reverseStops(map.m_colorStops);
	// The defining stops have to be turned as well, since a later change of the interval count
	// works from them and would bring back the old direction.
	reverseStops(map.m_originalColorStops);
	storeColorMap(map);
}


void ColorMapEditWidget::onToolButtonPresetClicked() {
	int slot = -1;
	for (int i = 0; i < m_presets.size(); ++i) {
		// All preset buttons share this slot, so the sender tells them apart. In a direct call
		// sender() is null, no slot matches and nothing happens.
		if (m_presets[i].first == sender())
			slot = i;
	}
	if (slot == -1)
		return;
	if (m_presets[slot].second.isEmpty()) {
		QMessageBox::critical(this, QString(), tr("This preset is currently unused. You may save a color map in "
			"directory %1 to fill this slot.").arg(m_colorMapDirectory), QMessageBox::Ok);
		return;
	}
	storeColorMap(colorMapFromPreset(slot, m_ui->spinBoxCount->value()));
}


void ColorMapEditWidget::on_pushButtonGenerateHSVMap_clicked() {
	QColor first, last;
	if (m_model == nullptr || !firstAndLastColor(first, last))
		return;
	// Starts from a default map instead of the model's, so just the two end colours of the table
	// carry over.
	ColorMap map;
	map.setLinearMap(first, last, static_cast<unsigned int>(m_ui->spinBoxCount->value()));
	storeColorMap(map);
}

} // namespace LMP
