/*
 * Checks how images are planned, cropped and scaled. Rows of expected sizes go through planResize,
 * whose plan gives the scaled size and the crop within it; applyResizePlan then turns an image
 * into the result. Geometry tests paint a grid whose colours name their cell and trace result
 * pixels back to the source, so a right size with wrong content still fails. The Lanczos tests
 * scale flat, striped, hard-edged and noisy images and measure what the filter adds or loses. The
 * random generator and the switch for wide steps are shared by the whole process, so tests that
 * depend on them set them first.
 */
#include "../subjectfixtures.h"
#include "enginetestmain.h"
#include "lanczos.h"
#include "randomsource.h"
#include "resize.h"

#include <QColorSpace>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using engine::CutMethod;
using engine::ResizeFilter;
using engine::ResizePlan;

namespace {

// A 4 x 4 grid of cells: red tells the column, green the row, so any kept
// part of the image shows where it came from.
QImage bandedImage(const QSize &size) {
    // Each border comes from the same integer formula for both cells beside it, so cells neither
    // overlap nor leave a gap when the size does not divide by four: 403 wide gives borders at 0,
    // 100, 201, 302 and 403.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int x0 = column * size.width() / 4, x1 = (column + 1) * size.width() / 4;
            const int y0 = row * size.height() / 4, y1 = (row + 1) * size.height() / 4;
            // Neighbouring cells differ by 80 in red or green, far more than the 12 checkContent
            // lets pass, so a pixel from the wrong cell cannot be taken for the right one.
            painter.fillRect(x0, y0, x1 - x0, y1 - y0, QColor(column * 80, row * 80, 128));
        }
    }
    return image;
}

// The cell of the source a result pixel came from, or -1 near a cell border
// where filtering mixes the colours.
int sourceCell(double position, int sourceLength) {
    // Position in units of cells. At 150 of 400 it is 1.5, well inside column 1; at 101 it is
    // 1.01, one source pixel from a border.
    const double cell = position * 4 / sourceLength;
    // Distance to the nearest border, turned back into source pixels. The image's own edges count
    // as borders too, so int(cell) below never yields 4.
    const double border = qAbs(cell - qRound(cell)) * sourceLength / 4;
    return border < 3 ? -1 : int(cell);
}

