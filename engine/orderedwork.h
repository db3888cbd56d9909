#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QMap>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>

namespace engine {

// Runs work(0) .. work(count - 1) on a pool of its own and hands the results
// back in order on the calling thread. What is in flight (results not yet
// taken plus side jobs still running) is bounded by count and, with a budget,
// by bytes, so a long list never piles up decoded images. While the caller
// waits, events go on being processed, so a progress window stays responsive.
template <typename Result> class OrderedWork {
  public:
    using Work = std::function<Result(int index)>;
    using Size = std::function<qint64(int index)>;

    // jobs < 1: one per core. The bound is two items per job.
    OrderedWork(int count, Work work, int jobs = 0) : count(count), work(std::move(work)) {
        pool.setMaxThreadCount(jobs > 0 ? jobs : QThread::idealThreadCount());
        window = 2 * pool.maxThreadCount();
    }
    ~OrderedWork() { finish(); }

    // size(index), run on the pool before work(index), tells the bytes the
    // item holds until it is let go. Items start in list order, each only when
    // its bytes fit beside those held; one larger than the budget waits until
    // nothing is held and then runs alone.
    void setBudget(qint64 bytes, Size size) {
        budget = bytes;
        sizeOf = std::move(size);
    }

    // What an item gives when its work runs out of memory (std::bad_alloc);
    // Result() without it. Nothing thrown may leave a pool job: it would end
    // the program where the result is taken.
    void setOutOfMemory(Work failed) { outOfMemory = std::move(failed); }

    // The result of item index; items must be taken in rising order. Once
    // stopped, Result() at once. The bytes of the item taken before are let go.
    Result take(int index) {
        letGo(takenBytes);
        takenBytes = 0;
        fill();
        while (!stopped && !isReady(index)) {
            waitAWhile(index);
            fill();
        }
        if (stopped)
            return Result();
        const Item item = items.take(index);
        takenBytes = item.bytes;
        fill();
        return item.result.result();
    }

    // A job that belongs to the item taken last (such as writing its result);
    // it counts against the bound, and holds that item's bytes, until it ends.
    QFuture<void> runBeside(std::function<void()> job) {
        beside.append({QtConcurrent::run(&pool, std::move(job)), takenBytes});
        takenBytes = 0;
        return beside.last().future;
    }

    // Starts nothing more; takes from now on give Result() at once. Jobs
    // already running go on until finish() waits for them.
    void stop() { stopped = true; }

    // Stops, and waits for whatever runs, processing events meanwhile.
    void finish() {
        stop();
        while (!pool.waitForDone(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        beside.clear();
        items.clear();
        held = takenBytes = 0;
    }

    bool isStopped() const { return stopped; }
    int bound() const { return window; }
    qint64 mostHeld() const { return most; } // the most bytes held at once

  private:
    struct Item {
        QFuture<qint64> size;
        QFuture<Result> result;
        qint64 bytes = 0;
        bool running = false;
    };
    struct Beside {
        QFuture<void> future;
        qint64 bytes = 0;
    };

    bool isReady(int index) const {
        const auto item = items.constFind(index);
        return item != items.cend() && item->running && item->result.isFinished();
    }

    void fill() {
        for (int i = int(beside.size()) - 1; i >= 0; --i) {
            if (beside.at(i).future.isFinished())
                letGo(beside.takeAt(i).bytes);
        }
        while (!stopped && next < count && int(items.size() + beside.size()) < window) {
            Item &item = items[next];
            if (sizeOf)
                item.size = QtConcurrent::run(&pool, [this, index = next] { return size(index); });
            else
                run(next, item);
            ++next;
        }
        startSized();
    }

    // Items whose size is known start in list order while their bytes fit.
    void startSized() {
        for (auto item = items.begin(); !stopped && item != items.end(); ++item) {
            if (item->running)
                continue;
            if (!item->size.isFinished())
                return;
            const qint64 bytes = std::max<qint64>(0, item->size.result());
            if (held > 0 && held + bytes > budget)
                return;
            item->bytes = bytes;
            held += bytes;
            most = std::max(most, held);
            run(item.key(), *item);
        }
    }

    void run(int index, Item &item) {
        const std::atomic<bool> *stop = &stopped;
        item.running = true;
        item.result = QtConcurrent::run(&pool, [this, index, stop] {
            if (stop->load())
                return Result();
            try {
                return work(index);
            } catch (const std::bad_alloc &) {
                return outOfMemory ? outOfMemory(index) : Result();
            }
        });
    }

    // Unknown when reading it runs out of memory: the item then runs alone.
    qint64 size(int index) const {
        try {
            return sizeOf(index);
        } catch (const std::bad_alloc &) {
            return budget + 1;
        }
    }

    void letGo(qint64 bytes) { held -= bytes; }

    // Until the item is done, or briefly, so that freed room is refilled.
    void waitAWhile(int index) {
        QEventLoop loop;
        QFutureWatcher<Result> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        const auto item = items.constFind(index);
        if (item == items.cend() || !item->running) {
            loop.exec();
            return;
        }
        watcher.setFuture(item->result);
        if (!item->result.isFinished())
            loop.exec();
    }

    int count;
    Work work;
    Work outOfMemory;
    Size sizeOf;
    qint64 budget = 0;
    qint64 held = 0;
    qint64 most = 0;
    qint64 takenBytes = 0;
    QThreadPool pool;
    int window = 2;
    int next = 0;
    std::atomic<bool> stopped{false};
    QMap<int, Item> items; // started and not taken, by index
    QList<Beside> beside;
};

} // namespace engine
