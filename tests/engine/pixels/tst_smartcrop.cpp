/*
 * Checks where the smart cut puts the crop of a photo that is scaled to cover a box. The planner
 * first gives a plan whose crop sits in the middle, and engine::smartPlaced then looks at the
 * pixels and may move that crop. The tests compare the outcome with a middle crop computed here by
 * hand, and measure how much of a known subject each of the two keeps. Photos without a subject,
 * plans with nothing to cut off and the resizeImage path are covered as well.
 */
#include "../subjectfixtures.h"
#include "resize.h"
#include "smartcrop.h"

#include <QTest>

using engine::CutMethod;
using engine::ResizePlan;

namespace {

// The share of the subject, scaled as the plan scales the photo, inside the crop.
double shareKept(const ResizePlan &plan, const QSize &source, const QRect &subject) {
    // The subject is given in source pixels and the crop in scaled ones, so it is converted first.
    // For 300 x 450 scaled to 200 x 300 both factors are 2/3, and the subject at (110, 20) of 80 x
    // 80 becomes about (73.3, 13.3) of 53.3 x 53.3.
    const double sx = double(plan.scaled.width()) / source.width();
    const double sy = double(plan.scaled.height()) / source.height();
    const QRectF scaled(subject.x() * sx, subject.y() * sy, subject.width() * sx,
                        subject.height() * sy);
    // Without an overlap the intersection is empty, with width and height 0, so the share is 0.
    // The subject must have an area, or the division below has no meaning.
    const QRectF kept = scaled.intersected(QRectF(plan.crop));
    return kept.width() * kept.height() / (scaled.width() * scaled.height());
}

ResizePlan planned(const QSize &source, const QSize &box, CutMethod cut) {
    return engine::planResize(source, box.width(), box.height(), true, cut);
}

// The middle of the expanded photo, as the cut "Middle" keeps it.
ResizePlan middleOf(const QSize &scaled, const QSize &box) {
    ResizePlan plan;
    plan.scaled = scaled;
    // Integer division drops a half pixel: a photo 225 wide cut to 100 starts at 62, not 62.5. The
    // plain photo test compares crops exactly, so this rounding has to agree with the planner's.
    plan.crop = QRect(
        QPoint((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2), box);
    return plan;
}

} // namespace

class TestSmartCrop : public QObject {
    Q_OBJECT

  private slots:
    void keepsSubjectMiddleLoses_data();
    void keepsSubjectMiddleLoses();
    void plainPhotoKeepsMiddle_data();
    void plainPhotoKeepsMiddle();
    void noSpareLeavesPlan();
    void resizeImageUsesIt();
};

// Sources either way, cut to boxes either way, looked at whole and at the
// reduced scale a batch may decode them at.
void TestSmartCrop::keepsSubjectMiddleLoses_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("subject");
    QTest::addColumn<bool>("face");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("reduction");
    QTest::addColumn<QSize>("scaled"); // the photo expanded over the box
    const QSize portrait(300, 450), landscape(480, 320);
    // In each row the subject lies wholly outside the middle crop. The face on the right, for
    // example, spans x from about 173 to 211 of 225, while the middle crop ends at 162.
    for (int reduction : {1, 2}) {
        QTest::addRow("texture at the top, 1/%d", reduction)
            << portrait << QRect(110, 20, 80, 80) << false << QSize(200, 100) << reduction
            << QSize(200, 300);
        QTest::addRow("face at the bottom, 1/%d", reduction)
            << portrait << QRect(100, 340, 90, 100) << true << QSize(200, 120) << reduction
            << QSize(200, 300);
        QTest::addRow("face on the right, 1/%d", reduction)
            << landscape << QRect(370, 110, 80, 100) << true << QSize(100, 150) << reduction
            << QSize(225, 150);
        QTest::addRow("texture on the left, 1/%d", reduction)
            << landscape << QRect(10, 200, 70, 70) << false << QSize(100, 100) << reduction
            << QSize(150, 100);
    }
}

