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
inline constexpr int SUB_NONE = 0, SUB_ZAVIRUZ = 14, SUB_PLUS = 15, SUB_KIT = 51, SUB_LANTERN_FILL = 62;

// Orientations of locks, chains and bumpers, the second index of the tables below.
inline constexpr int DEG_0 = 0, DEG_MINUS_60 = 1, DEG_PLUS_60 = 2;

// Bumpers: three designs, each at 0, -60 and +60 degrees.
inline constexpr std::array<std::array<int, 3>, 3> BUMPERS{{{22, 29, 30}, {23, 33, 34}, {41, 42, 43}}};
// Locks: three designs, each at 0, -60 and +60 degrees.
inline constexpr std::array<std::array<int, 3>, 3> LOCKS{{{19, 20, 21}, {44, 45, 46}, {47, 48, 49}}};
// Chains by orientation: the middle link, the end link on the "first" side (left, upper left,
// upper right) and the end link on the "second" side (right, lower right, lower left).
inline constexpr std::array<int, 3> CHAIN_MIDDLE{16, 17, 18};
inline constexpr std::array<int, 3> CHAIN_END_FIRST{35, 36, 40};
inline constexpr std::array<int, 3> CHAIN_END_SECOND{38, 39, 37};

// Smoke: the cloud shown or hidden at the start, full size or small.
inline constexpr int SMOKE_SHOWN = 72, SMOKE_HIDDEN = 73, SMALL_SMOKE_SHOWN = 76, SMALL_SMOKE_HIDDEN = 77;
inline constexpr std::array<int, 4> SMOKES{SMOKE_SHOWN, SMOKE_HIDDEN, SMALL_SMOKE_SHOWN, SMALL_SMOKE_HIDDEN};

// Gifts (one gift database section each) and cannons (one cannon entry each).
inline constexpr int GIFT_FIRST = 65, GIFT_LAST = 68;
inline constexpr int CANNON_FIRST = 78, CANNON_LAST = 83;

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
constexpr bool IsSmokeID(int id) {
  return id == SMOKE_SHOWN || id == SMOKE_HIDDEN || id == SMALL_SMOKE_SHOWN || id == SMALL_SMOKE_HIDDEN;
}
constexpr bool IsSmallSmoke(int id) { return id == SMALL_SMOKE_SHOWN || id == SMALL_SMOKE_HIDDEN; }
constexpr bool IsSmokeShownAtStart(int id) { return id == SMOKE_SHOWN || id == SMALL_SMOKE_SHOWN; }
constexpr bool IsCannonID(int id) { return id >= CANNON_FIRST && id <= CANNON_LAST; }
constexpr bool IsPowerID(int id) { return id >= FIRE && id <= SUN; }
constexpr bool IsGiftID(int id) { return id >= GIFT_FIRST && id <= GIFT_LAST; }

// The orientation index (DEG_0, DEG_MINUS_60, DEG_PLUS_60) of a bumper, or -1.
constexpr int BumperOrientation(int id) {
  for (const auto& design : BUMPERS)
    for (int o = 0; o < 3; ++o)
      if (design[o] == id) return o;
  return -1;
}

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

// Identifiers a level file may hold: the catalogue's, without the display-only ones.
constexpr bool IsLevelFileID(int id) {
  switch (id) {
    case FIRE: case WATER: case VINE: case SUN: case METAL: case SPIKE: case FROZEN: case DEATH: case QUESTION:
    case CLOUD: case LANTERN_DRAIN:
      return true;
    default:
      return IsNormalID(id) || RandomIndex(id) >= 0 || IsLockID(id) || IsChainID(id) || IsBumperID(id) ||
             IsSmokeID(id) || IsCannonID(id) || IsGiftID(id);
  }
}

// The forced queue bubbles a level file may name as they are.
constexpr bool IsForcedBubbleAllowed(int id) { return (id >= 0 && id <= 4) || id == PURPLE || id == PINK; }

// The quick tests above must agree with the tables.
namespace check {
constexpr bool TablesAgree() {
  for (int o = 0; o < 3; ++o) {
    for (int d = 0; d < 3; ++d) {
      if (!IsBumperID(BUMPERS[d][o]) || !IsLockID(LOCKS[d][o])) return false;
      if (LockOrientation(LOCKS[d][o]) != LockOrientation(CHAIN_MIDDLE[o])) return false;
    }
    int chainIds[] = {CHAIN_MIDDLE[o], CHAIN_END_FIRST[o], CHAIN_END_SECOND[o]};
    for (int id : chainIds)
      if (!IsChainID(id) || LockOrientation(id) != LockOrientation(CHAIN_MIDDLE[o])) return false;
  }
  int bumpers = 0, locks = 0, chains = 0, smokes = 0;
  for (int id = 0; id < 1000; ++id) {
    bumpers += IsBumperID(id);
    locks += IsLockID(id);
    chains += IsChainID(id);
    smokes += IsSmokeID(id);
  }
  return bumpers == 9 && locks == 9 && chains == 9 && smokes == 4 && LockOrientation(CHAIN_MIDDLE[DEG_0]) == 1 &&
         LockOrientation(CHAIN_MIDDLE[DEG_MINUS_60]) == 3 && LockOrientation(CHAIN_MIDDLE[DEG_PLUS_60]) == 2;
}
static_assert(TablesAgree(), "BubbleIds: the tests and the tables disagree");
}  // namespace check

}  // namespace BubbleIds