// Maps sampled result pixels back through the plan to the source and compares their colour with
// the cell they should come from. A failed QVERIFY2 returns from this helper alone: the test is
// marked as failed, but the caller carries on with its next step.
void checkContent(const QImage &result, const QSize &source, const ResizePlan &plan) {
    const QPoint origin = plan.crop.isNull() ? QPoint() : plan.crop.topLeft();
    // About ten samples a side are enough to show a shift. A result under nine pixels would give a
    // step of zero and an endless loop, hence the minimum of one.
    for (int y = 0; y < result.height(); y += qMax(1, result.height() / 9)) {
        for (int x = 0; x < result.width(); x += qMax(1, result.width() / 9)) {
            // The half centres the sample on the pixel. With 400 scaled to 200 and a crop at 25,
            // result pixel 0 maps to 25.5 * 2 = 51 in the source, column 0. The full source size
            // is used even when the image scaled was a reduced decode, since both show the same
            // picture.
            const double sx = (origin.x() + x + 0.5) * source.width() / plan.scaled.width();
            const double sy = (origin.y() + y + 0.5) * source.height() / plan.scaled.height();
            const int column = sourceCell(sx, source.width());
            const int row = sourceCell(sy, source.height());
            if (column < 0 || row < 0)
                continue;
            const QColor seen = result.pixelColor(x, y);
            QVERIFY2(qAbs(seen.red() - column * 80) < 12 && qAbs(seen.green() - row * 80) < 12,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// Grey vertical stripes of frequency cycles per pixel, about 128 +- 96.
QImage stripes(const QSize &size, double frequency) {
    // Phase advance per pixel, so that turn * x completes a full cycle every 1 / frequency pixels.
    const double turn = 2 * 3.14159265358979323846 * frequency;
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        // Adding a half before the floor rounds to the nearest level. The values stay between 32
        // and 224, so nothing clips; clipping would add frequencies the stripes are not meant to
        // have.
        const int v = int(std::floor(128 + 96 * std::cos(turn * x) + 0.5));
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, qRgb(v, v, v));
    }
    return image;
}

} // namespace

// Qt Test runs the slots in the order declared and calls a slot once for each row of its namesake
// ending in _data. Tests that need a known random sequence seed it themselves, so they do not
// depend on what ran before.
class TestResize : public QObject {
    Q_OBJECT

  private slots:
    void sizesAndCrops_data();
    void sizesAndCrops();
    void shrinkOnly_data();
    void shrinkOnly();
    void lanczosRoundsCropSide_data();
    void lanczosRoundsCropSide();
    void cropKeepsPixelsAndTags_data();
    void cropKeepsPixelsAndTags();
    void randomOffsetsStayWithinSpare();
    void randomSequenceFollowsSeed();
    void randomOffsetFormula();
    void oversizedScaleCropsFirst();
    void enlargingCropCutFirst_data();
    void enlargingCropCutFirst();
    void lanczosKeepsFlatFlat_data();
    void lanczosKeepsFlatFlat();
    void lanczosDoesNotAlias_data();
    void lanczosDoesNotAlias();
    void lanczosRingsNoMoreThanReference_data();
    void lanczosRingsNoMoreThanReference();
    void lanczosWideStepsSameBytes_data();
    void lanczosWideStepsSameBytes();
};

void TestResize::sizesAndCrops_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<CutMethod>("cutMethod");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QRect>("crop");

    // A 400 x 300 source covers a 150 x 150 box at 200 x 150, which leaves 50 spare pixels across;
    // the portrait source leaves the same 50 down. Begin cuts at 0, Middle at 25 and End at 50.
    const QSize wide(400, 300), tall(300, 400), box(150, 150);
    QTest::newRow("middle, horizontal")
        << wide << box << true << CutMethod::Middle << QSize(200, 150) << QRect(25, 0, 150, 150);
    QTest::newRow("middle, vertical")
        << tall << box << true << CutMethod::Middle << QSize(150, 200) << QRect(0, 25, 150, 150);
    // 403 * 150 / 300 is 201.5, truncated to 201. The odd spare of 51 is halved to 25, so the
    // extra pixel is lost on the far side.
    QTest::newRow("middle, odd spare") << QSize(403, 300) << box << true << CutMethod::Middle
                                       << QSize(201, 150) << QRect(25, 0, 150, 150);
    QTest::newRow("end, vertical")
        << tall << box << true << CutMethod::End << QSize(150, 200) << QRect(0, 50, 150, 150);
    QTest::newRow("end, horizontal")
        << wide << box << true << CutMethod::End << QSize(200, 150) << QRect(50, 0, 150, 150);
    QTest::newRow("begin, horizontal")
        << wide << box << true << CutMethod::Begin << QSize(200, 150) << QRect(0, 0, 150, 150);
    QTest::newRow("begin, vertical")
        << tall << box << true << CutMethod::Begin << QSize(150, 200) << QRect(0, 0, 150, 150);
    // 401 * 150 / 300 is 200.5. Rounding up to 201 would move the End crop from 50 to 51.
    QTest::newRow("truncated expanded side") << QSize(401, 300) << box << true << CutMethod::End
                                             << QSize(200, 150) << QRect(50, 0, 150, 150);
    const std::pair<const char *, CutMethod> cuts[] = {{"Begin", CutMethod::Begin},
                                                       {"Middle", CutMethod::Middle},
                                                       {"End", CutMethod::End},
                                                       {"Random", CutMethod::Random}};
    // With the expanded size equal to the box there is no spare, so all four methods must keep the
    // whole image. That is also why Random can have a fixed expectation here.
    for (const auto &[name, cut] : cuts)
        QTest::addRow("exact expanded size, %s", name)
            << wide << QSize(200, 150) << true << cut << QSize(200, 150) << QRect(0, 0, 200, 150);
    // Same result as the first row: a cut fills the box without stretching, whatever keepAspect
    // says.
    QTest::newRow("cut without keep aspect")
        << wide << box << false << CutMethod::Middle << QSize(200, 150) << QRect(25, 0, 150, 150);
    // 300 * 150 / 400 is 112.5, truncated to 112. A null crop means that nothing is cut.
    QTest::newRow("without, keep aspect")
        << wide << box << true << CutMethod::Without << QSize(150, 112) << QRect();
    QTest::newRow("without, stretched")
        << wide << box << false << CutMethod::Without << box << QRect();
    QTest::newRow("without, enlarged") << QSize(100, 80) << QSize(1000, 1000) << true
                                       << CutMethod::Without << QSize(1000, 800) << QRect();
    // The height binds: 80 to 1000 is 12.5 times, so the width becomes 1250 and the spare 250 is
    // split into 125 a side.
    QTest::newRow("middle, enlarged")
        << QSize(100, 80) << QSize(1000, 1000) << true << CutMethod::Middle << QSize(1250, 1000)
        << QRect(125, 0, 1000, 1000);
    // 4 * 150 / 1000 is 0.6, which truncation would turn into an empty image; the side is held at
    // one pixel.
    QTest::newRow("without, side below one pixel")
        << QSize(1000, 4) << box << true << CutMethod::Without << QSize(150, 1) << QRect();
}

