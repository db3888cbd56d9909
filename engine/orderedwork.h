#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>
#include <functional>

namespace engine {

// Runs work(0) .. work(count - 1) on a pool of its own and hands the results
// back in order on the calling thread. Only a bounded number of items is in
// flight at once (results not yet taken plus side jobs still running), so a long
// list never piles up decoded images. While the caller waits, events go on being
// processed, so a progress window stays responsive.
template <typename Result> class OrderedWork {
  public:
    using Work = std::function<Result(int index)>;

    // jobs < 1: one per core. The bound is two items per job.
    OrderedWork(int count, Work work, int jobs = 0) : count(count), work(std::move(work)) {
        pool.setMaxThreadCount(jobs > 0 ? jobs : QThread::idealThreadCount());
        window = 2 * pool.maxThreadCount();
    }
    ~OrderedWork() { finish(); }

    // The result of item index; items must be taken in rising order.
    Result take(int index) {
        QFuture<Result> future = started.contains(index) ? started.take(index) : start(index);
        while (!future.isFinished()) {
            fill();
            waitAWhile(future);
        }
        fill();
        return future.result();
    }

    // A job that belongs to an item already taken (such as writing its result);
    // it counts against the bound until it ends.
    QFuture<void> runBeside(std::function<void()> job) {
        beside.append(QtConcurrent::run(&pool, std::move(job)));
        return beside.last();
    }

    // Starts no more items and waits for whatever runs; later takes are void.
    void finish() {
        stopped = true;
        pool.waitForDone();
    }

    bool isStopped() const { return stopped; }
    int bound() const { return window; }

  private:
    QFuture<Result> start(int index) {
        ++next;
        const std::atomic<bool> *stop = &stopped;
        return QtConcurrent::run(
            &pool, [this, index, stop] { return stop->load() ? Result() : work(index); });
    }

    void fill() {
        beside.erase(std::remove_if(beside.begin(), beside.end(),
                                    [](const QFuture<void> &job) { return job.isFinished(); }),
                     beside.end());
        while (!stopped && next < count && started.size() + beside.size() < window) {
            const int index = next;
            started.insert(index, start(index));
        }
    }

    // Until the item is done, or briefly, so that freed room is refilled.
    static void waitAWhile(const QFuture<Result> &future) {
        QEventLoop loop;
        QFutureWatcher<Result> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec();
    }

    int count;
    Work work;
    QThreadPool pool;
    int window = 2;
    int next = 0;
    std::atomic<bool> stopped{false};
    QHash<int, QFuture<Result>> started;
    QList<QFuture<void>> beside;
};

} // namespace engine
