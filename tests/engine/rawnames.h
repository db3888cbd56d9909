#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// Files made by their names' bytes, which need not decode: Qt neither lists nor
// removes such a file, so the test removes it itself.
namespace fixtures {

// Writes content at path, making its folder (one level) when inFolder.
inline bool writeRaw(const QByteArray &path, const QByteArray &content, bool inFolder) {
#ifndef Q_OS_WIN
    if (inFolder && ::mkdir(path.left(path.lastIndexOf('/')).constData(), 0700) != 0)
        return false;
#endif
    std::FILE *file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool written =
        std::fwrite(content.constData(), 1, size_t(content.size()), file) == size_t(content.size());
    return std::fclose(file) == 0 && written;
}

inline void removeRaw(const QByteArray &path, bool inFolder) {
    std::remove(path.constData());
#ifndef Q_OS_WIN
    if (inFolder)
        ::rmdir(path.left(path.lastIndexOf('/')).constData());
#endif
}

// The columns and rows of files a folder walk cannot read, which it must name as
// if they were given: a name and a folder that are not UTF-8, a .jpg that is no photo.
inline void unreadableRows(const QByteArray &photo) {
    QTest::addColumn<QByteArray>("name"); // under the row's folder, as the system has it
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    const QString notUtf8 = QStringLiteral("not valid UTF-8");
    QTest::newRow("name not UTF-8")
        << QByteArray("caf\xe9.jpg") << photo << QStringLiteral("caf\uFFFD.jpg") << notUtf8;
    QTest::newRow("folder not UTF-8")
        << QByteArray("d\xe9/in.jpg") << photo << QStringLiteral("d\uFFFD/in.jpg") << notUtf8;
    QTest::newRow("a .jpg that is no photo")
        << QByteArray("no-photo.jpg") << QByteArray("text") << QStringLiteral("no-photo.jpg")
        << QStringLiteral("not a readable JPEG");
}

} // namespace fixtures