void TestResize::sizesAndCrops() {
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(bool, keepAspect);
    QFETCH(CutMethod, cutMethod);
    QFETCH(QSize, scaled);
    QFETCH(QRect, crop);

    const ResizePlan plan =
        engine::planResize(source, target.width(), target.height(), keepAspect, cutMethod);
    QCOMPARE(plan.scaled, scaled);
    QCOMPARE(plan.crop, crop);

    const QImage image = bandedImage(source);
    // Without a crop the result is the whole scaled image, otherwise it has the size of the crop.
    const QSize expected = crop.isNull() ? scaled : crop.size();
    // Whole, and as a reduced decode would hand it over; the same geometry by either filter.
    for (const QImage &decoded : {image, image.scaled(source / 2)}) {
        for (ResizeFilter filter : {ResizeFilter::Smooth, ResizeFilter::Lanczos}) {
            // The plan was made for the full source, yet it must fit the half-size image too: the
            // scaled size and crop are in result pixels and do not depend on how many pixels were
            // decoded.
            const QImage result = engine::applyResizePlan(decoded, plan, filter);
            QCOMPARE(result.size(), expected);
            checkContent(result, source, plan);
        }
    }
    // resizeImage is given the box and not this plan, so a Random cut would be free to land
    // elsewhere and could not be checked against plan.
    if (cutMethod != CutMethod::Random) {
        const QImage direct =
            engine::resizeImage(image, target.width(), target.height(), keepAspect, cutMethod);
        QCOMPARE(direct.size(), expected);
        checkContent(direct, source, plan);
    }
}

// A 400 x 300 box against photos smaller, larger and larger on one side only.
void TestResize::shrinkOnly_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<CutMethod>("cutMethod");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QRect>("crop"); // for "Random", its size; the place is drawn

    // One source inside the box on both sides, one beyond it on both, and one beyond it on a
    // single side each way.
    const QSize smaller(200, 100), larger(1600, 900), wide(800, 150), tall(200, 600);
    for (bool keep : {true, false}) {
        const char *aspect = keep ? "kept" : "ignored";
        for (const QSize &source : {smaller, larger, wide, tall}) {
            const QString name = QStringLiteral("%1x%2, aspect %3, ")
                                     .arg(source.width())
                                     .arg(source.height())
                                     .arg(aspect);
            // A side may shrink but not grow. For 800 x 150, keeping the aspect halves both sides
            // to 400 x 75, while ignoring it brings only the width down, to 400 x 150. The smaller
            // source stays as it is.
            QSize without = source;
            if (source == larger)
                without = keep ? QSize(400, 225) : QSize(400, 300);
            else if (source == wide)
                without = keep ? QSize(400, 75) : QSize(400, 150);
            else if (source == tall)
                without = keep ? QSize(100, 300) : QSize(200, 300);
            QTest::newRow(qPrintable(name + "Without"))
                << source << keep << CutMethod::Without << without << QRect();
            // Every cut fills as much of the box as the unscaled photo has.
            struct Cut {
                QSize scaled;
                QRect begin, middle, end;
            };
            // The small source is neither scaled nor cut, but its crop is still a rectangle, the
            // whole image, and not null as for Without.
            Cut cut{smaller, QRect(0, 0, 200, 100), QRect(0, 0, 200, 100), QRect(0, 0, 200, 100)};
            // 1600 x 900 covers the box at 300 high: 1600 * 300 / 900 is 533.3, truncated to 533.
            // The spare of 133 puts Middle at 66.
            if (source == larger)
                cut = {QSize(533, 300), QRect(0, 0, 400, 300), QRect(66, 0, 400, 300),
                       QRect(133, 0, 400, 300)};
            else if (source == wide)
                cut = {wide, QRect(0, 0, 400, 150), QRect(200, 0, 400, 150),
                       QRect(400, 0, 400, 150)};
            else if (source == tall)
                cut = {tall, QRect(0, 0, 200, 300), QRect(0, 150, 200, 300),
                       QRect(0, 300, 200, 300)};
            QTest::newRow(qPrintable(name + "Begin"))
                << source << keep << CutMethod::Begin << cut.scaled << cut.begin;
            QTest::newRow(qPrintable(name + "Middle"))
                << source << keep << CutMethod::Middle << cut.scaled << cut.middle;
            QTest::newRow(qPrintable(name + "End"))
                << source << keep << CutMethod::End << cut.scaled << cut.end;
            QTest::newRow(qPrintable(name + "Random"))
                << source << keep << CutMethod::Random << cut.scaled << cut.begin;
        }
    }
}

