// Adding the photos of $BENCH_CORPUS to the source list: the full size, the
// thumbnail and the content hash of every photo, rows in list order.
#include "addpipeline.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

QStringList corpus() {
    const QDir dir(qEnvironmentVariable("BENCH_CORPUS", QStringLiteral("corpus")));
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

void AddCorpus(benchmark::State &state) {
    const QStringList paths = corpus();
    if (paths.isEmpty()) {
        state.SkipWithError("no photos in $BENCH_CORPUS");
        return;
    }
    for (auto _ : state) {
        QStringList listed;
        engine::AddPipeline adding(paths);
        adding.setIsListed([&listed](const QString &path) { return listed.contains(path); });
        adding.setAddRow([&listed](const engine::ListedPhoto &photo) { listed << photo.path; });
        benchmark::DoNotOptimize(adding.run());
    }
    state.counters["photos"] = double(paths.size());
}

} // namespace

BENCHMARK(AddCorpus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
