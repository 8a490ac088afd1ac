#include "Lmp_ChartFormatSelectionDialog.h"
#include "ui_Lmp_ChartFormatSelectionDialog.h"

#include <QSignalBlocker>

namespace LMP {

ChartFormatSelectionDialog::ChartFormatSelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ChartFormatSelectionDialog)
{
	m_ui->setupUi(this);
	// checks every enabled group through on_checkBoxAll_toggled
	m_ui->checkBoxAll->setChecked(true);
	for (QCheckBox * box : {m_ui->checkBoxGeneralOptions, m_ui->checkBoxLegendOptions, m_ui->checkBoxAxisX,
							m_ui->checkBoxAxisYLeft, m_ui->checkBoxAxisYRight, m_ui->checkBoxLineFormats,
							m_ui->checkBoxColorMap})
		connect(box, &QCheckBox::toggled, this, &ChartFormatSelectionDialog::onCheckboxToggled);
}


ChartFormatSelectionDialog::~ChartFormatSelectionDialog() = default;


void ChartFormatSelectionDialog::setLineFormatOptionEnabled(bool enabled) {
	const QSignalBlocker lineBlocker(m_ui->checkBoxLineFormats);
	const QSignalBlocker mapBlocker(m_ui->checkBoxColorMap);
	m_ui->checkBoxLineFormats->setEnabled(enabled);
	m_ui->checkBoxLineFormats->setChecked(enabled);
	m_ui->checkBoxColorMap->setEnabled(!enabled);
	m_ui->checkBoxColorMap->setChecked(!enabled);
}


QSet<ChartFormatSelectionDialog::SettingsToTransfer> ChartFormatSelectionDialog::selectedOptions() const {
	QSet<SettingsToTransfer> options;
	const struct {
		const QCheckBox *	box;
		SettingsToTransfer	option;
	} boxes[] = {
		{ m_ui->checkBoxAxisX, X_AXIS_SETTINGS },
		{ m_ui->checkBoxAxisYLeft, LEFT_Y_AXIS_SETTINGS },
		{ m_ui->checkBoxAxisYRight, RIGHT_Y_AXIS_SETTINGS },
		{ m_ui->checkBoxLegendOptions, LEGEND_SETTINGS },
		{ m_ui->checkBoxGeneralOptions, GENERAL_SETTINGS },
		{ m_ui->checkBoxLineFormats, LINE_FORMAT_SETTINGS },
		{ m_ui->checkBoxColorMap, COLOR_MAP_SETTINGS }
	};
	for (const auto & b : boxes)
		if (b.box->isChecked())
			options.insert(b.option);
	return options;
}


void ChartFormatSelectionDialog::on_checkBoxAll_toggled(bool checked) {
	m_ui->checkBoxAxisX->setChecked(checked);
	m_ui->checkBoxAxisYLeft->setChecked(checked);
	m_ui->checkBoxAxisYRight->setChecked(checked);
	m_ui->checkBoxLegendOptions->setChecked(checked);
	m_ui->checkBoxGeneralOptions->setChecked(checked);
	m_ui->checkBoxLineFormats->setChecked(checked && m_ui->checkBoxLineFormats->isEnabled());
	m_ui->checkBoxColorMap->setChecked(checked && m_ui->checkBoxColorMap->isEnabled());
}


void ChartFormatSelectionDialog::onCheckboxToggled(bool checked) {
	if (checked)
		return;
	const QSignalBlocker blocker(m_ui->checkBoxAll);
	m_ui->checkBoxAll->setChecked(false);
}

} // namespace LMP
