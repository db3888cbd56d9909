/*
 * Checks that a smart cut moves the crop window onto the part of a photo worth keeping, and
 * otherwise leaves the plan as it was. Each test makes a plan from sizes alone, hands it with an
 * image to smartPlaced, and compares the crop with that of a Middle plan for the same box. The
 * photos are painted by the fixtures, so the place of the subject is known exactly and its kept
 * share can be computed.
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
    // The subject is given in source pixels and the crop in scaled pixels, so the subject is
    // scaled first. If 300x450 becomes 200x300, a subject at y 20 to 100 lands at about 13 to 67,
    // and a crop from y 100 to 200 keeps none of it.
    const double sx = double(plan.scaled.width()) / source.width();
    const double sy = double(plan.scaled.height()) / source.height();
    const QRectF scaled(subject.x() * sx, subject.y() * sy, subject.width() * sx,
                        subject.height() * sy);
    const QRectF kept = scaled.intersected(QRectF(plan.crop));
    // Rectangles that do not meet give an empty intersection and so a share of 0. The subject must
    // not be empty, as its area is the divisor.
    return kept.width() * kept.height() / (scaled.width() * scaled.height());
}

ResizePlan planned(const QSize &source, const QSize &box, CutMethod cut) {
    return engine::planResize(source, box.width(), box.height(), true, cut);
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
    const QSize portrait(300, 450), landscape(480, 320);
    // At 2 the plan still comes from the full source size while the image is half as large, so
    // smartPlaced has to place the crop correctly from an image smaller than the plan's source.
    for (int reduction : {1, 2}) {
        QTest::addRow("texture at the top, 1/%d", reduction)
            << portrait << QRect(110, 20, 80, 80) << false << QSize(200, 100) << reduction;
        QTest::addRow("face at the bottom, 1/%d", reduction)
            << portrait << QRect(100, 340, 90, 100) << true << QSize(200, 120) << reduction;
        QTest::addRow("face on the right, 1/%d", reduction)
            << landscape << QRect(370, 110, 80, 100) << true << QSize(100, 150) << reduction;
        QTest::addRow("texture on the left, 1/%d", reduction)
            << landscape << QRect(10, 200, 70, 70) << false << QSize(100, 100) << reduction;
    }
}

void TestSmartCrop::keepsSubjectMiddleLoses() {
    QFETCH(QSize, source);
    QFETCH(QRect, subject);
    QFETCH(bool, face);
    QFETCH(QSize, box);
    QFETCH(int, reduction);
    const QImage photo = fixtures::subjectPhoto(source, subject, face);
    const QImage decoded =
        photo.scaled(source / reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const ResizePlan middle = planned(source, box, CutMethod::Middle);
    const ResizePlan smart = engine::smartPlaced(decoded, planned(source, box, CutMethod::Smart));
    // Smart may differ from Middle only in where the crop lies, not in the scaling or the crop
    // size.
    QCOMPARE(smart.scaled, middle.scaled);
    QCOMPARE(smart.crop.size(), middle.crop.size());
    // Guards the fixture: if the middle crop already held half the subject or more, a good smart
    // share would prove little.
    QVERIFY2(shareKept(middle, source, subject) < 0.5, "the fixture does not test anything");
    const double kept = shareKept(smart, source, subject);
    QVERIFY2(kept > 0.95, qPrintable(QString::number(kept)));
    // Placing a plan that is already placed must not move the crop again.
    QCOMPARE(engine::smartPlaced(decoded, smart).crop, smart.crop);
}

void TestSmartCrop::plainPhotoKeepsMiddle_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("box");
    QTest::newRow("portrait to landscape") << QSize(300, 450) << QSize(200, 100);
    QTest::newRow("landscape to portrait") << QSize(480, 320) << QSize(100, 150);
}

void TestSmartCrop::plainPhotoKeepsMiddle() {
    QFETCH(QSize, source);
    QFETCH(QSize, box);
    const ResizePlan middle = planned(source, box, CutMethod::Middle);
    const ResizePlan smart = planned(source, box, CutMethod::Smart);
    // Before any image is looked at, a Smart plan already carries the middle crop, which is what
    // stays when nothing stands out.
    QCOMPARE(smart.crop, middle.crop);
    QCOMPARE(engine::smartPlaced(fixtures::plainBackground(source), smart).crop, middle.crop);
    // One single colour, without even the gradient's slow change.
    QImage flat(source, QImage::Format_RGB32);
    flat.fill(Qt::darkGreen);
    QCOMPARE(engine::smartPlaced(flat, smart).crop, middle.crop);
}

void TestSmartCrop::noSpareLeavesPlan() {
    const QImage photo = fixtures::subjectPhoto(QSize(300, 200), QRect(0, 0, 40, 40), false);
    // Both sizes are 3:2, so the crop has no room to move, although the texture in the corner
    // would draw it there.
    const ResizePlan fitted = planned(photo.size(), QSize(150, 100), CutMethod::Smart);
    QCOMPARE(engine::smartPlaced(photo, fitted).crop, fitted.crop);
    // Without cutting, the plan has a null crop, and it must stay null.
    const ResizePlan whole = planned(photo.size(), QSize(150, 150), CutMethod::Without);
    QCOMPARE(engine::smartPlaced(photo, whole).crop, QRect());
}

// The window's preview path goes through resizeImage.
void TestSmartCrop::resizeImageUsesIt() {
    const QRect subject(110, 20, 80, 80);
    const QImage photo = fixtures::subjectPhoto(QSize(300, 450), subject, false);
    const QImage result = engine::resizeImage(photo, 200, 100, true, CutMethod::Smart);
    const ResizePlan placed =
        engine::smartPlaced(photo, planned(photo.size(), QSize(200, 100), CutMethod::Smart));
    QCOMPARE(result, engine::applyResizePlan(photo, placed));
}

QTEST_MAIN(TestSmartCrop)
#include "tst_smartcrop.moc"
