#pragma once
#include <string>

#include "LevelDesigner.h"

namespace levelgen {

// The text of level n's file, exactly as written to data/levels/json.
std::string GenerateLevelText(int level);

// One line describing level n: shape, rows, colours, kits, moves, lanterns and kinds.
std::string DescribeLevel(int level);

}  // namespace levelgen
