#include "listfile.h"

#include <QIODevice>

namespace engine {

QStringList readPathList(QIODevice *device) {
    QList<QByteArray> lines = device->readAll().split('\n');
    // The line feed that ends the last line starts no line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    QStringList paths;
    for (const QByteArray &line : lines)
        paths.append(QString::fromLocal8Bit(line).trimmed());
    return paths;
}

} // namespace engine
