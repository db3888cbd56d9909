#include "gainmapxmp.h"

#include <string>

namespace engine {

namespace {

const std::string hdrgmNs = "http://ns.adobe.com/hdr-gain-map/1.0/";
const std::string containerNs = "http://ns.google.com/photos/1.0/container/";
const std::string appleNs = "http://ns.apple.com/HDRGainMap/1.0/";

// The namespace of a parsed property's prefix; a packet's own prefixes are
// registered as it is read.
std::string nsOf(const Exiv2::Xmpdatum &datum) {
    try {
        return Exiv2::XmpProperties::ns(datum.groupName());
    } catch (const std::exception &) {
        return std::string();
    }
}

bool endsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A container item's Semantic property that names the gain map.
bool isGainMapItem(const Exiv2::Xmpdatum &datum) {
    return nsOf(datum) == containerNs && endsWith(datum.key(), ":Semantic") &&
           datum.toString() == "GainMap";
}

// The item's length beside its Semantic; false when exiv2 cannot write it there
// (its prefix is not the one exiv2 registered for the namespace).
bool setLength(Exiv2::XmpData &xmp, qint64 length) {
    std::string lengthKey;
    for (const Exiv2::Xmpdatum &datum : xmp) {
        if (isGainMapItem(datum))
            lengthKey = datum.key().substr(0, datum.key().size() - 8) + "Length";
    }
    try {
        if (!lengthKey.empty())
            xmp[lengthKey] = std::to_string(length);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

bool xmpClaimsGainMap(const Exiv2::XmpData &xmp) {
    for (const Exiv2::Xmpdatum &datum : xmp) {
        if (nsOf(datum) == hdrgmNs || nsOf(datum) == appleNs || isGainMapItem(datum))
            return true;
    }
    return false;
}

// A length that cannot be written leaves no claim at all: the MPF index alone
// then lists the gain map, and no reader is told a wrong length.
void adjustGainMapXmp(Exiv2::XmpData &xmp, qint64 length) {
    if (length > 0 && setLength(xmp, length))
        return;
    for (auto pos = xmp.begin(); pos != xmp.end();) {
        const std::string ns = nsOf(*pos);
        if (ns == hdrgmNs || ns == containerNs || ns == appleNs)
            pos = xmp.erase(pos);
        else
            ++pos;
    }
}

} // namespace engine
