#include "tcaddrun.h"

#include "keptshare.h"
#include "photofolder.h"
#include "tcmaindialog.h"
#include "tcrunprogress.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

// "Addind" is the window's own spelling: tests, translations and users' scripts match it.
TcAddRun::TcAddRun(const QStringList &paths, QWidget *window, Folders folders)
    : TcRun(TcMainDialog::tr("Addind JPEG file(s)..."), int(paths.size()), window), paths(paths),
      folders(folders), stopWalk(std::make_shared<std::atomic<bool>>(false)) {
    progress()->setWindowTitle(TcMainDialog::tr("Adding file(s)"));
    connect(&walking, &QFutureWatcherBase::finished, this, [this] {
        Walk found = walking.future().result();
        add(found.photos, std::move(found.walked));
    });
}

// A walk still on the pool only reads the shared flag.
TcAddRun::~TcAddRun() {
    stopWalk->store(true);
}

void TcAddRun::start() {
    if (folders == Folders::Walked)
        walk();
    else
        add(paths);
}

// Reading every file's header of a large folder takes long: off this thread,
// with the progress busy and Cancel heard. The photos it read whole, where they
// fit, are not read again for their rows.
void TcAddRun::walk() {
    progress()->setRange(0, 0);
    const std::shared_ptr<std::atomic<bool>> stop = stopWalk;
    connect(progress(), &TcRunProgress::cancelRequested, this, [stop] { stop->store(true); });
    walking.setFuture(QtConcurrent::run([stop, paths = paths] {
        Walk found;
        found.walked.share = std::make_shared<engine::KeptShare>(
            engine::KeptShare::reserveFor(engine::defaultMemoryBudget));
        found.photos = engine::expandFolders(
            paths, [stop] { return stop->load(); }, &found.walked);
        return found;
    }));
}

void TcAddRun::add(const QStringList &photos, engine::WalkedPhotos walked) {
    if (progress()->isCancelled()) {
        finish();
        return;
    }
    progress()->setRange(0, int(photos.size()));
    pipeline = std::make_unique<engine::AddPipeline>(photos);
    pipeline->setIsListed(isListed);
    pipeline->setWalked(std::move(walked));
    connect(pipeline.get(), &engine::AddPipeline::pathStarting, this, &TcAddRun::pathStarting);
    connect(pipeline.get(), &engine::AddPipeline::rowRead, this, &TcAddRun::rowRead);
    pipeline->setCancelCheck([this] { return progress()->isCancelled(); });
    connect(pipeline.get(), &engine::AddPipeline::finished, this, &TcAddRun::finish);
    pipeline->start();
}

// The counter counts rows added, not paths visited.
void TcAddRun::pathStarting(int added, int count) {
    progress()->step(added,
                     TcMainDialog::tr("Addind JPEG file %1 of %2").arg(added + 1).arg(count));
}
