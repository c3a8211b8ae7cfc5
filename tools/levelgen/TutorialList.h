#pragma once
#include <string>

namespace levelgen {

// The tutorial list file: one entry per tutorial text that has words, at the level its key
// names, plus the silent entries that fill a lantern before its lesson.
std::string WriteTutorialList();

}  // namespace levelgen
