// Adding the photos of $BENCH_CORPUS to the source list: the full size, the
// thumbnail and the content hash of every photo, rows in list order. And the
// main window's list as it grows: 1,000 and 8,000 small photos added at once to
// the shown window, whose cost per photo should not grow with the length of the list.
#include "addpipeline.h"
#include "tcmaindialog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QStringList corpus() {
    const QDir dir(qEnvironmentVariable("BENCH_CORPUS", QStringLiteral("corpus")));
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// The CSV output needs every counter in every run.
void setCounters(benchmark::State &state, int photos) {
    state.counters["photos"] = double(photos);
    state.counters["per_photo"] =
        benchmark::Counter(double(photos), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

int addAll(const QStringList &paths) {
    QSet<QString> listed;
    engine::AddPipeline adding(paths);
    adding.setIsListed([&listed](const QString &path) { return listed.contains(path); });
    QObject::connect(&adding, &engine::AddPipeline::rowRead,
                     [&listed](const engine::ListedPhoto &photo) { listed << photo.path; });
    QEventLoop loop;
    QObject::connect(&adding, &engine::AddPipeline::finished, &loop, &QEventLoop::quit);
    adding.start();
    loop.exec();
    return adding.added();
}

void AddCorpus(benchmark::State &state) {
    const QStringList paths = corpus();
    setCounters(state, int(paths.size()));
    if (paths.isEmpty()) {
        state.SkipWithError("no photos in $BENCH_CORPUS");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(addAll(paths));
}

// Small photos, each of its own colour, made once for every run.
const QStringList &smallPhotos(int count) {
    static QTemporaryDir dir;
    static QStringList paths;
    for (int i = int(paths.size()); i < count; ++i) {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i % 360, 200, 55 + i % 200));
        paths << dir.filePath(QStringLiteral("small%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
        image.save(paths.last(), "JPEG", 90);
    }
    return paths;
}

void AddToList(benchmark::State &state) {
    const int count = int(state.range(0));
    const QStringList paths = smallPhotos(count).mid(0, count);
    for (auto _ : state) {
        TcMainDialog dialog{QStringList()};
        dialog.show();
        dialog.addFiles(paths); // returns once the rows are listed
        benchmark::DoNotOptimize(dialog.isFileListed(paths.last()));
    }
    setCounters(state, count);
}

} // namespace

BENCHMARK(AddCorpus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(AddToList)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
