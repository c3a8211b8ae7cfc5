#pragma once
// The ordinary colours a level uses: those of its starting grid (lock and chain inner colours
// included) and those its random bubbles may take. Question bubbles draw only from these.
#include <vector>

class MapData;

namespace LevelColours {

// Sorted, each colour once; empty for a level without ordinary colours.
std::vector<int> Of(const MapData& map);
// A colour the current level uses, drawn uniformly; without a loaded level the catalogue's rule
// (blue, red, yellow, green; from level 211 also purple and pink).
int RandomOfCurrentLevel();

}  // namespace LevelColours