void TestResize::shrinkOnly() {
    QFETCH(QSize, source);
    QFETCH(bool, keepAspect);
    QFETCH(CutMethod, cutMethod);
    QFETCH(QSize, scaled);
    QFETCH(QRect, crop);

    const ResizePlan plan = engine::planResize(source, 400, 300, keepAspect, cutMethod, true);
    QCOMPARE(plan.scaled, scaled);
    // The offset depends on the state of the generator, which is not seeded here, so just the
    // crop's size and its lying within the scaled image can be checked.
    if (cutMethod == CutMethod::Random) {
        QCOMPARE(plan.crop.size(), crop.size());
        QVERIFY(QRect(QPoint(), scaled).contains(plan.crop));
    } else {
        QCOMPARE(plan.crop, crop);
    }
    for (ResizeFilter filter : {ResizeFilter::Smooth, ResizeFilter::Lanczos}) {
        const QImage result = engine::applyResizePlan(bandedImage(source), plan, filter);
        QCOMPARE(result.size(), crop.isNull() ? scaled : crop.size());
        // The promise of shrink-only, tested on the real result and not just on the plan: neither
        // side outgrows the source.
        QVERIFY(result.width() <= source.width() && result.height() <= source.height());
        checkContent(result, source, plan);
    }
}

// Lanczos scales the side a crop cuts from to the nearest pixel, as ImageMagick
// and vips do; Smooth keeps the window's truncation. Same box, same placement.
void TestResize::lanczosRoundsCropSide_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<CutMethod>("cutMethod");
    QTest::addColumn<QSize>("smooth");
    QTest::addColumn<QSize>("lanczos");
    QTest::addColumn<QRect>("crop"); // Lanczos's

    const QSize landscape(1024, 768), portrait(768, 1024);
    // 1600 * 768 / 1000 is 1228.8: truncated 1228, rounded 1229. The Lanczos spare is then 205, so
    // Middle starts at 102 and End, in the next row, at 205.
    QTest::newRow("1228.8 wide, middle")
        << QSize(1600, 1000) << landscape << CutMethod::Middle << QSize(1228, 768)
        << QSize(1229, 768) << QRect(102, 0, 1024, 768);
    QTest::newRow("1228.8 high, end")
        << QSize(1000, 1600) << portrait << CutMethod::End << QSize(768, 1228) << QSize(768, 1229)
        << QRect(0, 205, 768, 1024);
    // 5000 * 768 / 3126 is about 1228.4, where rounding and truncation agree; this catches a
    // filter that rounds up regardless.
    QTest::newRow("1228.4 wide, begin")
        << QSize(5000, 3126) << landscape << CutMethod::Begin << QSize(1228, 768)
        << QSize(1228, 768) << QRect(0, 0, 1024, 768);
    // 300 * 150 / 299 is just over 150.5, so Lanczos gets one spare pixel where Smooth has none.
    // Half of one truncates to 0 for Middle; End, in the next row, takes the whole pixel.
    QTest::newRow("150.5 wide") << QSize(300, 299) << QSize(150, 150) << CutMethod::Middle
                                << QSize(150, 150) << QSize(151, 150) << QRect(0, 0, 150, 150);
    QTest::newRow("150.5 high, the other side binding")
        << QSize(299, 300) << QSize(150, 150) << CutMethod::End << QSize(150, 150)
        << QSize(150, 151) << QRect(0, 1, 150, 150);
}

