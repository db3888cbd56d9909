/*
 * Joins the suffixes of all read formats, in the order readFormats() gives.
 */
#include "sourceformat.h"

#include "readformats.h"

namespace engine {

QStringList sourceSuffixes() {
    QStringList suffixes;
    for (const ReadFormat *format : readFormats())
        suffixes << format->suffixes();
    return suffixes;
}

} // namespace engine
