/*
 * Each answer is forwarded to the object writeFormat() gives for the value, so no format's details
 * are kept here.
 */
#include "outputformat.h"

#include "writeformats.h"

namespace engine {

QString formatName(OutputFormat format) {
    return writeFormat(format).name();
}

QString formatSuffix(OutputFormat format) {
    return writeFormat(format).suffix();
}

QString formatUnavailable(OutputFormat format) {
    return writeFormat(format).unavailable();
}

} // namespace engine
