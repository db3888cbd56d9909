/*
 * Reads two ICC header fields, once 128 bytes are there.
 */
#include "iccprofile.h"

#include <QtEndian>

namespace engine {

namespace {

constexpr int headerSize = 128;

} // namespace

QByteArray iccSpace(const QByteArray &icc) {
    return icc.size() < headerSize ? QByteArray() : icc.mid(16, 4);
}

bool iccComplete(const QByteArray &icc) {
    // Bytes 0 to 3 give the size; extra trailing bytes fail too.
    return icc.size() >= headerSize &&
           qFromBigEndian<quint32>(icc.constData()) == quint32(icc.size());
}

} // namespace engine
