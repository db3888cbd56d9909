/*
 * Hashes bytes already in memory to upper-case hex text, with no hash for empty input.
 */
#include "byteshash.h"

#include <QCryptographicHash>

namespace engine {

QString bytesHash(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return QString();
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

} // namespace engine
