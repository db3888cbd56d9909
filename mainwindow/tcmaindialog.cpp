#include "tcmaindialog.h"
#include "addpipeline.h"
#include "batchpipeline.h"
#include "imagesource.h"
#include "naming.h"
#include "outputfolder.h"
#include "pexuraversion.h"
#include "photofolder.h"
#include "resize.h"
#include "resultpreview.h"
#include "sourceformat.h"
#include "tcaddrun.h"
#include "tcbatchrun.h"
#include "tchelpdialog.h"
#include "tcmoreoptionsdialog.h"
#include "tcpreviewdialog.h"
#include "tcsourcerow.h"
#include "ui_tcmaindialog.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <iterator>
#include <optional>

namespace {

// The combo box's entries, in the order of engine::CutMethod. The engine
// never sees these names: they are the window's own.
const char *const cutMethodTexts[] = {"Without", "Begin", "Middle", "End", "Random"};

std::optional<engine::CutMethod> cutMethodNamed(const QString &text) {
    for (int i = 0; i < int(std::size(cutMethodTexts)); ++i) {
        if (text == QLatin1String(cutMethodTexts[i]))
            return engine::CutMethod(i);
    }
    return std::nullopt;
}

} // namespace

TcMainDialog::TcMainDialog(const QStringList &sources, QWidget *parent)
    : QDialog(parent), ui(new Ui_TcMainDialog), outputDirChosen(false) {
    ui->setupUi(this);
    ui->treeWidget->setHeaderLabels({tr("Width"), tr("Height"), tr("Filename")});
    on_treeWidget_currentItemChanged(nullptr, nullptr);
    // Never translated: the static operations take these names as they are.
    for (const char *method : cutMethodTexts)
        ui->cutMethodComboBox->addItem(QString::fromLatin1(method));
    ui->directoryLineEdit->setText(QDir::toNativeSeparators(QDir::homePath()));
    setWindowTitle(QStringLiteral(PEXURA_NAME " " PEXURA_VERSION));
    setAcceptDrops(true);
    // Fields that take dropped text would otherwise take the paths as text.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
    addFiles(sources);
}

TcMainDialog::~TcMainDialog() {
    qDeleteAll(unshownRows); // the window closed during an adding
    delete ui;
}

QPixmap TcMainDialog::resizePixmap(const QPixmap &source, int width, int height, bool keepAspect,
                                   const QString &cutMethod) {
    const std::optional<engine::CutMethod> method = cutMethodNamed(cutMethod);
    if (!method)
        return QPixmap();
    return QPixmap::fromImage(
        engine::resizeImage(source.toImage(), width, height, keepAspect, *method));
}

QString TcMainDialog::outputFileName(const QString &directory, const QString &nameTemplate,
                                     const QString &sourceFileName, int width, int height,
                                     const QString &hash) {
    return engine::outputFileName(directory, nameTemplate, sourceFileName, width, height, hash);
}

QString TcMainDialog::fileHash(const QString &path) {
    return engine::fileHash(path);
}

void TcMainDialog::addFiles(const QStringList &paths) {
    add(paths, false);
}

// Reading, thumbnails and hashes run on every core; rows come in list order.
void TcMainDialog::add(const QStringList &paths, bool walkFolders) {
    if (paths.isEmpty() || isBusy())
        return;
    TcAddRun adding(paths, this,
                    walkFolders ? TcAddRun::Folders::Walked : TcAddRun::Folders::AsPaths);
    adding.setIsListed([this](const QString &path) { return isFileListed(path); });
    connect(&adding, &TcAddRun::rowRead, this, &TcMainDialog::addRow);
    sinceRowsShown.start();
    execute(&adding);
    addingEnded();
}

// The view lays out all of its rows again after each insertion: rows go in
// together once they are a sixteenth of the list or have waited a tenth of a
// second, so that a long list costs linear time and still fills visibly.
void TcMainDialog::addRow(const engine::ListedPhoto &photo) {
    listed.insert(photo.path);
    unshownRows << TcSourceRow::create(photo);
    if (unshownRows.size() * 16 >= ui->treeWidget->topLevelItemCount() ||
        sinceRowsShown.hasExpired(100))
        showRows();
}

