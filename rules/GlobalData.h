#pragma once
// Process-wide state: the loaded levels, the current level number and the game mode.
#include <map>

#include "rules/MapData.h"

class GlobalData {
 public:
  enum GameMode { PUZZLE_MODE = 0, ENDLESS_MODE = 1 };
  static constexpr int LEVEL_COUNT = 300;

  static inline std::map<int, MapData> PreloadedMapData;
  static inline bool DataLoaded = false;
  static inline int Level = 50;
  static inline GameMode gameMode = PUZZLE_MODE;

  // Once per process: reads levels 1-300. Later calls do nothing.
  static void LoadLevelData();
  static int GetCurrentLevel() { return Level; }
  static void SetCurrentLevel(int lvl) { Level = lvl; }

  // The loaded level, or null when it was never loaded.
  static MapData* FindMapData(int level);
  // Only playable levels may be started; a broken level file shows as unavailable.
  static bool IsLevelPlayable(int level);

  // Back to the state of a fresh process (tests, benchmarks).
  static void Reset();
};
