#pragma once
// Where the game font's file is: found with fontconfig on the desktop, shipped with the data in
// the browser build (which has no fontconfig and no system fonts).
#include <string>

namespace engine::platform {

// The DejaVu Sans file (bold or regular); empty when none is found.
std::string FindFontFile(bool bold);

}  // namespace engine::platform
