#pragma once

namespace engine {

// Where the photo was taken: Location::Strip leaves out every GPS tag of EXIF and
// XMP, and the place names of XMP and IPTC.
enum class Location { Keep, Strip };

} // namespace engine
