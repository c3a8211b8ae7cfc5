#pragma once
#include <array>

// Bubble identifiers as the game reads them from level files.
namespace levelgen::ids {

constexpr int BLUE = 0, RED = 1, YELLOW = 2, GREEN = 3, PURPLE = 69, PINK = 70;
constexpr int FIRE = 5, WATER = 6, VINE = 7, SUN = 8;
constexpr int METAL = 10, SPIKE = 11, FROZEN = 12, DEATH = 13;
constexpr int QUESTION = 26, CLOUD = 63, LANTERN_DRAIN = 64;
constexpr int GIFT_FIRST = 65;    // 65..68, one gift database section each
constexpr int CANNON_FIRST = 78;  // 78..83, one cannon entry each

// Overlay kinds (the level file's "@normalBubbleSubType").
constexpr int SUB_NONE = 0, SUB_ZAVIRUZ = 14, SUB_PLUS = 15, SUB_KIT = 51, SUB_LANTERN_FILL = 62;

// Random identifiers in the order that selects their random-colour list.
constexpr std::array<int, 13> RANDOM_IDS = {27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};

// Bumpers: three designs, each at 0, -60 and +60 degrees.
constexpr std::array<std::array<int, 3>, 3> BUMPERS = {{{22, 29, 30}, {23, 33, 34}, {41, 42, 43}}};
// Smoke: 72 and 76 start with their cloud shown, 76 and 77 with a small cloud.
constexpr std::array<int, 4> SMOKES = {72, 73, 76, 77};

// Locks and chains per design; index by orientation 0 = 0 deg, 1 = -60 deg, 2 = +60 deg.
constexpr std::array<std::array<int, 3>, 3> LOCKS = {{{19, 20, 21}, {44, 45, 46}, {47, 48, 49}}};
constexpr std::array<int, 3> CHAIN_MIDDLE = {16, 17, 18};
// End links: for each orientation the link that ends the line on the "first" side
// (left, upper left, upper right) and on the "second" side (right, lower right, lower left).
constexpr std::array<int, 3> CHAIN_END_FIRST = {35, 36, 40};
constexpr std::array<int, 3> CHAIN_END_SECOND = {38, 39, 37};

inline bool IsColour(int id) { return (id >= 0 && id <= 3) || id == PURPLE || id == PINK; }
inline bool IsRandomId(int id) {
    for (int r : RANDOM_IDS)
        if (r == id) return true;
    return false;
}

}  // namespace levelgen::ids