void TestResize::lanczosRoundsCropSide() {
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    QFETCH(CutMethod, cutMethod);
    QFETCH(QSize, smooth);
    QFETCH(QSize, lanczos);
    QFETCH(QRect, crop);

    // Everything but the filter is held equal, so a difference between the two plans can come from
    // nothing else.
    const auto plan = [&](ResizeFilter filter) {
        return engine::planResize(source, box.width(), box.height(), true, cutMethod, false,
                                  filter);
    };
    QCOMPARE(plan(ResizeFilter::Smooth).scaled, smooth);
    const ResizePlan sharp = plan(ResizeFilter::Lanczos);
    QCOMPARE(sharp.scaled, lanczos);
    QCOMPARE(sharp.crop, crop);
    const QImage result =
        engine::applyResizePlan(bandedImage(source), sharp, ResizeFilter::Lanczos);
    QCOMPARE(result.size(), box);
    checkContent(result, source, sharp);
}

// The scaled image is 200 wide for a box of 150, so the offset may be 0 to 50, both ends included:
// 51 places. The fixed seed makes the count of places seen the same on each run.
void TestResize::randomOffsetsStayWithinSpare() {
    seedRandom(1);
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const ResizePlan plan =
            engine::planResize(QSize(400, 300), 150, 150, true, CutMethod::Random);
        QVERIFY(plan.crop.x() >= 0 && plan.crop.x() <= 50);
        QCOMPARE(plan.crop.y(), 0);
        QCOMPARE(plan.crop.size(), QSize(150, 150));
        seen.insert(plan.crop.x());
        // This box equals the expanded size. With nothing spare the crop must be the whole image,
        // whatever the generator yields.
        const ResizePlan none =
            engine::planResize(QSize(400, 300), 200, 150, true, CutMethod::Random);
        QCOMPARE(none.crop, QRect(0, 0, 200, 150));
    }
    QVERIFY(seen.size() > 40); // the offsets spread over the spare
}

// The portrait source is cut downwards, so the draw shows in y. Seeding again with the same number
// must replay the same twenty offsets.
void TestResize::randomSequenceFollowsSeed() {
    const auto offsets = [] {
        QList<int> list;
        for (int i = 0; i < 20; ++i)
            list << engine::planResize(QSize(300, 400), 150, 150, true, CutMethod::Random).crop.y();
        return list;
    };
    seedRandom(42);
    const QList<int> first = offsets();
    seedRandom(42);
    QCOMPARE(offsets(), first);
}

// The expected values fit draw * spare / 32767, truncated: 32766 * 50 / 32767 is 49.998 and gives
// 49, so the full spare of 50 needs the highest draw. A spare of 0 gives 0 even then.
void TestResize::randomOffsetFormula() {
    QCOMPARE(engine::randomOffset(0, 50), 0);
    QCOMPARE(engine::randomOffset(32766, 50), 49);
    QCOMPARE(engine::randomOffset(32767, 50), 50);
    QCOMPARE(engine::randomOffset(16384, 50), 25);
    QCOMPARE(engine::randomOffset(32767, 0), 0);
}

// A strip one pixel high expanded to fill a box: the whole would have billions
// of pixels, the crop cut first has the box's, of the source pixel it shows.
void TestResize::oversizedScaleCropsFirst() {
    const QSize strip(65000, 1);
    QImage source(strip, QImage::Format_RGB32);
    source.fill(QColor(40, 160, 90));
    const ResizePlan plan = engine::planResize(strip, 300, 300, true, CutMethod::Middle);
    // 65000 * 300 is 19,500,000 wide, and times 300 high that is 5.85 billion pixels, more than a
    // 32-bit integer holds. The plan still records this full size, because the crop's position is
    // counted in it.
    QCOMPARE(plan.scaled, QSize(19500000, 300));
    // The limit must judge what is actually made, here the 300 x 300 crop, and not the scaled size
    // in the plan.
    QVERIFY(!engine::exceedsScaleLimit(plan));
    for (const ResizeFilter filter : {ResizeFilter::Lanczos, ResizeFilter::Smooth}) {
        const QImage result = engine::applyResizePlan(source, plan, filter);
        QCOMPARE(result.size(), QSize(300, 300));
        QCOMPARE(result.pixelColor(150, 150), QColor(40, 160, 90));
    }
    // A stretch with no crop, about a billion pixels, still counts as within the limit. Just the
    // plan is tested; nothing of that size is allocated.
    QVERIFY(!engine::exceedsScaleLimit(
        engine::planResize(strip, 32000, 32000, false, CutMethod::Without)));
}

