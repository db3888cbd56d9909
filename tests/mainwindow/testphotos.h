#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

// Small helpers that make and compare photos for the dialog-level tests.
inline QString writePhoto(const QDir &folder, const QString &name, const QSize &size,
                          const QColor &color = QColor(90, 140, 200)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = folder.filePath(name);
    return image.save(path, "JPEG", 90) ? path : QString();
}

inline QString fixture(int orientation) {
    return QStringLiteral(FIXTURES_DIR "/exif-orientation/Landscape_%1.jpg").arg(orientation);
}

// Mean difference of the colour channels, 0 to 255, after bringing both images to one
// small size: a picture on its side or mirrored differs by far more than JPEG noise.
inline double meanDifference(const QImage &a, const QImage &b) {
    const QSize small(48, 32);
    const QImage x = a.scaled(small).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(small).convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < small.height(); ++row) {
        for (int column = 0; column < small.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * small.width() * small.height());
}
