#pragma once

#include <QByteArray>
#include <QString>

namespace engine {

// MD5 of a file's bytes, already in memory, as 32 upper-case hex digits (as a
// result's name takes it); empty for no bytes.
QString bytesHash(const QByteArray &bytes);

} // namespace engine