void TestSmartCrop::keepsSubjectMiddleLoses() {
    QFETCH(QSize, source);
    QFETCH(QRect, subject);
    QFETCH(bool, face);
    QFETCH(QSize, box);
    QFETCH(int, reduction);
    QFETCH(QSize, scaled);
    const QImage photo = fixtures::subjectPhoto(source, subject, face);
    // The plan is made from the full source size although the pixels given to smartPlaced may be
    // half of that. The crop must come out in the plan's scaled coordinates whatever size was
    // decoded.
    const QImage decoded =
        photo.scaled(source / reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const ResizePlan middle = middleOf(scaled, box);
    const ResizePlan smart = engine::smartPlaced(decoded, planned(source, box, CutMethod::Smart));
    QCOMPARE(smart.scaled, scaled);
    QCOMPARE(smart.crop.size(), box);
    // Guards the test data: if the middle crop already held half of the subject, a cut that never
    // moves could pass.
    QVERIFY2(shareKept(middle, source, subject) < 0.5, "the fixture does not test anything");
    const double kept = shareKept(smart, source, subject);
    QVERIFY2(kept > 0.95, qPrintable(QString::number(kept)));
    // Placing a plan that was already placed must not shift it again.
    QCOMPARE(engine::smartPlaced(decoded, smart).crop, smart.crop);
}

void TestSmartCrop::plainPhotoKeepsMiddle_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("scaled");
    QTest::newRow("portrait to landscape") << QSize(300, 450) << QSize(200, 100) << QSize(200, 300);
    QTest::newRow("landscape to portrait") << QSize(480, 320) << QSize(100, 150) << QSize(225, 150);
}

void TestSmartCrop::plainPhotoKeepsMiddle() {
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    QFETCH(QSize, scaled);
    const ResizePlan middle = middleOf(scaled, box);
    const ResizePlan smart = planned(source, box, CutMethod::Smart);
    // The plan alone, before any pixels are seen, already has the middle crop. That is what
    // smartPlaced falls back on when nothing in the photo stands out.
    QCOMPARE(smart.crop, middle.crop);
    QCOMPARE(engine::smartPlaced(fixtures::plainBackground(source), smart).crop, middle.crop);
    // One flat colour has no detail anywhere, so no position is better than another and the crop
    // has to stay in the middle.
    QImage flat(source, QImage::Format_RGB32);
    flat.fill(Qt::darkGreen);
    QCOMPARE(engine::smartPlaced(flat, smart).crop, middle.crop);
}

void TestSmartCrop::noSpareLeavesPlan() {
    const QImage photo = fixtures::subjectPhoto(QSize(300, 200), QRect(0, 0, 40, 40), false);
    // The box has the photo's own 3:2 shape, so there is nothing to cut off. The subject in the
    // corner must not pull the crop out of place.
    const ResizePlan fitted = planned(photo.size(), QSize(150, 100), CutMethod::Smart);
    QCOMPARE(engine::smartPlaced(photo, fitted).crop, fitted.crop);
    // Without a cut the plan has a null crop, and smartPlaced must hand that back rather than make
    // up a crop of its own.
    const ResizePlan whole = planned(photo.size(), QSize(150, 150), CutMethod::Without);
    QCOMPARE(engine::smartPlaced(photo, whole).crop, QRect());
}

// The window's preview path goes through resizeImage: 300 x 450 expands to
// 200 x 300, where the texture lies in rows 13 to 67, and the result is rows of
// the toolkit's smooth scaling that hold all of it.
void TestSmartCrop::resizeImageUsesIt() {
    const QRect subject(110, 20, 80, 80);
    const QImage photo = fixtures::subjectPhoto(QSize(300, 450), subject, false);
    const QImage result = engine::resizeImage(photo, 200, 100, true, CutMethod::Smart);
    QCOMPARE(result.size(), QSize(200, 100));
    // QImage's comparison also looks at the format, so the expected image is converted to that of
    // the result before rows are compared.
    const QImage expanded =
        photo.scaled(QSize(200, 300), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(result.format());
    int top = 0;
    // 200 is the last row where 100 rows still fit into 300. If no position matches, the loop ends
    // with top at 201 and the check below fails; a middle cut would give 100.
    while (top <= 200 && expanded.copy(0, top, 200, 100) != result)
        ++top;
    QVERIFY2(top <= 13, qPrintable(QString::number(top)));
}

QTEST_MAIN(TestSmartCrop)
#include "tst_smartcrop.moc"
