/*
 * Carries a TcMoreOptions into the dialog's widgets and reads a new one back from them. The format
 * and the size rule each govern a number box: choosing another entry resets that box's range and
 * value through a slot. Code that fills the widgets therefore has to set the entry first and its
 * number afterwards.
 */
#include "tcmoreoptionsdialog.h"

#include "tchelpdialog.h"
#include "ui_tcmoreoptionsdialog.h"
#include "writeformats.h"

namespace {

// The entries of sizeRuleComboBox and filterComboBox, in the engine's order.
const engine::SizeRule sizeRules[] = {engine::SizeRule::Box, engine::SizeRule::Percent,
                                      engine::SizeRule::LongEdge};
const engine::ResizeFilter filters[] = {engine::ResizeFilter::Smooth,
                                        engine::ResizeFilter::Lanczos};

// What the number means for each rule: its range, unit and a value to start from.
struct RuleNumber {
    int minimum;
    int maximum;
    const char *suffix;
    int start;
};
// Indexed like sizeRules, so a new rule needs a row at the same place in both tables. Box allows
// only 0.
const RuleNumber ruleNumbers[] = {{0, 0, "", 0}, {1, 1000, " %", 50}, {1, 32000, " px", 1024}};

// A value missing from the table gives 0, the first entry, so the result is always a usable index.
template <typename T, int N> int indexOf(const T (&table)[N], T value) {
    for (int i = 0; i < N; ++i) {
        if (table[i] == value)
            return i;
    }
    return 0;
}

} // namespace

TcMoreOptionsDialog::TcMoreOptionsDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_TcMoreOptionsDialog) {
    ui->setupUi(this);
    addFormats();
    // Called by hand so that both number boxes match the entries selected at the start, without
    // relying on a change signal.
    on_outputFormatComboBox_currentIndexChanged(ui->outputFormatComboBox->currentIndex());
    on_sizeRuleComboBox_currentIndexChanged(ui->sizeRuleComboBox->currentIndex());
}

TcMoreOptionsDialog::~TcMoreOptionsDialog() {
    delete ui;
}

// AVIF only where libheif has an AV1 encoder, JPEG XL where the build has libjxl.
void TcMoreOptionsDialog::addFormats() {
    for (engine::OutputFormat format : {engine::OutputFormat::Jpeg, engine::OutputFormat::WebP,
                                        engine::OutputFormat::Avif, engine::OutputFormat::Jxl}) {
        // Leaving a format out shifts the later ones up, so the entry carries the format as its
        // data and its position must not be read as one.
        if (engine::formatUnavailable(format).isEmpty())
            ui->outputFormatComboBox->addItem(engine::formatName(format), int(format));
    }
}

void TcMoreOptionsDialog::setOptions(const TcMoreOptions &options) {
    const engine::BatchSettings &chosen = options.settings;
    // A format that is not on offer gives -1 from findData and falls back to the first entry.
    ui->outputFormatComboBox->setCurrentIndex(
        qMax(0, ui->outputFormatComboBox->findData(int(chosen.format))));
    // Must follow the format, whose slot sets the range and puts the effort back to standard.
    ui->effortSpinBox->setValue(chosen.effort);
    ui->filterComboBox->setCurrentIndex(indexOf(filters, chosen.filter));
    ui->sizeRuleComboBox->setCurrentIndex(indexOf(sizeRules, chosen.sizeRule));
    if (chosen.sizeRule != engine::SizeRule::Box)
        ui->sizeRuleSpinBox->setValue(int(chosen.sizeValue));
    ui->smartCutCheckBox->setChecked(options.smartCut);
    ui->maxSizeSpinBox->setValue(int(chosen.maxBytes / 1000));
    ui->shrinkOnlyCheckBox->setChecked(chosen.shrinkOnly);
    ui->stripLocationCheckBox->setChecked(chosen.stripLocation);
    ui->stripMetadataCheckBox->setChecked(!chosen.keepMetadata);
    ui->keepDateCheckBox->setChecked(chosen.keepDate);
}

TcMoreOptions TcMoreOptionsDialog::options() const {
    TcMoreOptions options;
    engine::BatchSettings &chosen = options.settings;
    chosen.format = engine::OutputFormat(ui->outputFormatComboBox->currentData().toInt());
    // The lowest place is "Standard", below the format's own lowest effort.
    const int effort = ui->effortSpinBox->value();
    // With efforts 1 to 9 the box runs from 0 to 9: 0 is read as -1, 4 as 4. A format without
    // efforts has only -1 in the box, which is also its minimum.
    chosen.effort = effort == ui->effortSpinBox->minimum() ? -1 : effort;
    // With nothing selected the index is -1, which would read before the array.
    chosen.filter = filters[qMax(0, ui->filterComboBox->currentIndex())];
    chosen.sizeRule = sizeRules[qMax(0, ui->sizeRuleComboBox->currentIndex())];
    chosen.sizeValue = chosen.sizeRule == engine::SizeRule::Box ? 0 : ui->sizeRuleSpinBox->value();
    options.smartCut = ui->smartCutCheckBox->isChecked();
    // Widened before multiplying: as an int the product would overflow from 2147484 kB on.
    chosen.maxBytes = qint64(ui->maxSizeSpinBox->value()) * 1000;
    chosen.shrinkOnly = ui->shrinkOnlyCheckBox->isChecked();
    chosen.stripLocation = ui->stripLocationCheckBox->isChecked();
    chosen.keepMetadata = !ui->stripMetadataCheckBox->isChecked();
    chosen.keepDate = ui->keepDateCheckBox->isChecked();
    return options;
}

// Each format's own efforts; JPEG has none, and every format starts from its standard.
void TcMoreOptionsDialog::on_outputFormatComboBox_currentIndexChanged(int index) {
    const QVariant format = ui->outputFormatComboBox->itemData(index);
    const engine::EffortScale scale =
        format.isValid() ? engine::writeFormat(engine::OutputFormat(format.toInt())).effortScale()
                         : engine::EffortScale();
    const bool takes = scale.highest >= scale.lowest;
    // One place is added below the lowest effort to stand for the standard. Setting -1 is then
    // clamped to that place: for efforts 1 to 9 it becomes 0.
    ui->effortSpinBox->setRange(takes ? scale.lowest - 1 : -1, takes ? scale.highest : -1);
    ui->effortSpinBox->setValue(-1);
    ui->effortSpinBox->setEnabled(takes);
    ui->effortLabel->setEnabled(takes);
}

// The main window's boxes need no number of their own.
void TcMoreOptionsDialog::on_sizeRuleComboBox_currentIndexChanged(int index) {
    const RuleNumber &number = ruleNumbers[qBound(0, index, 2)];
    ui->sizeRuleSpinBox->setRange(number.minimum, number.maximum);
    ui->sizeRuleSpinBox->setSuffix(QString::fromLatin1(number.suffix));
    // Starts afresh rather than keeping the number, as 50 % would otherwise turn into 50 px. The
    // range is already set, so the start value is not clamped to the old one.
    ui->sizeRuleSpinBox->setValue(number.start);
    ui->sizeRuleSpinBox->setEnabled(index > 0);
}

// Without any metadata there is no location to leave out.
void TcMoreOptionsDialog::on_stripMetadataCheckBox_toggled(bool checked) {
    // Only greyed out: its tick stays, is still read by options() and counts again once metadata
    // is kept.
    ui->stripLocationCheckBox->setEnabled(!checked);
}

void TcMoreOptionsDialog::on_helpToolButton_clicked() {
    TcHelpDialog help(this);
    help.showPage(QStringLiteral("more.htm"), 420, 460);
}