void TcMainDialog::showRows() {
    ui->treeWidget->addTopLevelItems(unshownRows);
    unshownRows.clear();
    sinceRowsShown.start();
}

void TcMainDialog::addingEnded() {
    showRows();
    if (ui->treeWidget->topLevelItemCount() > 0) {
        updateOutputDirectory();
        ui->okPushButton->setEnabled(true);
        ui->applyPushButton->setEnabled(true);
    }
}

bool TcMainDialog::isFileListed(const QString &path) const {
    return listed.contains(path);
}

// The one place where the window waits for its work, in the run's own loop.
// The run uses the list and the options until it has really ended, Cancel or
// not: the window takes no input until then, but goes on painting.
void TcMainDialog::execute(TcRun *started) {
    run = started;
    setEnabled(false);
    started->exec();
    setEnabled(true);
    run = nullptr;
}

void TcMainDialog::updateOutputDirectory() {
    if (outputDirChosen)
        return;
    QStringList paths;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        paths << TcSourceRow::path(ui->treeWidget->topLevelItem(i));
    ui->directoryLineEdit->setText(QDir::toNativeSeparators(engine::defaultOutputFolder(paths)));
}

void TcMainDialog::on_closePushButton_clicked() {
    close();
}

void TcMainDialog::on_removePushButton_clicked() {
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return;
    listed.remove(TcSourceRow::path(current));
    delete ui->treeWidget->takeTopLevelItem(ui->treeWidget->indexOfTopLevelItem(current));
    if (ui->treeWidget->topLevelItemCount() == 0) {
        ui->okPushButton->setEnabled(false);
        ui->applyPushButton->setEnabled(false);
    }
    updateOutputDirectory();
}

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

void TcMainDialog::on_clearPushButton_clicked() {
    ui->treeWidget->clear();
    listed.clear();
    ui->okPushButton->setEnabled(false);
    ui->applyPushButton->setEnabled(false);
    ui->directoryLineEdit->setText(QDir::toNativeSeparators(QDir::homePath()));
}

void TcMainDialog::on_browseDirToolButton_clicked() {
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Select Output Directory"), QDir::homePath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (directory.isEmpty())
        return;
    ui->directoryLineEdit->setText(QDir::toNativeSeparators(directory));
    ui->directoryLineEdit->selectAll();
    outputDirChosen = true;
}

void TcMainDialog::on_applyPushButton_clicked() {
    runBatch(false);
}

void TcMainDialog::on_okPushButton_clicked() {
    runBatch(true);
}

void TcMainDialog::on_previewResultPushButton_clicked() {
    const QPixmap result = currentResult();
    if (!result.isNull())
        showPreview(result);
}

void TcMainDialog::on_previewPushButton_clicked() {
    const QPixmap source = currentSource();
    if (!source.isNull())
        showPreview(source);
}

// Nothing is stored: the choices last as long as the window.
void TcMainDialog::on_moreOptionsPushButton_clicked() {
    TcMoreOptionsDialog dialog(this);
    dialog.setOptions(moreOptions);
    if (dialog.exec() != QDialog::Accepted)
        return;
    moreOptions = dialog.options();
    showMoreOptions();
}

void TcMainDialog::showMoreOptions() {
    const QString summary = moreOptions.summary();
    QLabel *label = ui->moreOptionsLabel;
    label->setToolTip(summary);
    label->setText(label->fontMetrics().elidedText(summary, Qt::ElideRight, label->width()));
}

void TcMainDialog::on_selectPushButton_clicked() {
    const QString patterns = QStringLiteral("*.") + engine::sourceSuffixes().join(" *.");
    addFiles(QFileDialog::getOpenFileNames(this, tr("Select Image(s)"), QDir::homePath(),
                                           tr("Image Files (%1)").arg(patterns)));
}

namespace {

// The local files and folders of a drag, in its order.
QStringList localPaths(const QMimeData *data) {
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths << QDir::cleanPath(url.toLocalFile());
    }
    return paths;
}

