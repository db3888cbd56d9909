/*
 * Checks the rules that derive a result size from a percentage or a long edge, and how a batch
 * turns them into plans. ruledSize is tested by itself first, then through batchPlan, which must
 * fall back on the box when that is the rule. Another test compares a plan whose Random offset is
 * filled in later with one drawn at once; both runs share the process-wide generator, so each is
 * seeded right before it. The tests work on sizes and plans and scale no image.
 */
#include "batchplan.h"
#include "randomsource.h"
#include "sizerule.h"

#include <QTest>

using engine::SizeRule;

class TestSizeRule : public QObject {
    Q_OBJECT

  private slots:
    void ruledSizes_data();
    void ruledSizes();
    void batchPlanFollowsRule_data();
    void batchPlanFollowsRule();
    void randomOffsetDrawnLater_data();
    void randomOffsetDrawnLater();
    void sideLimit();
};

void TestSizeRule::ruledSizes_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<SizeRule>("rule");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("shrinkOnly");
    QTest::addColumn<QSize>("result");
    // Short names keep the rows readable. The value column is a percentage for one rule and a
    // length in pixels for the other.
    const auto percent = SizeRule::Percent;
    const auto edge = SizeRule::LongEdge;
    QTest::newRow("half, landscape")
        << QSize(4000, 3000) << percent << 50.0 << false << QSize(2000, 1500);
    QTest::newRow("half, portrait")
        << QSize(3000, 4000) << percent << 50.0 << false << QSize(1500, 2000);
    // 200.5 and 150.5 both go up: these rules round to the nearest pixel with halves upwards,
    // where a box plan for Smooth truncates.
    QTest::newRow("half rounds up")
        << QSize(401, 301) << percent << 50.0 << false << QSize(201, 151);
    // 33.33 percent of 100 is 33.33 and of 200 is 66.66, so one side rounds down and the other up.
    QTest::newRow("a third rounds to nearest")
        << QSize(100, 200) << percent << 33.33 << false << QSize(33, 67);
    QTest::newRow("decimal percent")
        << QSize(1000, 600) << percent << 12.5 << false << QSize(125, 75);
    QTest::newRow("enlarged") << QSize(400, 300) << percent << 250.0 << false << QSize(1000, 750);
    QTest::newRow("tiny keeps a pixel") << QSize(3, 1) << percent << 10.0 << false << QSize(1, 1);
    // 1 percent of 2 is 0.02, which would round to nothing. Each side is held at one pixel by
    // itself, so the aspect gives way in such strips.
    QTest::newRow("thin strip keeps a pixel")
        << QSize(5000, 2) << percent << 1.0 << false << QSize(50, 1);
    QTest::newRow("shrink-only, smaller")
        << QSize(400, 300) << percent << 50.0 << true << QSize(200, 150);
    // Shrink-only turns an enlargement into the source's own size and does not fail.
    QTest::newRow("shrink-only, enlarged")
        << QSize(400, 300) << percent << 200.0 << true << QSize(400, 300);
    QTest::newRow("edge, landscape")
        << QSize(4000, 3000) << edge << 1000.0 << false << QSize(1000, 750);
    QTest::newRow("edge, portrait")
        << QSize(3000, 4000) << edge << 1000.0 << false << QSize(750, 1000);
    QTest::newRow("edge, square") << QSize(500, 500) << edge << 64.0 << false << QSize(64, 64);
    // 2000 * 100 / 3000 is 66.67, rounded to 67. The long edge itself comes out exactly as asked.
    QTest::newRow("edge rounds to nearest")
        << QSize(3000, 2000) << edge << 100.0 << false << QSize(100, 67);
    QTest::newRow("edge of one pixel") << QSize(4000, 30) << edge << 1.0 << false << QSize(1, 1);
    QTest::newRow("edge enlarges") << QSize(300, 400) << edge << 800.0 << false << QSize(600, 800);
    QTest::newRow("edge, shrink-only, longer")
        << QSize(300, 400) << edge << 800.0 << true << QSize(300, 400);
    QTest::newRow("edge, shrink-only, equal")
        << QSize(300, 400) << edge << 400.0 << true << QSize(300, 400);
    // The value of 10 has no effect under this rule: the box is applied later, when the plan is
    // made.
    QTest::newRow("box leaves the source")
        << QSize(300, 400) << SizeRule::Box << 10.0 << false << QSize(300, 400);
}

void TestSizeRule::ruledSizes() {
    QFETCH(QSize, source);
    QFETCH(SizeRule, rule);
    QFETCH(double, value);
    QFETCH(bool, shrinkOnly);
    QFETCH(QSize, result);
    QCOMPARE(engine::ruledSize(source, rule, value, shrinkOnly), result);
}