// An enlarging crop scaled alone shows what the whole scaled and then cut
// shows: Lanczos the same bytes up to rounding, Qt's scaling of the part near
// them (its steps start at the part's edge).
void TestResize::enlargingCropCutFirst_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<CutMethod>("cut");
    QTest::addColumn<ResizeFilter>("filter");
    QTest::addColumn<bool>("first");    // cut before it is scaled
    QTest::addColumn<int>("tolerance"); // per channel
    // 16 to 300 is 18.75 times, so the whole would be 300 x 18750 to keep 300 rows of it.
    QTest::newRow("thin strip, Lanczos") << QSize(16, 1000) << QSize(300, 300) << CutMethod::Middle
                                         << ResizeFilter::Lanczos << true << 1;
    // 75 times larger: the whole would be 3000 x 2250, of which the last 300 rows are kept.
    QTest::newRow("photo, Lanczos, End") << QSize(40, 30) << QSize(3000, 300) << CutMethod::End
                                         << ResizeFilter::Lanczos << true << 1;
    QTest::newRow("thin strip, Smooth") << QSize(16, 1000) << QSize(300, 300) << CutMethod::Middle
                                        << ResizeFilter::Smooth << true << 16;
    QTest::newRow("photo, Smooth, Begin") << QSize(40, 30) << QSize(3000, 300) << CutMethod::Begin
                                          << ResizeFilter::Smooth << true << 16;
    // The whole is 150 x 112 for a 90-row crop, too little waste to cut first. Both ways are then
    // the same work, so no difference is tolerated.
    QTest::newRow("ordinary enlargement, Smooth")
        << QSize(40, 30) << QSize(150, 90) << CutMethod::Middle << ResizeFilter::Smooth << false
        << 0;
}

