#pragma once

#include "blockcache.h"
#include "blockcacherun.h"
#include "bytebudget.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <utility>

namespace engine {

// Runs work(0) .. work(count - 1) on a pool of its own and delivers the results in
// list order on the thread that made it, in events of its own: nothing waits, and no
// other slot runs inside a delivery. What is in flight (items running or done and not
// delivered, and side jobs still running) is bounded by count and, with a budget, by
// bytes, so a long list never piles up decoded images.
template <typename Result> class OrderedWork {
  public:
    using Work = std::function<Result(int index)>;
    using Size = std::function<qint64(int index)>;
    using Deliver = std::function<void(int index, const Result &result)>;
    using Done = std::function<void()>;

    // jobs < 1: one per core. The bound is two items per job.
    OrderedWork(int count, Work work, int jobs = 0) : count(count), work(std::move(work)) {
        pool.setMaxThreadCount(jobs > 0 ? jobs : QThread::idealThreadCount());
        window = 2 * pool.maxThreadCount();
    }
    // Jobs of a run stopped without waiting for its end are waited for here.
    ~OrderedWork() {
        stop();
        pool.waitForDone();
    }

    // size(index), run on the pool before work(index), tells the most bytes the item
    // holds until it is let go. Items start in list order, each only when its bytes
    // fit beside those held; one larger than the budget waits until nothing is held
    // and then runs alone. What the block cache may keep between items is part of it.
    void setBudget(qint64 bytes, Size size) {
        budget.setLimit(std::max<qint64>(0, bytes - qint64(BlockCache::limit())));
        sizeOf = std::move(size);
        cacheRun.setBudget(bytes);
    }

    // What an item gives when its work runs out of memory (std::bad_alloc);
    // Result() without it. Nothing thrown may leave a pool job.
    void setOutOfMemory(Work failed) { outOfMemory = std::move(failed); }

    // Starts the jobs. deliver(index, result) follows for every item in rising
    // order unless stopped; done() comes once, after the last delivery or a
    // stop, when no job runs any more. The bytes of an item are let go when
    // the next one is delivered, or on resume().
    void start(Deliver onDeliver, Done onDone) {
        deliver = std::move(onDeliver);
        done = std::move(onDone);
        cacheRun.open();
        fill();
        later([this] { deliverNext(); });
    }

    // How a pipeline takes its items, in list order on the caller's thread:
    // starting(index) first (for the progress), then, in an event of its own
    // so that a Cancel pressed meanwhile counts, cancelled() and takeUp(). A
    // cancel stops the run; takeUp returns false to hold it until resume().
    struct Taking {
        std::function<void(int index)> starting;
        std::function<bool()> cancelled;
        std::function<bool(int index, const Result &result)> takeUp;
    };

    void start(Taking steps, Done onDone) {
        taking = std::move(steps);
        start([this](int index, const Result &result) { take(index, result); }, std::move(onDone));
    }

    // On (the default), every delivery is an event of its own, so that a window paints
    // and takes input between items; off, the results ready in order go together.
    void setEventPerItem(bool on) { eventPerItem = on; }

    // While held nothing is delivered; the jobs go on within the bounds.
    void hold() { holding = true; }
    // Resumed, the item delivered last is through unless a side job took it:
    // what it held is free for the next, which may be waiting for exactly that.
    void resume() {
        holding = false;
        letGo(takenBytes);
        takenBytes = 0;
        fill();
        scheduleDelivery();
    }

    // A job that belongs to the item delivered last (such as writing its
    // result); it counts against the bound, and holds that item's bytes,
    // until it ends. ended() follows on the caller's thread.
    void runBeside(std::function<void()> job, std::function<void()> ended) {
        runHolding(std::exchange(takenBytes, 0), std::move(job), std::move(ended));
    }

    // As runBeside, holding bytes of its own (none, or some kept), not the item's.
    void runHolding(qint64 bytes, std::function<void()> job, std::function<void()> ended) {
        ++besides;
        onPool(std::move(job), [this, bytes, ended] {
            --besides;
            letGo(bytes);
            ended();
            fill();
        });
    }

    // The bytes of the item delivered last, taken from it: they stay held,
    // past resume(), until release() is given them (for jobs made in turn).
    qint64 keepTaken() { return std::exchange(takenBytes, 0); }
    void release(qint64 bytes) {
        letGo(bytes);
        fill();
    }

    // Starts and delivers nothing more; done() follows when the jobs that run have ended.
    void stop() {
        stopped = true;
        later([this] { endIfIdle(); });
    }

    bool isStopped() const { return stopped; }
    int bound() const { return window; }
    qint64 mostHeld() const { return budget.mostHeld(); } // the most bytes held at once

  private:
    enum class Stage { Sizing, Sized, Running, Ready };
    struct Item {
        Stage stage = Stage::Sizing;
        bool light = false; // sized as holding nothing, and done
        qint64 bytes = 0;
        Result result;
    };

    // Runs on the pool, then continues on the caller's thread. Jobs that end close
    // together share one event there: waking a thread costs more than a short job.
    void onPool(std::function<void()> job, std::function<void()> then) {
        ++running;
        pool.start([this, job = std::move(job), then = std::move(then)]() mutable {
            job();
            // What the job holds (a result's bytes) goes before its end is told,
            // not when the pool gets round to deleting it.
            job = nullptr;
            {
                const QMutexLocker lock(&endedMutex);
                ended.append(then);
            }
            if (!drainPosted.exchange(true))
                later([this] { drainEnded(); });
        });
    }

    void drainEnded() {
        drainPosted = false;
        QList<std::function<void()>> thens;
        {
            const QMutexLocker lock(&endedMutex);
            thens.swap(ended);
        }
        for (const auto &then : thens) {
            --running;
            then();
        }
        endIfIdle();
    }

    template <typename Call> void later(Call call) {
        QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
    }

    // Without a budget items run as they begin. With one, headers are read
    // ahead in chunks (one job for many cheap reads), and an item runs when
    // the bound and its bytes allow.
    void fill() {
        if (!sizeOf) {
            while (!stopped && next < count && active + besides < window) {
                items[next];
                run(next++);
            }
            return;
        }
        QList<int> chunk;
        while (!stopped && next < count && waiting < lookahead * window) {
            items[next];
            ++waiting;
            chunk << next++;
            if (chunk.size() == chunkSize)
                sizeChunk(std::exchange(chunk, {}));
        }
        if (!chunk.isEmpty())
            sizeChunk(chunk);
        startSized();
    }

    // An item that holds nothing (a file that cannot be read) fits beside anything,
    // and its result is a reason, not pixels: made at once, in the same job, it does
    // not count against the bound.
    void sizeChunk(const QList<int> &indexes) {
        auto bytes = std::make_shared<QList<qint64>>(indexes.size(), 0);
        auto results = std::make_shared<QList<Result>>(indexes.size());
        onPool(
            [this, indexes, bytes, results] {
                for (int i = 0; i < indexes.size(); ++i) {
                    (*bytes)[i] = std::max<qint64>(0, size(indexes.at(i)));
                    if (bytes->at(i) == 0)
                        (*results)[i] = safeWork(indexes.at(i));
                }
            },
            [this, indexes, bytes, results] {
                for (int i = 0; i < indexes.size(); ++i)
                    sized(indexes.at(i), bytes->at(i), std::move((*results)[i]));
                startSized();
            });
    }

    void sized(int index, qint64 bytes, Result result) {
        const auto item = items.find(index);
        if (item == items.end())
            return;
        item->bytes = bytes;
        item->stage = Stage::Sized;
        if (bytes > 0)
            return;
        --waiting;
        item->light = true;
        ready(index, std::move(result));
    }

    // Items whose size is known start in list order while their bytes fit.
    void startSized() {
        for (auto item = items.begin(); !stopped && item != items.end(); ++item) {
            if (item->stage == Stage::Running || item->stage == Stage::Ready)
                continue;
            if (item->stage == Stage::Sizing || active + besides >= window)
                return;
            if (!budget.fits(item->bytes))
                return;
            budget.take(item->bytes);
            --waiting;
            run(item.key());
        }
    }

    void run(int index) {
        items[index].stage = Stage::Running;
        ++active;
        auto result = std::make_shared<Result>();
        onPool([this, index, result] { *result = safeWork(index); },
               [this, index, result] { ready(index, std::move(*result)); });
    }

    void ready(int index, Result result) {
        const auto item = items.find(index);
        if (item == items.end())
            return;
        item->result = std::move(result);
        item->stage = Stage::Ready;
        if (index == nextDelivery)
            scheduleDelivery();
    }

    Result safeWork(int index) const {
        if (stopped.load())
            return Result();
        try {
            return work(index);
        } catch (const std::bad_alloc &) {
            return outOfMemory ? outOfMemory(index) : Result();
        }
    }

    // Unknown when reading it runs out of memory: the item then runs alone.
    qint64 size(int index) const {
        if (stopped.load())
            return 0;
        try {
            return sizeOf(index);
        } catch (const std::bad_alloc &) {
            return budget.beyond();
        }
    }

    void scheduleDelivery() {
        if (deliveryScheduled || holding || stopped)
            return;
        deliveryScheduled = true;
        later([this] {
            deliveryScheduled = false;
            deliverNext();
        });
    }

    void deliverNext() {
        while (deliverOne()) {
            if (eventPerItem) {
                scheduleDelivery();
                return;
            }
        }
    }

    bool deliverOne() {
        if (holding || stopped)
            return false;
        if (nextDelivery == count) {
            stop();
            return false;
        }
        const auto item = items.find(nextDelivery);
        if (item == items.end() || item->stage != Stage::Ready)
            return false;
        letGo(takenBytes);
        takenBytes = item->bytes;
        const Result result = std::move(item->result);
        active -= !item->light;
        items.erase(item);
        const int index = nextDelivery++;
        fill();
        deliver(index, result);
        return true;
    }

    void take(int index, const Result &result) {
        taking.starting(index);
        if (!eventPerItem)
            return proceed(index, result);
        hold();
        later([this, index, result] { proceed(index, result); });
    }

    void proceed(int index, const Result &result) {
        if (taking.cancelled())
            return stop();
        if (taking.takeUp(index, result))
            resume();
    }

    void endIfIdle() {
        if (!stopped || running > 0 || over)
            return;
        over = true;
        items.clear();
        active = waiting = 0;
        budget.clear();
        takenBytes = 0;
        // Whatever ran it (a batch, the adding of a list), the window may then stay
        // open for hours: the blocks its photos left cached go with the run.
        cacheRun.close();
        if (done)
            done();
    }

    void letGo(qint64 bytes) { budget.letGo(bytes); }

    int count;
    Work work;
    Work outOfMemory;
    Size sizeOf;
    Deliver deliver;
    Done done;
    Taking taking;
    ByteBudget budget;
    qint64 takenBytes = 0;
    int window = 2;
    int next = 0;
    int nextDelivery = 0;
    int besides = 0; // side jobs running
    int active = 0;  // items running or done that hold pixels
    int waiting = 0; // items begun that have not run
    static constexpr int chunkSize = 16;
    static constexpr int lookahead = 8; // headers read ahead, per place in the bound
    int running = 0;                    // pool jobs of any kind not yet back
    bool holding = false;
    bool eventPerItem = true;
    bool deliveryScheduled = false;
    bool over = false;
    std::atomic<bool> stopped{false};
    std::atomic<bool> drainPosted{false};
    QMutex endedMutex;
    QList<std::function<void()>> ended; // continuations of the jobs that ended
    QMap<int, Item> items;              // begun and not delivered, by index
    QObject context;                    // in the caller's thread: where the jobs' ends are handled
    BlockCacheRun cacheRun;             // the blocks its photos keep for the next ones
    QThreadPool pool;                   // last: its jobs are waited for before the rest goes
};

} // namespace engine
