#pragma once
// The command line of bubble-sim: one level played (a replay or a bot) or the verification of a
// range of levels. Parsing never exits; a bad command line comes back as one error line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One action of a replay: an aim angle in degrees (0 right, 90 up), a tap on the swap area, or a
// tap on a lantern (1 red, 2 blue, 3 green, 4 yellow) or a press on a booster's button (booster:NAME).
struct Action {
  bool swap = false;
  double angle = 90;
  int lantern = 0;
  int booster = -1;  // Configurations::BoosterItem 0-6, or -1
};

// The booster names of the booster:NAME action and of the "boosters" counts, in booster order.
inline constexpr const char* BOOSTER_NAMES[7] = {"rainbow",     "superaim",  "superswap", "dragonegg",
                                                 "antizaviruz", "antideath", "antidrain"};

enum class Bot { None, Greedy, Random };

// Actions an endless run may take before it is stopped; the game-time limit below comes first.
inline constexpr int ENDLESS_MAX_SHOTS = 100000;
// Game time after which an endless run that has not ended is stopped: twenty minutes.
inline constexpr long ENDLESS_MAX_FRAMES = 60L * 60 * 20;

struct SimOptions {
  bool verify = false;
  // The endless mode instead of a level; it runs until the grid's danger line ends it.
  bool endless = false;

  // One level.
  int level = 0;          // a shipped level number, or 0 when levelPath is given
  std::string levelPath;  // a level file of any name
  std::uint64_t seed = 1;
  std::vector<Action> shots;
  Bot bot = Bot::None;
  int maxShots = 200;  // actions before the run is stopped
  // Degrees of spread around the greedy bot's chosen angle (0: it aims perfectly), to stand in for
  // a player's unsteady hand.
  double aimNoise = 0;
  // Bubbles added to the level's move count before play: a what-if for calibration (how many
  // throws a run that ran out would have needed). The level file is not changed.
  int extraMoves = 0;
  // The balance and the count of each booster at the start (-1: what a fresh installation has).
  int coins = -1;
  int boosters = -1;

  // Verification.
  int firstLevel = 1, lastLevel = 300;
  int runs = 5;
  int jobs = 2;
  std::string reportPath;
};

struct ParseResult {
  std::optional<SimOptions> options;
  std::string error;  // one line, set when options is empty
  bool help = false;
};

ParseResult ParseArgs(const std::vector<std::string>& args);

// The usage text printed for --help.
const char* Usage();

// Formats an angle the way replays print it: shortest decimal that reads back the same value.
std::string FormatAngle(double angle);

}  // namespace sim
