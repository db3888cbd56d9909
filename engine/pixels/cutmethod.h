#pragma once

namespace engine {

// Where a photo that does not fit the box is cut. Only the front ends name
// them: the window's combo box (the first five) and resizer-cli's --cut
// values. Smart is planned as Middle, then moved by what the photo shows.
enum class CutMethod { Without, Begin, Middle, End, Random, Smart };

} // namespace engine
