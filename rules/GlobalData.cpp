/*
 * Fills the level registry once and answers lookups from it; Reset clears the registry and its
 * flag together, so the next LoadLevelData reads again.
 */
#include "rules/GlobalData.h"

void GlobalData::LoadLevelData() {
  if (DataLoaded) return;
  // Indexing creates the entry, so a level that fails to load is still found, marked unplayable.
  for (int n = 1; n <= LEVEL_COUNT; ++n) PreloadedMapData[n].LoadData(n);
  DataLoaded = true;
}

MapData* GlobalData::FindMapData(int level) {
  auto it = PreloadedMapData.find(level);
  return it == PreloadedMapData.end() ? nullptr : &it->second;
}

bool GlobalData::IsLevelPlayable(int level) {
  const MapData* map = FindMapData(level);
  return map && map->isPlayable;
}

bool GlobalData::AnyLevelPlayable() {
  for (const auto& [level, map] : PreloadedMapData)
    if (map.isPlayable) return true;
  return false;
}

void GlobalData::Reset() {
  PreloadedMapData.clear();
  DataLoaded = false;
  Level = 50;
  gameMode = PUZZLE_MODE;
  lstTutorial.clear();
}
