#pragma once

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Small images and files made in code, shared by the tests of every area.
namespace fixtures {

// Left half red, right half blue, top quarter white: any turn or mirror shows.
inline QImage marked(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    painter.fillRect(0, 0, size.width(), size.height() / 4, Qt::white);
    return image;
}

// Busy content, so that the JPEG has a long scan to cut short.
inline QImage noisy(const QSize &size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    return image;
}

// The file's bytes; none when it cannot be read.
inline QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray jpegBytes(const QImage &image, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

inline QByteArray progressiveJpeg(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

inline bool writeJpeg(const QString &path, const QImage &image) {
    return writeBytes(path, jpegBytes(image));
}

// A valid JPEG whose first part only is kept.
inline bool writeTruncatedJpeg(const QString &path, const QSize &size) {
    const QByteArray bytes = jpegBytes(noisy(size));
    return writeBytes(path, bytes.left(bytes.size() * 6 / 10));
}

// The JPEG with 40 bytes in the middle of its image data overwritten, as a bad
// sector or a faulty copy leaves it. No 0xFF is written, so no marker is made.
inline QByteArray scrambledJpeg(const QByteArray &jpeg) {
    QByteArray bytes = jpeg;
    const int scan = int(bytes.lastIndexOf(QByteArray("\xFF\xDA", 2)));
    int at = scan + int(bytes.size() - scan) / 2;
    while (uchar(bytes[at - 1]) == 0xFF)
        ++at;
    for (int i = 0; i < 40; ++i)
        bytes[at + i] = char((i * 151 + 7) % 255);
    return bytes;
}

// A tiny JPEG whose frame header claims the given size.
inline bool writeClaimingJpeg(const QString &path, const QSize &claimed) {
    QByteArray bytes = jpegBytes(noisy(QSize(16, 16)));
    const int frame = int(bytes.indexOf(QByteArray("\xFF\xC0", 2)));
    if (frame < 0)
        return false;
    bytes[frame + 5] = char(claimed.height() >> 8);
    bytes[frame + 6] = char(claimed.height() & 0xFF);
    bytes[frame + 7] = char(claimed.width() >> 8);
    bytes[frame + 8] = char(claimed.width() & 0xFF);
    return writeBytes(path, bytes);
}

// Permissions mean nothing to root; tests that need them run as "nobody"
// for a while. The saved user id keeps the way back.
class RunAsNobody {
  public:
    RunAsNobody() {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            switched = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
#endif
    }
    ~RunAsNobody() {
#ifdef Q_OS_UNIX
        if (switched) {
            [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
        }
#endif
    }
    RunAsNobody(const RunAsNobody &) = delete;
    RunAsNobody &operator=(const RunAsNobody &) = delete;

  private:
    bool switched = false;
};

// True when the picture matches the reference up to JPEG noise.
inline bool sameContent(const QImage &image, const QImage &reference) {
    const QSize small(48, 32);
    const QImage a = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            difference += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return difference / (small.width() * small.height()) < 12;
}

inline QString orientationFixture(int tag) {
    return QStringLiteral(FIXTURES_DIR "/exif-orientation/Landscape_%1.jpg").arg(tag);
}

} // namespace fixtures
