// Preloaded into resizer-cli by its format tests: libheif then reports no AV1
// encoder, as on a machine without one (Debian 13 without libheif-plugin-aomenc,
// the Windows build's libheif).
#include <libheif/heif.h>

extern "C" int heif_have_encoder_for_format(enum heif_compression_format) {
    return 0;
}
