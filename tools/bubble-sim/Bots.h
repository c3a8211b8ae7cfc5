#pragma once
// The players that choose their own actions: random angles, or the greedy choice of the angle
// (and the swap) whose predicted landing pops, drops and rescues most.
#include <cstdint>

#include "tools/bubble-sim/SimOptions.h"

namespace sim {

class SimGame;

// Uniform angles in the aimable range from a generator of its own, so the game's random
// stream is the same as in a replay of the printed angles.
class RandomBot {
 public:
  explicit RandomBot(std::uint64_t seed) : state_(seed) {}
  Action Next(const SimGame& game);

 private:
  std::uint64_t state_;
};

// Where a throw at one angle is predicted to land and what that does.
struct Prediction {
  bool lands = false;      // false when the throw is lost (off the board after a bumper) or meets nothing
  int x = 0, y = 0;        // grid cell
  bool viaBumper = false;
  int popped = 0, dropped = 0, kits = 0;
  int sameNeighbours = 0;  // bubbles of the thrown colour touching the cell
  bool touchesDeath = false;
  double Value() const;
};

struct Landing {
  bool lands = false;
  int x = 0, y = 0;
  bool viaBumper = false;  // a bumper turned the flight on its way
};

// Where a bubble thrown at the angle comes to rest on the current board: the flight step, the wall
// bounce, the board's own meeting test, bumper turn and cell choice.
Landing PredictLanding(double angle);
// What a bubble of that ID does in that cell: its group, the drops and the kits among them.
Prediction Evaluate(const Landing& landing, int bubbleId);

// Predicts the landing of a bubble of that ID thrown at the angle on the current board, with the
// flight step, the wall bounce and the board's own meeting test, bumper turn and cell choice.
Prediction PredictShot(double angle, int bubbleId);

// The greedy choice on the endless board (GreedyBot hands over to it there).
Action EndlessGreedyNext(const SimGame& game);

class GreedyBot {
 public:
  // With a spread, the thrown angle strays from the chosen one (a generator of its own, seeded).
  explicit GreedyBot(double aimNoise = 0, std::uint64_t seed = 1) : aimNoise_(aimNoise), state_(seed) {}
  Action Next(const SimGame& game);

 private:
  bool swapped_ = false;  // a swap is followed by a throw, never by another swap
  double aimNoise_;
  std::uint64_t state_;
};

}  // namespace sim
