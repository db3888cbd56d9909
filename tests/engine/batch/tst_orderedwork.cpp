#include "orderedwork.h"

#include <QEventLoop>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

using engine::OrderedWork;

namespace {

// A result that holds bytes from its making in a pool job until its last copy
// goes; tells the most items and bytes alive at once, and whether an item
// larger than the limit ever shared the memory with another.
struct Held {
    struct Payload {
        qint64 bytes;
        explicit Payload(qint64 bytes) : bytes(bytes) {
            const qint64 before = alive.fetch_add(bytes);
            raise(mostItems, ++items);
            if (bigAlive || (bytes > limit && before > 0))
                ++shared;
            if (bytes > limit)
                bigAlive = true;
            raise(most, before + bytes);
        }
        ~Payload() {
            if (bytes > limit)
                bigAlive = false;
            alive -= bytes;
            --items;
        }
    };
    template <typename T> static void raise(std::atomic<T> &most, T now) {
        T seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }
    static void reset(qint64 newLimit) {
        alive = most = 0;
        items = mostItems = shared = 0;
        bigAlive = false;
        limit = newLimit;
    }
    static inline std::atomic<qint64> alive{0}, most{0};
    static inline std::atomic<int> items{0}, mostItems{0}, shared{0};
    static inline std::atomic<bool> bigAlive{false};
    static inline qint64 limit = 0;

    std::shared_ptr<Payload> payload;
    int index = -1;
};

QList<qint64> repeated(qint64 size, int count) {
    return QList<qint64>(count, size);
}

} // namespace

// The scheduler of the batch and the adding: order, bounds and stop.
class TestOrderedWork : public QObject {
    Q_OBJECT

  private slots:
    void rules_data();
    void rules();
    void jobThatCannotAllocate();
};

void TestOrderedWork::rules_data() {
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QList<qint64>>("sizes"); // per item
    QTest::addColumn<qint64>("budget");       // 0: none, the count bound only
    QTest::addColumn<int>("stopAfter");       // deliveries before stop(); -1: none
    QTest::addColumn<int>("delivered");
    QTest::addColumn<qint64>("mostHeld"); // at most in flight, with a budget
    QTest::newRow("count bound, slow taker")
        << 2 << repeated(0, 40) << qint64(0) << -1 << 40 << qint64(0);
    QTest::newRow("one job") << 1 << repeated(0, 5) << qint64(0) << -1 << 5 << qint64(0);
    QTest::newRow("nothing to do") << 2 << QList<qint64>() << qint64(0) << -1 << 0 << qint64(0);
    QTest::newRow("many small") << 3 << repeated(30, 12) << qint64(100) << -1 << 12 << qint64(90);
    QTest::newRow("mixed") << 3 << QList<qint64>{60, 10, 50, 40, 0, 90, 10, 10, 100, 20}
                           << qint64(100) << -1 << 10 << qint64(100);
    // A larger one waits until nothing else is held, then runs alone.
    QTest::newRow("one larger than all")
        << 3 << QList<qint64>{30, 30, 250, 30, 30} << qint64(100) << -1 << 5 << qint64(250);
    // Nothing is delivered after a stop; the end still waits for the jobs.
    QTest::newRow("stopped after two") << 2 << repeated(0, 9) << qint64(0) << 2 << 2 << qint64(0);
    QTest::newRow("stopped at the first")
        << 1 << repeated(0, 3) << qint64(0) << 1 << 1 << qint64(0);
}

// However slowly results are taken and written, they come in list order, the
// count bound holds and, with a budget, so do the bytes in flight.
void TestOrderedWork::rules() {
    QFETCH(int, jobs);
    QFETCH(QList<qint64>, sizes);
    QFETCH(qint64, budget);
    QFETCH(int, stopAfter);
    Held::reset(budget);
    QList<int> order;
    int ends = 0;
    int bound = 0;
    {
        OrderedWork<Held> work(
            int(sizes.size()),
            [&sizes](int index) {
                QThread::msleep(1);
                return Held{std::make_shared<Held::Payload>(sizes.at(index)), index};
            },
            jobs);
        bound = work.bound();
        if (budget > 0)
            work.setBudget(budget, [&sizes](int index) { return sizes.at(index); });
        QEventLoop loop;
        work.start(
            [&](int index, const Held &held) {
                QCOMPARE(held.index, index);
                order << index;
                QThread::msleep(3);
                // Writing a result keeps its bytes until it ends.
                if (budget > 0)
                    work.runBeside([held] { QThread::msleep(5); }, [] {});
                if (order.size() == stopAfter)
                    work.stop();
            },
            [&] {
                ++ends;
                loop.quit();
            });
        loop.exec();
        if (budget > 0)
            QTEST(work.mostHeld(), "mostHeld");
    }
    QFETCH(int, delivered);
    QList<int> expected;
    for (int i = 0; i < delivered; ++i)
        expected << i;
    QCOMPARE(order, expected);
    QCOMPARE(ends, 1);
    // The bound, plus the one being delivered.
    if (budget == 0)
        QVERIFY2(Held::mostItems <= bound + 1, qPrintable(QString::number(Held::mostItems)));
    else
        QVERIFY2(Held::most <= std::max(budget, *std::max_element(sizes.begin(), sizes.end())),
                 qPrintable(QString::number(Held::most)));
    QCOMPARE(Held::shared.load(), 0);
    QCOMPARE(Held::alive.load(), qint64(0));
}

// A job that runs out of memory gives its item's failure; the others go on.
void TestOrderedWork::jobThatCannotAllocate() {
    OrderedWork<int> work(
        5,
        [](int index) {
            // What new throws when memory is short; asked for a petabyte instead, the
            // sanitised build's allocator would stop the program rather than throw.
            if (index == 2)
                throw std::bad_alloc();
            return index;
        },
        2);
    work.setOutOfMemory([](int index) { return -index; });
    QList<int> results;
    QEventLoop loop;
    work.start([&results](int, int result) { results << result; }, [&loop] { loop.quit(); });
    loop.exec();
    QCOMPARE(results, (QList<int>{0, 1, -2, 3, 4}));
}

QTEST_GUILESS_MAIN(TestOrderedWork)
#include "tst_orderedwork.moc"
