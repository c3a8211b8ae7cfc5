/*
 * Gathers the ordinary colours that a level's bubble records name, directly or through its
 * random-colour lists, and draws one of them for the current level.
 */
#include "rules/LevelColours.h"

#include <algorithm>

#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"
#include "engine/Random.h"

namespace LevelColours {
namespace {

void AddColour(std::vector<int>& colours, int id) {
  if (BubbleIds::IsNormalID(id) && std::find(colours.begin(), colours.end(), id) == colours.end())
    colours.push_back(id);
}

void AddRandomList(std::vector<int>& colours, const MapData& map, int id) {
  int i = BubbleIds::RandomIndex(id);
  // The list may be shorter than RANDOM_RANGE; an identifier without an entry adds nothing.
  if (i < 0 || static_cast<size_t>(i) >= map.randomlist.size()) return;
  for (int c : map.randomlist[static_cast<size_t>(i)]) AddColour(colours, c);
}

}  // namespace

std::vector<int> Of(const MapData& map) {
  std::vector<int> colours;
  for (const auto& rec : map.bubbleData) {
    for (int id : {rec[MapData::TYPE_ID], rec[MapData::DATA_VALUE]}) {
      AddColour(colours, id);
      AddRandomList(colours, map, id);
    }
  }
  // Sorting makes the result independent of the order of the bubbles in the file.
  std::sort(colours.begin(), colours.end());
  return colours;
}

int RandomOfCurrentLevel() {
  int level = GlobalData::GetCurrentLevel();
  const MapData* map = GlobalData::FindMapData(level);
  std::vector<int> colours = map ? Of(*map) : std::vector<int>{};
  if (colours.empty()) {
    // Purple and pink must stay last: levels below 211 draw from the first four entries.
    static constexpr int kSix[] = {BubbleIds::BLUE, BubbleIds::RED, BubbleIds::YELLOW,
                                   BubbleIds::GREEN, BubbleIds::PURPLE, BubbleIds::PINK};
    return kSix[engine::Random::Range(0, level < 211 ? 4 : 6)];
  }
  return colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
}

}  // namespace LevelColours