// Only ever a copy: a drag source told "moved" may delete the photos.
bool takeAsCopy(QDropEvent *event) {
    if (!(event->possibleActions() & Qt::CopyAction) || localPaths(event->mimeData()).isEmpty())
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void TcMainDialog::dragEnterEvent(QDragEnterEvent *event) {
    takeAsCopy(event);
}

void TcMainDialog::dragMoveEvent(QDragMoveEvent *event) {
    takeAsCopy(event);
}

// The drop ends at once, so the source is not kept waiting; the adding follows.
void TcMainDialog::dropEvent(QDropEvent *event) {
    if (!takeAsCopy(event))
        return;
    if (dropped.isEmpty())
        QTimer::singleShot(0, this, &TcMainDialog::addDropped);
    dropped << localPaths(event->mimeData());
}

bool TcMainDialog::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QDialog::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    if (localPaths(drop->mimeData()).isEmpty())
        return QDialog::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drop);
    else
        takeAsCopy(drop);
    return true;
}

void TcMainDialog::addDropped() {
    const QStringList paths = dropped;
    dropped.clear();
    add(paths, true);
}

// Nothing starts while a run is in progress, however the slot is reached, nor
// once the window is closed: a click queued before OK's run closed it may
// still arrive in the same pass of the event loop as the run's end.
void TcMainDialog::runBatch(bool closeAfter) {
    if (isBusy() || !isVisible())
        return;
    TcBatchRun batch(batchEntries(), batchSettings(), this);
    execute(&batch);
    // Silent when all went well; otherwise one message naming every problem and warning.
    const engine::BatchReport report = batch.report();
    if ((report.hasProblems() || report.hasWarnings()) && isVisible())
        QMessageBox::warning(this, tr("Resizing file(s)"), report.summary());
    if (closeAfter)
        on_closePushButton_clicked();
}

QList<engine::BatchEntry> TcMainDialog::batchEntries() const {
    QList<engine::BatchEntry> entries;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ui->treeWidget->topLevelItem(i);
        entries.append(engine::BatchEntry(TcSourceRow::path(row), TcSourceRow::hash(row), QString(),
                                          TcSourceRow::probe(row)));
    }
    return entries;
}

// The window takes no input during a run, so the options cannot change meanwhile.
engine::BatchSettings TcMainDialog::batchSettings() const {
    // The More... dialog's choices are settings already; the window's own go on them.
    engine::BatchSettings settings = moreOptions.settings;
    settings.width = ui->widthSpinBox->value();
    settings.height = ui->heightSpinBox->value();
    settings.keepAspect = ui->keepAspectCheckBox->isChecked();
    settings.cutMethod = engine::CutMethod(qMax(0, ui->cutMethodComboBox->currentIndex()));
    settings.directory = ui->directoryLineEdit->text();
    settings.nameTemplate = ui->formatLineEdit->text();
    settings.quality = ui->qualitySpinBox->value();
    moreOptions.applyTo(&settings);
    return settings;
}

// The current row's photo upright, or a null pixmap when there is none or it
// no longer loads.
QPixmap TcMainDialog::currentSource() const {
    const QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return QPixmap();
    return QPixmap::fromImage(engine::loadSource(TcSourceRow::path(current)).image);
}

// The current row as the batch would write it. Without choices of the More...
// dialog that is the window's own resize of the whole photo.
QPixmap TcMainDialog::currentResult() const {
    const QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return QPixmap();
    if (!moreOptions.isDefault())
        return QPixmap::fromImage(engine::resultPreview(TcSourceRow::path(current), batchSettings(),
                                                        TcSourceRow::probe(current)));
    const QPixmap source = currentSource();
    if (source.isNull())
        return QPixmap();
    return resizePixmap(source, ui->widthSpinBox->value(), ui->heightSpinBox->value(),
                        ui->keepAspectCheckBox->isChecked(), ui->cutMethodComboBox->currentText());
}

void TcMainDialog::showPreview(const QPixmap &pixmap) {
    const QString name = QFileInfo(TcSourceRow::path(ui->treeWidget->currentItem())).fileName();
    TcPreviewDialog preview(this);
    preview.setImage(pixmap, name);
    preview.exec();
}
