#pragma once
// The bubble identifiers and the groupings the rules test. Plain ints, as the level files store them.
#include <array>
#include <cstdint>

namespace BubbleIds {

inline constexpr int BLUE = 0, RED = 1, YELLOW = 2, GREEN = 3, PURPLE = 69, PINK = 70;
inline constexpr int PURPLE_DISPLAY = 4;  // shows purple but never matches
inline constexpr int FIRE = 5, WATER = 6, VINE = 7, SUN = 8;
inline constexpr int RAINBOW = 9, METAL = 10, SPIKE = 11, FROZEN = 12, DEATH = 13, DRAGON_EGG = 15;
inline constexpr int QUESTION = 26, CLOUD = 63, LANTERN_DRAIN = 64, EMPTIED = 999;
inline constexpr int KIT_DISPLAY = 100, DRAGON_EFFECT = 156, SCORE_TEXT = 157, ZAVIRUZ_DISPLAY = 200,
                     PLUS_DISPLAY = 300;

// Overlay kinds carried in subID.
inline constexpr int SUB_ZAVIRUZ = 14, SUB_PLUS = 15, SUB_KIT = 51, SUB_LANTERN_FILL = 62;

// Random identifiers in list order: position i selects entry i of the level's random-colour list.
inline constexpr std::array<int, 13> RANDOM_RANGE{27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

constexpr bool IsNormalID(int id) { return (id >= 0 && id <= 3) || id == PURPLE || id == PINK; }
constexpr bool IsChainID(int id) { return (id >= 16 && id <= 18) || (id >= 35 && id <= 40); }
constexpr bool IsLockID(int id) { return (id >= 19 && id <= 21) || (id >= 44 && id <= 49); }
constexpr bool IsBumperID(int id) {
  switch (id) {
    case 22: case 23: case 29: case 30: case 33: case 34: case 41: case 42: case 43: return true;
    default: return false;
  }
}
constexpr bool IsSmokeID(int id) { return id == 72 || id == 73 || id == 76 || id == 77; }
constexpr bool IsCannonID(int id) { return id >= 78 && id <= 83; }
constexpr bool IsPowerID(int id) { return id >= FIRE && id <= SUN; }
constexpr bool IsGiftID(int id) { return id >= 65 && id <= 68; }

// Orientation class of a lock or chain: 1 for the 0° variant, 3 for -60°, 2 for +60°; 0 otherwise.
constexpr int LockOrientation(int id) {
  switch (id) {
    case 16: case 19: case 35: case 38: case 44: case 47: return 1;
    case 17: case 20: case 36: case 39: case 45: case 48: return 3;
    case 18: case 21: case 37: case 40: case 46: case 49: return 2;
    default: return 0;
  }
}

// Position of id in RANDOM_RANGE, or -1.
constexpr int RandomIndex(int id) {
  for (int i = 0; i < static_cast<int>(RANDOM_RANGE.size()); ++i)
    if (RANDOM_RANGE[i] == id) return i;
  return -1;
}

// The forced queue bubbles a level file may name as they are.
constexpr bool IsForcedBubbleAllowed(int id) { return (id >= 0 && id <= 4) || id == PURPLE || id == PINK; }

}  // namespace BubbleIds