void TestResize::enlargingCropCutFirst() {
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    QFETCH(CutMethod, cut);
    QFETCH(ResizeFilter, filter);
    QFETCH(bool, first);
    QFETCH(int, tolerance);
    QImage image(source, QImage::Format_RGB32);
    // Large steps between neighbouring pixels, different in each channel, make a crop that is off
    // by even a fraction of a pixel stand out.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y * 11) % 256));
    const ResizePlan plan =
        engine::planResize(source, box.width(), box.height(), true, cut, false, filter);
    // Makes sure the row takes the path it is meant to test; otherwise a row could compare the
    // whole-image path with itself and pass.
    QCOMPARE(engine::cropsFirst(plan, source), first);
    const QImage made = engine::applyResizePlan(image, plan, filter);
    // The reference: scale everything, then cut, which stays affordable at these sizes.
    const QImage whole = engine::scaledBy(image, plan.scaled, filter).copy(plan.crop);
    QCOMPARE(made.size(), box);
    int most = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QRgb a = made.pixel(x, y), b = whole.pixel(x, y);
            most = std::max({most, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                             qAbs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(most <= tolerance, qPrintable(QString::number(most)));
}

// Every tap weighs a pixel of one value: any weight lost or doubled at the
// borders, or rounding in the fixed-point weights, shows as drift.
void TestResize::lanczosKeepsFlatFlat_data() {
    QTest::addColumn<QImage>("flat");
    QTest::addColumn<QSize>("size");
    QImage colour(240, 180, QImage::Format_RGB32);
    colour.fill(QColor(200, 90, 17));
    QImage grey(97, 61, QImage::Format_Grayscale8);
    grey.fill(QColor(77, 77, 77));
    QImage translucent(40, 30, QImage::Format_ARGB32);
    translucent.fill(QColor(200, 100, 50, 128));
    QTest::newRow("colour, down 3x") << colour << QSize(80, 60);
    // The smaller sources are cut from the same flat image. At 3 x 2 pixels the kernel reaches
    // past a border for each result pixel, so the weights have to be made up from the few taps
    // that remain.
    QTest::newRow("colour, up 2.5x") << colour.copy(0, 0, 40, 30) << QSize(100, 75);
    QTest::newRow("colour, narrower than the kernel") << colour.copy(0, 0, 3, 2) << QSize(7, 5);
    QTest::newRow("colour, down 7.3x, up 1.1x") << colour << QSize(33, 200);
    QTest::newRow("grey, down and up") << grey << QSize(33, 150);
    QTest::newRow("translucent, down 2x") << translucent << QSize(20, 15);
}

void TestResize::lanczosKeepsFlatFlat() {
    QFETCH(QImage, flat);
    QFETCH(QSize, size);
    const QImage result = engine::scaledBy(flat, size, ResizeFilter::Lanczos);
    QCOMPARE(result.size(), size);
    // Grey stays grey, in one channel; colour keeps its format, with alpha premultiplied.
    const QImage expected = flat.format() == QImage::Format_ARGB32
                                ? flat.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                : flat;
    QCOMPARE(result.format(), expected.format());
    // No tolerance here: each pixel must equal the flat colour exactly. QImage::pixel undoes the
    // premultiplication on both sides alike, so the translucent row compares like with like.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QVERIFY2(result.pixel(x, y) == expected.pixel(0, 0),
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

// Stripes above the Nyquist frequency of a 3x reduction must vanish, not fold
// back; what is left stays within ImageMagick's -filter Lanczos on the same
// stripes (standard deviation 1.87, 1.74 and 1.73). An area average leaves about 10.
void TestResize::lanczosDoesNotAlias_data() {
    // Reducing 3 times leaves room for frequencies up to 1/6 cycle per source pixel, and all three
    // rows lie above that. Stripes of 0.40 make 1.2 cycles per result pixel and would fold back as
    // a false pattern of 0.2.
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("reference");
    QTest::newRow("0.30 cycles per pixel") << 0.30 << 1.87;
    QTest::newRow("0.40 cycles per pixel") << 0.40 << 1.74;
    QTest::newRow("0.45 cycles per pixel") << 0.45 << 1.73;
}

void TestResize::lanczosDoesNotAlias() {
    QFETCH(double, frequency);
    QFETCH(double, reference);
    const QImage result =
        engine::scaledBy(stripes(QSize(240, 240), frequency), QSize(80, 80), ResizeFilter::Lanczos);
    // The stripes are grey, so the green channel speaks for all three. The margin of 0.3 is small
    // beside the spread an area average leaves.
    const double left = fixtures::greenSpread(result);
    QVERIFY2(left <= reference + 0.3, qPrintable(QString::number(left)));
}

// A hard edge from 64 to 192: the overshoot either side stays within that of
// ImageMagick's -filter Lanczos, give or take the rounding to whole levels.
void TestResize::lanczosRingsNoMoreThanReference_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("lowest");
    // The limits lie evenly about the edge: 207.05 is 15.05 above 192 and 48.95 is 15.05 below 64.
    // In the row that shrinks, the edge at 61 is no multiple of 3, so it falls inside a result
    // pixel.
    QTest::newRow("up 4x") << QSize(40, 40) << 20 << QSize(160, 160) << 207.05 << 48.95;
    QTest::newRow("up 2.5x") << QSize(40, 40) << 20 << QSize(100, 100) << 206.26 << 49.74;
    QTest::newRow("down 3x") << QSize(120, 120) << 61 << QSize(40, 40) << 200.36 << 55.64;
}

void TestResize::lanczosRingsNoMoreThanReference() {
    QFETCH(QSize, source);
    QFETCH(int, edge);
    QFETCH(QSize, size);
    QFETCH(double, highest);
    QFETCH(double, lowest);
    QImage image(source, QImage::Format_RGB32);
    image.fill(qRgb(64, 64, 64));
    // The temporary painter ends with this statement, so the drawing is finished before the image
    // is read.
    QPainter(&image).fillRect(edge, 0, source.width() - edge, source.height(),
                              QColor(192, 192, 192));
    const QImage result = engine::scaledBy(image, size, ResizeFilter::Lanczos);
    int high = 0, low = 255;
    // The edge is vertical and all rows are alike, so the middle one is enough.
    for (int x = 0; x < size.width(); ++x) {
        high = qMax(high, qGreen(result.pixel(x, size.height() / 2)));
        low = qMin(low, qGreen(result.pixel(x, size.height() / 2)));
    }
    // Half a level allows for whole numbers: with a highest of 207.05, a value of 207 passes and
    // 208 does not.
    QVERIFY2(high <= highest + 0.5 && low >= lowest - 0.5,
             qPrintable(QStringLiteral("%1 to %2").arg(low).arg(high)));
}

// The AVX2 steps take two result pixels and thirty-two values at once; odd
// widths leave a pixel and values over for the narrow steps. Noise has all the
// fine detail where a tap or a lane out of place would show.
void TestResize::lanczosWideStepsSameBytes_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("area");
    QTest::newRow("down 3x") << QSize(240, 180) << QSize(80, 60) << QRectF();
    QTest::newRow("down 2.7x, odd width") << QSize(301, 203) << QSize(111, 75) << QRectF();
    // The fractions in the area put its edges between source pixels, so the weights differ from
    // those of a whole image.
    QTest::newRow("crop of a reduced decode")
        << QSize(257, 129) << QSize(97, 64) << QRectF(40.5, 0, 150.25, 99.75);
    QTest::newRow("up 2.5x") << QSize(40, 30) << QSize(100, 75) << QRectF();
}

void TestResize::lanczosWideStepsSameBytes() {
#if defined(__x86_64__) && defined(__GNUC__)
    // Without AVX2 the two runs would take the same steps and agree whatever the wide ones do, so
    // the test is skipped and not passed.
    if (!__builtin_cpu_supports("avx2"))
        QSKIP("This processor has no AVX2, so both runs take the narrow steps.");
#else
    QSKIP("The wide steps are built for x86-64 only.");
#endif
    QFETCH(QSize, source);
    QFETCH(QSize, size);
    QFETCH(QRectF, area);
    QImage noise(source, QImage::Format_RGB32);
    // A fixed start gives the same noise on each run, and the unsigned product wraps by
    // definition. The shift drops the low bits, the least random ones in a generator of this kind,
    // and leaves 24 for the three colours.
    quint32 state = 12345;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            noise.setPixel(x, y, (state = state * 1664525u + 1013904223u) >> 8);
    const QImage wide = engine::lanczosScaled(noise, size, area);
    // The switch outlives this test. It is turned back on before the comparison because a failing
    // QCOMPARE returns at once and would leave the narrow steps in force for the tests that
    // follow.
    engine::allowWideSteps(false);
    const QImage narrow = engine::lanczosScaled(noise, size, area);
    engine::allowWideSteps(true);
    // Exact equality: the wide steps must round just as the narrow ones do.
    QCOMPARE(wide, narrow);
}

// A crop of an image already at its size is its pixels in that rectangle, with the
// image's density, colour space and text, whether it lands in a cached block or, for
// the formats that cannot, in Qt's own copy.
void TestResize::cropKeepsPixelsAndTags_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size"); // large enough for a cached block
    QTest::newRow("RGB32") << QImage::Format_RGB32 << QSize(900, 700);
    QTest::newRow("RGBA8888") << QImage::Format_RGBA8888 << QSize(900, 700);
    QTest::newRow("grey") << QImage::Format_Grayscale8 << QSize(1500, 900);
    QTest::newRow("indexed, Qt's copy") << QImage::Format_Indexed8 << QSize(1500, 900);
    QTest::newRow("one bit, Qt's copy") << QImage::Format_Mono << QSize(1500, 900);
}

