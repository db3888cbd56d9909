#pragma once

#include "writeformats.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <QtMath>

// Results read back by programs other than the libraries that wrote them: dwebp
// (package webp) for WebP, libheif's example decoder for AVIF, which Debian 13
// calls heif-dec and Debian 12 heif-convert, djxl (libjxl-tools) for JPEG XL.
namespace otherreaders {

inline QString avifDecoder() {
    const QString dec = QStandardPaths::findExecutable(QStringLiteral("heif-dec"));
    return dec.isEmpty() ? QStringLiteral("heif-convert") : dec;
}

// Why JPEG XL cannot be written and checked here: this build has no libjxl, or
// libjxl-tools (cjxl, djxl, jxlinfo) is not installed; empty when it can.
inline QString jxlMissing() {
    const QString unavailable = engine::formatUnavailable(engine::OutputFormat::Jxl);
    if (!unavailable.isEmpty())
        return unavailable;
    for (const char *tool : {"cjxl", "djxl", "jxlinfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (package libjxl-tools)").arg(tool);
    }
    return QString();
}

// The file decoded to PNG beside it and read, as RGB32 or as pixelFormat; null
// when the reader refuses it.
inline QImage decoded(const QString &path, engine::OutputFormat format,
                      QImage::Format pixelFormat = QImage::Format_RGB32) {
    const QString png = path + QStringLiteral(".png");
    QProcess reader;
    if (format == engine::OutputFormat::WebP)
        reader.start(QStringLiteral("dwebp"), {QStringLiteral("-quiet"), path, "-o", png});
    else if (format == engine::OutputFormat::Jxl)
        reader.start(QStringLiteral("djxl"), {path, png});
    else
        reader.start(avifDecoder(), {path, png});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return QImage();
    return QImage(png).convertToFormat(pixelFormat);
}

// PSNR over the three colour channels, in dB; 0 when the sizes differ.
inline double psnr(const QImage &a, const QImage &b) {
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int dr = qRed(p[col]) - qRed(q[col]), dg = qGreen(p[col]) - qGreen(q[col]),
                      db = qBlue(p[col]) - qBlue(q[col]);
            sum += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = sum / (3.0 * x.width() * x.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// What exiv2's command-line tool reads from a file: "-PEkv" for EXIF keys and
// values, "-PXkv" for XMP, "-pC" for the ICC profile. exiv2 that fails (missing,
// crashed, file unreadable) fails the test, so that an absent tag means absent.
inline QByteArray exiv2Says(const QString &option, const QString &path) {
    QProcess exiv2;
    exiv2.start(QStringLiteral("exiv2"), {option, path});
    const bool ran = exiv2.waitForFinished(60000) && exiv2.exitStatus() == QProcess::NormalExit &&
                     exiv2.exitCode() == 0;
    if (!ran)
        QTest::qFail(qPrintable(QStringLiteral("exiv2 %1 %2 failed (status %3): %4")
                                    .arg(option, path)
                                    .arg(exiv2.exitCode())
                                    .arg(QString::fromLocal8Bit(exiv2.readAllStandardError()))),
                     __FILE__, __LINE__);
    return exiv2.readAllStandardOutput();
}

// The quality that ImageMagick reads from a JPEG's quantization tables; 0, with
// the test failed, when identify fails.
inline int jpegQuality(const QString &path) {
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%Q"), path});
    const bool ran = identify.waitForFinished(60000) &&
                     identify.exitStatus() == QProcess::NormalExit && identify.exitCode() == 0;
    bool number = false;
    const int quality = identify.readAllStandardOutput().trimmed().toInt(&number);
    if (!ran || !number) {
        QTest::qFail(qPrintable("identify could not read " + path), __FILE__, __LINE__);
        return 0;
    }
    return quality;
}

} // namespace otherreaders
