#pragma once

#include <QString>

namespace engine {

// The file format results are written in. The window writes JPEG only.
enum class OutputFormat { Jpeg, WebP, Avif, Jxl };

// The format's name as users know it: "JPEG", "WebP", "AVIF".
QString formatName(OutputFormat format);

// The extension its results get, without the dot: "jpg", "webp", "avif".
QString formatSuffix(OutputFormat format);

// Why this build or machine cannot write the format (no libwebp in the build, no
// AV1 encoder in libheif); empty when it can.
QString formatUnavailable(OutputFormat format);

} // namespace engine
