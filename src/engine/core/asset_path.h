#pragma once

#include <string_view>

namespace curbside {

// True for a relative path that stays inside the folder it is read from: not empty, not absolute, no ".." step,
// no control character (a NUL would cut the name short on its way to the system). Every name that data or a
// scenario gives for a file (a scene, an include, a template, a route) passes this before it reaches the disk.
bool staysInsideFolder(std::string_view relative);

}  // namespace curbside
