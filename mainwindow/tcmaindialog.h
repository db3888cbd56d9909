#pragma once

#include "batchreport.h"
#include "batchsettings.h"
#include "tcmoreoptions.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QModelIndex>
#include <QPixmap>
#include <QSet>
#include <QStringList>

class QDropEvent;
class QTreeWidgetItem;
class TcRun;
class Ui_TcMainDialog;

namespace engine {
struct ListedPhoto;
}

// The program's main window: the list of source photos, the resize and
// output options, and the buttons that start previews and the batch run.
class TcMainDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TcMainDialog(const QStringList &sources, QWidget *parent = nullptr);
    ~TcMainDialog() override;

    // The engine's operations, kept here for callers of the window's interface.
    static QPixmap resizePixmap(const QPixmap &source, int width, int height, bool keepAspect,
                                const QString &cutMethod);
    static QString outputFileName(const QString &directory, const QString &nameTemplate,
                                  const QString &sourceFileName, int width, int height,
                                  const QString &hash);
    static QString fileHash(const QString &path);

    void addFiles(const QStringList &paths);
    bool isFileListed(const QString &path) const;
    void updateOutputDirectory();
    // True while an adding or a batch run has not ended: a call that would
    // start another one is refused meanwhile.
    bool isBusy() const { return run != nullptr; }

  protected:
    // Files and folders dropped anywhere on the window are added as Select... adds them.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private slots:
    void on_closePushButton_clicked();
    void on_removePushButton_clicked();
    void on_treeWidget_doubleClicked(const QModelIndex &index);
    void on_helpToolButton_clicked();
    void on_keepAspectCheckBox_stateChanged(int state);
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_clearPushButton_clicked();
    void on_browseDirToolButton_clicked();
    void on_applyPushButton_clicked();
    void on_okPushButton_clicked();
    void on_previewResultPushButton_clicked();
    void on_previewPushButton_clicked();
    void on_selectPushButton_clicked();
    void on_moreOptionsPushButton_clicked();

  private:
    void runBatch(bool closeAfter);
    void add(const QStringList &paths, bool walkFolders);
    void addRow(const engine::ListedPhoto &photo);
    void showRows();
    void addingEnded();
    void execute(TcRun *started);
    QList<engine::BatchEntry> batchEntries() const;
    engine::BatchSettings batchSettings() const;
    QPixmap currentSource() const;
    void showPreview(const QPixmap &pixmap);
    QPixmap currentResult() const;
    void showMoreOptions();
    void addDropped();

    Ui_TcMainDialog *ui;
    bool outputDirChosen;
    QSet<QString> listed;                 // the paths of the rows, kept in step with the list
    QList<QTreeWidgetItem *> unshownRows; // rows read during an adding, not in the list yet
    QElapsedTimer sinceRowsShown;
    QStringList dropped;       // paths dropped and not yet added
    TcRun *run = nullptr;      // the adding or batch run in progress
    TcMoreOptions moreOptions; // the More... dialog's choices, for this window's life
};
