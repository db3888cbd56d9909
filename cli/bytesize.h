#pragma once

#include <QString>

// "250k", "1.5M" or a number of bytes: k is 1,000 bytes and M 1,000,000, the
// smaller reading of an upload form's limit. 0 for anything else, or for no bytes.
qint64 parseByteSize(const QString &text);
