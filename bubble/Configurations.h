#pragma once
// Game-wide enumerations as plain ints with fixed values: the states of the level controller and of
// the home screen's store, and the items the coin store sells.
namespace Configurations {

namespace State {
inline constexpr int NOTHING = 0, DELAY = 1, SHOPPING = 2, GETFREECOIN = 3, FULLSCREEN = 4, MOREAPP = 5,
                     WARNING = 6, SETTING = 7, BUYCOINS = 8;
inline constexpr int USINGBOOSTER = 100, USINGLANTERN = 101, PLAYING = 102, WIN = 103, LOSE = 104;
}  // namespace State

namespace BoosterItem {
inline constexpr int RAINBOW = 0, SUPERAIM = 1, SUPERSWAP = 2, DRAGONEGG = 3, ANTI_ZAVIRUZ = 4, ANTI_DEATH = 5,
                     ANTI_LATERNDRAIN = 6, _10EXTRA = 7, LANDTERNFILL_BLUE = 8, LANDTERNFILL_RED = 9,
                     LANDTERNFILL_YELLOW = 10, LANDTERNFILL_GREEN = 11;
inline constexpr int COUNT = 12;
// The seven boosters come first; their count keys are KEYITEM[0..6].
inline constexpr int BOOSTER_COUNT = 7;
}  // namespace BoosterItem

}  // namespace Configurations