void TestResize::cropKeepsPixelsAndTags() {
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    QImage source(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            source.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y) % 256));
    source = source.convertToFormat(format);
    // The two densities differ so that swapped axes would show. The tags are set after the
    // conversion, so they do not depend on it to carry them over.
    source.setDotsPerMeterX(11811);
    source.setDotsPerMeterY(5906);
    source.setColorSpace(QColorSpace::SRgb);
    source.setText(QStringLiteral("Comment"), QStringLiteral("kept"));
    // An offset of 37 is not a multiple of 8, so in the one-bit format the crop starts in the
    // middle of a byte. For 900 x 700 it is 799 x 640 and ends inside the source on both sides.
    const QRect crop(37, 21, size.width() - 101, size.height() - 60);
    // The scaled size equals the source's, so the plan asks for the cut alone.
    const QImage result = engine::applyResizePlan(source, ResizePlan{size, crop});
    // Image equality covers the pixels but not density or text, which is why the tags are compared
    // one by one below.
    QCOMPARE(result, source.copy(crop));
    QCOMPARE(result.format(), format);
    QCOMPARE(result.dotsPerMeterX(), 11811);
    QCOMPARE(result.dotsPerMeterY(), 5906);
    QCOMPARE(result.colorSpace(), QColorSpace(QColorSpace::SRgb));
    QCOMPARE(result.text(QStringLiteral("Comment")), QStringLiteral("kept"));
}

ENGINE_TEST_MAIN(TestResize)
#include "tst_resize.moc"
