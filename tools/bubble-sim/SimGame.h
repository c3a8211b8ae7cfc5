#pragma once
// One level of the real game scene played headless: the same controller, board and sequences as
// the game, no window, silent audio, fixed frame time. Actions are injected as touches.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tools/bubble-sim/SimOptions.h"

namespace sim {

// One bubble of the board: [x, y, ID, subID, dataValue, effectID].
struct Cell {
  int x = 0, y = 0, id = 0, subID = -1, dataValue = -1, effectID = 0;
};

struct Snapshot {
  std::vector<Cell> grid;  // sorted by row, then column
  int score = 0;
  int kitsRescued = 0, kitsRequired = 0;
  int remaining = 0;
  const char* state = "playing";  // "playing", "won" or "lost"
  // The fill of each lantern (red, blue, green, yellow); -1 for one the level does not have.
  std::array<double, 4> lanterns{-1, -1, -1, -1};
  int effect = 0;  // power bits of the bubble the last action threw
  std::array<int, 7> boosters{};   // the count of each booster, in BOOSTER_NAMES order
  int coins = 0;
};

struct Outcome {
  const char* result = "stopped";  // "won", "lost" or "stopped"
  int score = 0;
  int stars = 0;
};

class SimGame {
 public:
  SimGame();
  ~SimGame();
  SimGame(const SimGame&) = delete;
  SimGame& operator=(const SimGame&) = delete;

  // Reads the level (a shipped number or a file) and opens the game scene until the first aim is
  // possible. False with a one-line reason when the level cannot be played.
  // coins and boosters (each booster's count) are stored before the scene starts; -1 leaves them
  // as a fresh installation has them.
  bool Open(int level, const std::string& path, std::uint64_t seed, std::string& error, int extraMoves = 0,
            int coins = -1, int boosters = -1);

  // Applies one action and waits until the board has settled (or the level ended).
  // False when the game did not come back to rest within its frame budget.
  bool Act(const Action& action);

  bool Playing() const;
  Snapshot Snap() const;
  // Lets a won level's closing sequence award its bonus and stars.
  Outcome Finish();
  // Plays the endless mode instead of a level (set before Open).
  void SetEndless(bool endless) { endless_ = endless; }

  // The aim angles a touch on the aiming area can give, in degrees.
  double MinAngle() const { return minAngle_; }
  double MaxAngle() const { return maxAngle_; }
  long frames() const { return frames_; }
  // Throws the game has counted (an angle that misses the aiming area throws nothing).
  int Throws() const;

 private:
  struct Scene;
  bool Step(int frames);
  bool WaitUntilReady();
  bool PressBooster(int item);
  bool FollowTutorial();
  engine::Vector3 AimPoint(double angle) const;
  std::unique_ptr<Scene> scene_;
  double minAngle_ = 10, maxAngle_ = 170;
  long frames_ = 0;
  bool stalled_ = false;
  bool endless_ = false;
  int thrownEffect_ = 0;
};

}  // namespace sim
