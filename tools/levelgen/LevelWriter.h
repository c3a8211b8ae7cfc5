#pragma once
#include <string>

#include "LevelData.h"

namespace levelgen {

// The level file text: one "Level" object of string values and its "Bubble" array.
std::string WriteLevel(const LevelData& level);

// "levels/json/Level_W_S.json" relative to the data folder.
std::string LevelFileName(int level);

}  // namespace levelgen
