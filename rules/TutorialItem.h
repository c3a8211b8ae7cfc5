#pragma once
// One entry of the tutorial list and its pointing arrows, as the list file gives them.
#include <string>
#include <vector>

namespace TutorialAppear {
inline constexpr int afterReadyGo = 0, afterFirstThrow = 1, levelIsSelected = 2, laternFill = 3, onWinEvent = 4,
                     onLoseEvent = 5, laternIsFull = 6, firstCoinAward = 7, coinStoreOpen = 8;
}

namespace DismissMethod {
inline constexpr int afterFiveSecond = 0, afterClick = 1, eitherFiveSecondOrClick = 2, swapClick = 11,
                     laternToFill = 12, buySomething = 13;
}

namespace Direction {
inline constexpr int up = 0, down = 1, left = 2, right = 3;
// The arrow's turn about the view axis, in degrees.
inline float Angle(int direction) {
  switch (direction) {
    case down: return 180;
    case left: return 90;
    case right: return 270;
    default: return 0;
  }
}
}  // namespace Direction

struct TutorialArrowItem {
  std::string hudAnchor;             // kept, not used
  std::string hudSUIButtonOverride;  // kept, not used
  int direction = Direction::up;
  float xloc = 0, yloc = 0;  // world position the arrow points at
};

struct TutorialItem {
  int tutorialAppear = TutorialAppear::afterReadyGo;
  int dismissMethod = DismissMethod::afterClick;
  int world = 0;
  int level = 0;  // within the world, 1-10
  float xloc = 0, yloc = 0;  // world position of the text bubble
  bool showOnce = false;
  bool disableGameInput = false;
  bool fillSnake = false;     // green lantern
  bool fillHorz = false;      // blue lantern
  bool fillBomb = false;      // red lantern
  bool fillFirework = false;  // yellow lantern
  std::string text;           // key of the tutorial text
  std::string useArtPrefab;   // picture name; empty for a text-bubble tutorial
  std::vector<TutorialArrowItem> tutorialArrows;
  std::string sui;  // booster this tutorial introduces, or empty

  // Level L is world ceil(L / 10), level L - 10 (world - 1) within it.
  static int WorldOf(int gameLevel) { return (gameLevel + 9) / 10; }
  static int LevelInWorld(int gameLevel) { return gameLevel - 10 * (WorldOf(gameLevel) - 1); }
  bool IsFor(int gameLevel, int appear) const {
    return world == WorldOf(gameLevel) && level == LevelInWorld(gameLevel) && tutorialAppear == appear;
  }
};
