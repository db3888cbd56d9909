#include "listfile.h"

#include <QIODevice>

namespace engine {

QStringList readPathList(QIODevice *device) {
    QByteArray bytes = device->readAll();
    // A writer whose code page cannot spell a name writes the list as UTF-8
    // behind a byte-order mark.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    if (utf8)
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    // The line feed that ends the last line starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    QStringList paths;
    for (const QByteArray &line : lines)
        paths.append((utf8 ? QString::fromUtf8(line) : QString::fromLocal8Bit(line)).trimmed());
    return paths;
}

} // namespace engine
