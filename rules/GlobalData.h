#pragma once
// Process-wide state: the loaded levels, the tutorial list, the current level number and the mode.
#include <map>
#include <string_view>
#include <vector>

#include "rules/MapData.h"
#include "rules/TutorialItem.h"

namespace simdjson::dom {
class element;
}

class GlobalData {
 public:
  enum GameMode { PUZZLE_MODE = 0, ENDLESS_MODE = 1 };
  static constexpr int LEVEL_COUNT = 300;

  static inline std::map<int, MapData> PreloadedMapData;
  static inline bool DataLoaded = false;
  static inline int Level = 50;
  static inline GameMode gameMode = PUZZLE_MODE;
  static inline std::vector<TutorialItem> lstTutorial;

  // Once per process: reads levels 1-300. Later calls do nothing.
  static void LoadLevelData();
  static int GetCurrentLevel() { return Level; }
  static void SetCurrentLevel(int lvl) { Level = lvl; }

  // Once per process (while the list is empty): reads the tutorial list "TutorialList". A broken
  // file logs one error and leaves the list empty; a broken entry logs one error and is left out.
  static void LoadTutorial();
  // The same from a text already in memory; false when the file as a whole is refused.
  static bool LoadTutorialFromText(std::string_view text, std::string_view fileName);
  // One arrow object; error names the first key that is missing or does not convert.
  static TutorialArrowItem ParseTutorialArrow(const simdjson::dom::element& tutArrowItem, std::string& error);

  // The loaded level, or null when it was never loaded.
  static MapData* FindMapData(int level);
  // Only playable levels may be started; a broken level file shows as unavailable.
  static bool IsLevelPlayable(int level);
  // Whether any level of the registry can be played (false before the levels are loaded).
  static bool AnyLevelPlayable();

  // Back to the state of a fresh process (tests, benchmarks).
  static void Reset();
};
