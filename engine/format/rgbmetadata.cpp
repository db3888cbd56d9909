#include "rgbmetadata.h"

#include "iccprofile.h"
#include "translation.h"

namespace engine {

ResultMetadata rgbMetadata(const ResultMetadata &metadata, const QString &format) {
    ResultMetadata blocks = metadata;
    if (!blocks.iptc.isEmpty()) {
        blocks.iptc.clear();
        blocks.leftOut << tr("the IPTC (%1 has no place for it)").arg(format);
    }
    // Grey pixels become RGB ones, which a grey profile cannot describe.
    if (!blocks.icc.isEmpty() && iccSpace(blocks.icc) != "RGB ") {
        blocks.icc.clear();
        blocks.leftOut << tr("the grey colour profile (%1 results are in colour)").arg(format);
    }
    return blocks;
}

} // namespace engine
