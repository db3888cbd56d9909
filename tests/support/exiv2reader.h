#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// What exiv2's command-line tool reads from a file ("-PEkv" EXIF, "-PXkv" XMP),
// with its exit status: false when it failed or found no metadata of that kind.
namespace exiv2reader {

inline bool read(const QString &option, const QString &path, QByteArray *said) {
    QProcess exiv2;
    exiv2.start(QStringLiteral("exiv2"), {option, path});
    if (!exiv2.waitForFinished(60000) || exiv2.exitStatus() != QProcess::NormalExit)
        return false;
    *said = exiv2.readAllStandardOutput();
    return exiv2.exitCode() == 0;
}

} // namespace exiv2reader
