#pragma once

#include <QString>

namespace engine {

// The file format results are written in. The window writes JPEG only.
enum class OutputFormat { Jpeg, WebP, Avif, Jxl };

} // namespace engine