// The box, its stretch and its cut are not the rules' business.
void TestSizeRule::batchPlanFollowsRule_data() {
    QTest::addColumn<SizeRule>("rule");
    QTest::addColumn<double>("value");
    QTest::addColumn<QSize>("result");
    // A box of 90 x 50 is filled by a cut; the same settings under the other two rules must give
    // 40 x 30 and 200 x 150, with no trace of the box.
    QTest::newRow("box, cut") << SizeRule::Box << 0.0 << QSize(90, 50);
    QTest::newRow("percent") << SizeRule::Percent << 10.0 << QSize(40, 30);
    QTest::newRow("long edge") << SizeRule::LongEdge << 200.0 << QSize(200, 150);
}

void TestSizeRule::batchPlanFollowsRule() {
    QFETCH(SizeRule, rule);
    QFETCH(double, value);
    QFETCH(QSize, result);
    // Box, stretch and cut are set for all rows, so the rows with another rule show that these
    // settings are passed over.
    engine::BatchSettings settings;
    settings.width = 90;
    settings.height = 50;
    settings.keepAspect = false;
    settings.cutMethod = engine::CutMethod::Middle;
    settings.sizeRule = rule;
    settings.sizeValue = value;
    const engine::ResizePlan plan = engine::batchPlan(QSize(400, 300), settings);
    QCOMPARE(engine::resultSize(plan), result);
    // Just the box rule cuts; the other rules keep the whole picture, so their crop must be null.
    QCOMPARE(plan.crop.isNull(), rule != SizeRule::Box);
}

// The batch makes each plan once and draws Random's offset later, in list
// order: the crop must be the one planResize draws from the same seed.
void TestSizeRule::randomOffsetDrawnLater_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("shrinkOnly");
    QTest::addColumn<bool>("lanczos");
    // 300 pixels are spare across, and the next row has 300 down, so a draw applied to the wrong
    // axis would show.
    QTest::newRow("wide, cut across") << QSize(400, 100) << QSize(100, 100) << false << true;
    QTest::newRow("tall, cut down") << QSize(100, 400) << QSize(100, 100) << false << false;
    QTest::newRow("fits, nothing spare") << QSize(300, 200) << QSize(150, 100) << false << false;
    // Narrower than the box, so shrink-only leaves it at 80 x 300 and cuts 100 rows from it, with
    // 200 spare.
    QTest::newRow("small, shrink only") << QSize(80, 300) << QSize(200, 100) << true << true;
}

void TestSizeRule::randomOffsetDrawnLater() {
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    QFETCH(bool, shrinkOnly);
    QFETCH(bool, lanczos);
    const auto filter = lanczos ? engine::ResizeFilter::Lanczos : engine::ResizeFilter::Smooth;
    engine::BatchSettings settings;
    settings.width = box.width();
    settings.height = box.height();
    settings.cutMethod = engine::CutMethod::Random;
    settings.shrinkOnly = shrinkOnly;
    settings.filter = filter;
    for (quint32 seed : {1u, 77u, 4242u}) {
        seedRandom(seed);
        const engine::ResizePlan drawn = engine::planResize(
            source, box.width(), box.height(), true, engine::CutMethod::Random, shrinkOnly, filter);
        // The next draw tells how far the sequence has moved, which the crop alone would not show,
        // least of all when nothing is spare.
        const int afterDrawn = drawRandom();
        // Back to the same start, so the second way sees the same numbers as the first.
        seedRandom(seed);
        engine::ResizePlan later = engine::batchPlan(source, settings);
        // Fills in the offset in the plan passed to it. Drawing apart from planning lets plans be
        // made in any order while the offsets still follow the list.
        engine::drawRandomOffset(later, settings);
        QCOMPARE(later.scaled, drawn.scaled);
        QCOMPARE(later.crop, drawn.crop);
        QCOMPARE(drawRandom(), afterDrawn); // one draw each: the sequence goes on alike
    }
}

void TestSizeRule::sideLimit() {
    // ruledSize does not clamp: 1000 percent of 4000 is returned as 40000, and it is for
    // exceedsSideLimit to refuse it. One side over is enough, as 3000 is well within.
    const QSize tenfold = engine::ruledSize(QSize(4000, 300), SizeRule::Percent, 1000.0, false);
    QCOMPARE(tenfold, QSize(40000, 3000));
    QVERIFY(engine::exceedsSideLimit(tenfold));
    QVERIFY(!engine::exceedsSideLimit(QSize(32000, 32000)));
}

// No application object is created, which suffices for tests that handle sizes and numbers alone.
QTEST_APPLESS_MAIN(TestSizeRule)
#include "tst_sizerule.moc"
