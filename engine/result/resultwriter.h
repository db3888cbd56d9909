#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

namespace engine {

struct WriteResult {
    bool ok = false;
    QString reason; // plain words, empty when ok
};

// The image as JPEG bytes with the quality (1 to 100); empty when it cannot
// be encoded. Done in memory, so a result's metadata can be added to the
// bytes before they are written.
QByteArray encodeJpeg(const QImage &image, int quality);

// An encoder of any result format, like encodeJpeg, which its callers may be given instead.
using ImageEncoder = std::function<QByteArray(const QImage &image, int quality)>;

// Writes bytes beside path and renames them over it only when complete, so a
// failed write never leaves a truncated result or harms a file already there.
// A valid modified becomes the file's modification time.
WriteResult writeResultFile(const QString &path, const QByteArray &bytes,
                            const QDateTime &modified = QDateTime());

} // namespace engine
