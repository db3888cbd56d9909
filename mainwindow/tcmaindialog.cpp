#include "tcmaindialog.h"
#include "tchelpdialog.h"
#include "ui_tcmaindialog.h"

#include <QDir>
#include <QFileDialog>

TcMainDialog::TcMainDialog(const QStringList &sources, QWidget *parent)
    : QDialog(parent), ui(new Ui_TcMainDialog), outputDirChosen(false) {
    ui->setupUi(this);
    ui->treeWidget->setHeaderLabels(
        {QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Filename")});
    on_treeWidget_currentItemChanged(nullptr, nullptr);
    // The engine compares these names as they are: never translated.
    for (const char *method : {"Without", "Begin", "Middle", "End", "Random"})
        ui->cutMethodComboBox->addItem(QString::fromLatin1(method));
    ui->directoryLineEdit->setText(QDir::homePath());
    setWindowTitle(QStringLiteral("Pexura 2009.2"));
    addFiles(sources);
}

TcMainDialog::~TcMainDialog() {
    delete ui;
}

void TcMainDialog::addFiles(const QStringList &paths) {
    Q_UNUSED(paths);
}

bool TcMainDialog::isFileListed(const QString &path) const {
    Q_UNUSED(path);
    return false;
}

void TcMainDialog::updateOutputDirectory() {}

void TcMainDialog::on_closePushButton_clicked() {
    close();
}

void TcMainDialog::on_removePushButton_clicked() {}

void TcMainDialog::on_treeWidget_doubleClicked(const QModelIndex &index) {
    Q_UNUSED(index);
    on_previewPushButton_clicked();
}

void TcMainDialog::on_helpToolButton_clicked() {
    TcHelpDialog help(this);
    help.showPage(QStringLiteral("format.htm"), 400, 400);
}

void TcMainDialog::on_keepAspectCheckBox_stateChanged(int state) {
    const bool enabled = state == Qt::Checked;
    ui->cutMethodLabel->setEnabled(enabled);
    ui->cutMethodComboBox->setEnabled(enabled);
}

void TcMainDialog::on_treeWidget_currentItemChanged(QTreeWidgetItem *current,
                                                    QTreeWidgetItem *previous) {
    Q_UNUSED(previous);
    const bool hasRow = current != nullptr;
    ui->removePushButton->setEnabled(hasRow);
    ui->previewPushButton->setEnabled(hasRow);
    ui->previewResultPushButton->setEnabled(hasRow);
}

void TcMainDialog::on_clearPushButton_clicked() {}

void TcMainDialog::on_browseDirToolButton_clicked() {
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Select Output Directory"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (directory.isEmpty())
        return;
    ui->directoryLineEdit->setText(directory);
    ui->directoryLineEdit->selectAll();
    outputDirChosen = true;
}

void TcMainDialog::on_applyPushButton_clicked() {}

void TcMainDialog::on_okPushButton_clicked() {
    on_applyPushButton_clicked();
    on_closePushButton_clicked();
}

void TcMainDialog::on_previewResultPushButton_clicked() {}

void TcMainDialog::on_previewPushButton_clicked() {}

void TcMainDialog::on_selectPushButton_clicked() {}
