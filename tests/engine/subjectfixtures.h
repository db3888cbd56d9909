#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>

// Photos with one thing worth keeping on a background that holds nothing.
namespace fixtures {

// A soft vertical gradient, as an out-of-focus sky or wall.
inline QImage plainBackground(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(150, 170, 190));
    gradient.setColorAt(1, QColor(120, 130, 140));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// A fine checkerboard of bright colours: texture and colour both.
inline void paintTexture(QImage *image, const QRect &box) {
    QPainter painter(image);
    for (int y = box.top(); y <= box.bottom(); y += 8)
        for (int x = box.left(); x <= box.right(); x += 8)
            painter.fillRect(QRect(x, y, 8, 8).intersected(box),
                             (x / 8 + y / 8) % 2 ? QColor(200, 40, 30) : QColor(250, 230, 60));
}

// A skin-coloured oval with eyes and a mouth.
inline void paintFace(QImage *image, const QRect &box) {
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(224, 172, 138));
    painter.drawEllipse(box);
    painter.setBrush(QColor(40, 30, 30));
    const int eye = qMax(2, box.width() / 8);
    painter.drawEllipse(box.left() + box.width() / 4, box.top() + box.height() / 3, eye, eye);
    painter.drawEllipse(box.left() + box.width() * 5 / 8, box.top() + box.height() / 3, eye, eye);
    painter.drawRect(box.left() + box.width() / 3, box.top() + box.height() * 2 / 3,
                     box.width() / 3, qMax(2, eye / 2));
}

inline QImage subjectPhoto(const QSize &size, const QRect &subject, bool face) {
    QImage image = plainBackground(size);
    if (face)
        paintFace(&image, subject);
    else
        paintTexture(&image, subject);
    return image;
}

// The spread of the green channel: high where detail is kept, 0 when flat.
inline double greenSpread(const QImage &image) {
    double sum = 0, squares = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int v = qGreen(image.pixel(x, y));
            sum += v;
            squares += double(v) * v;
        }
    const double n = double(image.width()) * image.height();
    return std::sqrt(qMax(0.0, squares / n - (sum / n) * (sum / n)));
}

} // namespace fixtures
