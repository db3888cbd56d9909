#pragma once

#include <QString>

// "250k", "1.5M", "300KiB" or a number of bytes, the unit in any case: k, kB and
// M, MB are 1,000 and 1,000,000 bytes, the smaller reading of an upload form's
// limit; KiB and MiB are 1,024 and 1,048,576. 0 for anything else, or for no bytes.
qint64 parseByteSize(const QString &text);
