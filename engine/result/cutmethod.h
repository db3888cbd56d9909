#pragma once

namespace engine {

// Where a photo that does not fit the box is cut. Only the front ends name
// them: the window's combo box and resizer-cli's --cut values.
enum class CutMethod { Without, Begin, Middle, End, Random };

} // namespace engine
