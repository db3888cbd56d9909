// The hand-off list the Explorer extension writes for the window: a file of its
// own in the temporary folder, read and then deleted, as "-f path" starts it.
#include "fuzzsetup.h"

#include "startlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path =
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("fuzz-handoff-%1.lst").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    startList({QStringLiteral("resizer"), QStringLiteral("-f"), path});
    // Read, the launcher's file is gone: one left behind would be a finding.
    if (QFile::exists(path))
        std::abort();
    return 0;
}
