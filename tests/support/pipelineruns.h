#pragma once

#include "addpipeline.h"
#include "batchpipeline.h"

#include <QEventLoop>
#include <QObject>

#include <functional>

// The engine's runs end from the event loop; a test waits for them here.
namespace pipelineruns {

using Answer = std::function<bool(const QString &path)>;

// Runs the batch to its end; every overwrite question gets answer(path), or
// "keep" without one.
inline engine::BatchReport runToEnd(engine::BatchPipeline &pipeline, const Answer &answer = {}) {
    QEventLoop loop;
    QObject::connect(
        &pipeline, &engine::BatchPipeline::overwriteAsked, &loop,
        [&](const QString &path) { pipeline.answerOverwrite(answer ? answer(path) : false); });
    QObject::connect(&pipeline, &engine::BatchPipeline::finished, &loop, &QEventLoop::quit);
    pipeline.start();
    loop.exec();
    return pipeline.report();
}

inline engine::BatchReport runToEnd(engine::BatchPipeline &&pipeline) {
    return runToEnd(pipeline);
}

// Adds to its end; the number of rows.
inline int runToEnd(engine::AddPipeline &adding) {
    QEventLoop loop;
    QObject::connect(&adding, &engine::AddPipeline::finished, &loop, &QEventLoop::quit);
    adding.start();
    loop.exec();
    return adding.added();
}

} // namespace pipelineruns
