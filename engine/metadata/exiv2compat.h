#pragma once

// exiv2 0.28 renamed or retyped what 0.27 offers (Debian 12 has 0.27, Debian 13
// 0.28): one name for each here, chosen by exiv2's own version macro.

#include <exiv2/exiv2.hpp>

#include <cstddef>
#include <string>

namespace exiv2compat {

#if EXIV2_TEST_VERSION(0, 28, 0)

using ImagePtr = Exiv2::Image::UniquePtr;

inline const Exiv2::byte *bytesOf(const Exiv2::DataBuf &buf) {
    return buf.c_data();
}
inline std::size_t sizeOf(const Exiv2::DataBuf &buf) {
    return buf.size();
}
inline Exiv2::Error openFailed(const std::string &path) {
    return Exiv2::Error(Exiv2::ErrorCode::kerDataSourceOpenFailed, path);
}
inline void setIccProfile(Exiv2::Image &target, const Exiv2::DataBuf &profile) {
    target.setIccProfile(Exiv2::DataBuf(profile.c_data(), profile.size()), true);
}
inline const Exiv2::DataBuf &iccProfileOf(Exiv2::Image &image) {
    return image.iccProfile();
}
// BMFF (HEIF) support is always on when exiv2 was built with it.
inline void enableBmff() {}

#else

using ImagePtr = Exiv2::Image::AutoPtr;

inline const Exiv2::byte *bytesOf(const Exiv2::DataBuf &buf) {
    return buf.pData_;
}
inline std::size_t sizeOf(const Exiv2::DataBuf &buf) {
    return buf.size_ > 0 ? std::size_t(buf.size_) : 0;
}
inline Exiv2::Error openFailed(const std::string &path) {
    return Exiv2::Error(Exiv2::kerDataSourceOpenFailed, path);
}
inline void setIccProfile(Exiv2::Image &target, const Exiv2::DataBuf &profile) {
    Exiv2::DataBuf copy(profile.pData_, profile.size_);
    target.setIccProfile(copy, true);
}
inline const Exiv2::DataBuf &iccProfileOf(Exiv2::Image &image) {
    return *image.iccProfile();
}
inline void enableBmff() {
#ifdef EXV_ENABLE_BMFF
    Exiv2::enableBMFF(true);
#endif
}

#endif

} // namespace exiv2compat
