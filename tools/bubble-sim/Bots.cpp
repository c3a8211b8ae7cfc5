#include "tools/bubble-sim/Bots.h"

#include <cmath>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "tools/bubble-sim/SimGame.h"

#include "board/BubbleBoard.h"
#include "board/BubbleBoardEndless.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/BubbleIds.h"
#include "rules/Flight.h"
#include "rules/MapData.h"

namespace sim {
namespace {

constexpr int MAX_FLIGHT_STEPS = 2000;
// Candidate angles: every degree of the aimable range.
constexpr double ANGLE_STEP = 1.0;

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

double Prediction::Value() const {
  if (!lands) return -1;
  if (touchesDeath) return -500;  // sets off the death bubble: the level is lost
  // Rescues matter most, then what leaves the board; otherwise build towards a group, high up.
  return kits * 1000.0 + popped * 10.0 + dropped * 15.0 + sameNeighbours * 3.0 + y * 0.01;
}

Action RandomBot::Next(const SimGame& game) {
  double unit = static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53;
  Action a;
  a.angle = std::round((game.MinAngle() + unit * (game.MaxAngle() - game.MinAngle())) * 10) / 10;
  return a;
}


// The board bubbles' positions at the moment of a decision, sorted by height: a quick test that
// lets the flight skip the board's meeting test where it could not meet anything.
class NearBubbles {
 public:
  explicit NearBubbles(BubbleBoard* board) {
    for (const engine::Ref<Bubble>& ref : board->_bubbleList)
      if (const Bubble* b = ref.get()) {
        engine::Vector3 p = b->transform().position();
        points_.push_back({p.x, p.y});
      }
    std::sort(points_.begin(), points_.end(), [](const engine::Vector2& a, const engine::Vector2& b) { return a.y < b.y; });
    // A margin over the collide radius, so the quick test never misses a meeting the board would find.
    reach_ = Bubble::BUBBLE_COLLIDE_RADIUS + 0.01f;
  }
  bool MayMeet(float x, float y) const {
    auto it = std::lower_bound(points_.begin(), points_.end(), y - reach_,
                               [](const engine::Vector2& p, float v) { return p.y < v; });
    for (; it != points_.end() && it->y < y + reach_; ++it)
      if (std::fabs(it->x - x) < reach_) return true;
    return false;
  }

 private:
  std::vector<engine::Vector2> points_;
  float reach_ = 0;
};

Landing PredictLanding(double angle, const NearBubbles* near) {
  Landing p;
  GameplayController* gc = GameplayController::Instance;
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!gc || !board || !board->mapData || !gc->LoadedPosition) return p;
  const float R = Bubble::BUBBLE_RADIUS;
  const float leftWall = GameplayController::LeftWall, rightWall = GameplayController::RightWall;
  const engine::Vector3 boardPos = board->transform().position();

  // The flight, a frame at a time as the bubble flies (the controller's step and its rule for a
  // bubble a bumper sent back down or across for ever); after each step the board's test of the
  // bubble's height and of the point one velocity ahead, and the board's own bumper turn.
  engine::Vector2 v = gc->GetVelocity(static_cast<float>(angle));
  engine::Vector3 pos = gc->LoadedPosition->transform().position();
  bool met = false, bounced = false;
  int wallHitsAfterBumper = 0;
  const Bubble* metBubble = nullptr;
  for (int i = 0; i < MAX_FLIGHT_STEPS && !met; ++i) {
    pos = Flight::Advance(pos, v);
    int wall = Flight::WallPassed(pos.x, leftWall, rightWall, R);
    if (wall != Flight::NO_WALL && bounced && ++wallHitsAfterBumper > GameplayController::MAX_WALL_HITS_AFTER_BUMPER)
      return p;  // taken off the board: the throw is lost
    if (wall != Flight::NO_WALL)
      Flight::Bounce(pos, v, wall, leftWall, rightWall, R);
    else if (bounced && pos.y <= GameplayController::TopWall - R / 2 && pos.y < GameplayController::BotWall - R / 2)
      return p;  // sent back below the thrower
    if (pos.y < board->lowestBubblePos - R) continue;
    if (pos.y > boardPos.y) {
      met = true;
      break;
    }
    if (near && !near->MayMeet(pos.x + v.x, pos.y + v.y)) continue;
    Bubble* hit = board->MeetAnyBubble({pos.x + v.x, pos.y + v.y, 0}, true, nullptr);
    if (hit && hit->IsABounce()) {
      BubbleBoard::BumperTurn turn = board->BumperDeflection(hit, v, bounced, pos);
      bounced = p.viaBumper = true;
      if (turn.intoCell && turn.cellX >= 0 && turn.cellX < BubbleBoard::COLUMNS && !board->GetBubbleAt(turn.cellX, turn.cellY)) {
        p.lands = true;
        p.x = turn.cellX;
        p.y = turn.cellY;
        return p;
      }
      if (turn.intoCell) {
        met = true;  // the board then chooses the cell from where the bubble is
        break;
      }
      v = turn.velocity;
      continue;
    }
    if (hit) {
      met = true;
      metBubble = hit;
    }
  }
  if (!met) return p;

  // The cell, as the board chooses it.
  auto [y, x] = board->LandingCell(pos, v, bounced, metBubble);
  if (x < 0 || x >= BubbleBoard::COLUMNS || board->GetBubbleAt(x, y)) return p;
  p.lands = true;
  p.x = x;
  p.y = y;
  return p;
}

Prediction Evaluate(const Landing& landing, int bubbleId) {
  Prediction p;
  GameplayController* gc = GameplayController::Instance;
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!landing.lands || !board || !board->mapData) return p;
  const int top = board->mapData->mapSizeY;
  const int x = landing.x, y = landing.y;
  p.lands = true;
  p.x = x;
  p.y = y;
  p.viaBumper = landing.viaBumper;
  for (auto [nx, ny] : board->NeighbourCells(x, y))
    if (Bubble* n = board->GetBubbleAt(nx, ny); n && n->ID == BubbleIds::DEATH) p.touchesDeath = true;

  // The group of the thrown colour it joins.
  auto key = [](int cx, int cy) { return (static_cast<long long>(cy) << 8) | (cx & 0xff); };
  std::unordered_set<long long> group{key(x, y)};
  std::vector<std::pair<int, int>> work{{x, y}};
  std::vector<Bubble*> popped;
  while (!work.empty()) {
    auto [cx, cy] = work.back();
    work.pop_back();
    for (auto [nx, ny] : board->NeighbourCells(cx, cy)) {
      Bubble* n = board->GetBubbleAt(nx, ny);
      if (!n || n->ID != bubbleId || !group.insert(key(nx, ny)).second) continue;
      if (cx == x && cy == y) ++p.sameNeighbours;
      popped.push_back(n);
      work.push_back({nx, ny});
    }
  }
  if (group.size() < 3) return p;
  p.popped = static_cast<int>(popped.size());
  for (Bubble* b : popped)
    if (b->subID == BubbleIds::SUB_KIT) ++p.kits;

  // What no longer hangs from the top row or a cloud once the group is gone.
  std::unordered_set<const Bubble*> gone(popped.begin(), popped.end());
  std::unordered_set<const Bubble*> held;
  std::vector<Bubble*> stack;
  for (const engine::Ref<Bubble>& ref : board->_bubbleList) {
    Bubble* b = ref.get();
    if (b && !gone.count(b) && (b->_positionY == top || b->ID == BubbleIds::CLOUD) && held.insert(b).second) stack.push_back(b);
  }
  while (!stack.empty()) {
    Bubble* b = stack.back();
    stack.pop_back();
    for (auto [nx, ny] : board->NeighbourCells(b->_positionX, b->_positionY)) {
      Bubble* n = board->GetBubbleAt(nx, ny);
      if (n && !gone.count(n) && held.insert(n).second) stack.push_back(n);
    }
  }
  for (const engine::Ref<Bubble>& ref : board->_bubbleList) {
    const Bubble* b = ref.get();
    if (!b || gone.count(b) || held.count(b)) continue;
    ++p.dropped;
    if (b->subID == BubbleIds::SUB_KIT) ++p.kits;
  }
  return p;
}

// What a bubble carrying the power bits takes where it lands, roughly as the board's lantern
// areas do: the fire disc, the water row, the vine column above, the sun's ring, joined.
double PowerValue(const Landing& landing, int bits) {
  GameplayController* gc = GameplayController::Instance;
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!landing.lands || !board) return -1;
  std::set<std::pair<int, int>> cells;
  const int x = landing.x, y = landing.y;
  if (bits & Bubble::EFFECT_FIRE) {
    std::vector<std::pair<int, int>> ring{{x, y}};
    for (int depth = 0; depth < 2; ++depth) {
      std::vector<std::pair<int, int>> next;
      for (auto [cx, cy] : ring)
        for (auto n : board->NeighbourCells(cx, cy))
          if (cells.insert(n).second) next.push_back(n);
      ring = next;
    }
  }
  if (bits & Bubble::EFFECT_WATER)
    for (int cx = 0; cx < BubbleBoard::COLUMNS; ++cx) cells.insert({cx, y});
  if (bits & Bubble::EFFECT_VINE)
    for (int cy = y + 1; cy <= y + 6; ++cy) cells.insert({x, cy});
  if (bits & Bubble::EFFECT_SUN)
    for (auto n : board->NeighbourCells(x, y)) cells.insert(n);
  int taken = 0, kits = 0;
  for (auto [cx, cy] : cells)
    if (Bubble* b = board->GetBubbleAt(cx, cy); b && board->CanRemovable(b)) {
      ++taken;
      if (b->subID == BubbleIds::SUB_KIT) ++kits;
    }
  return kits * 1000.0 + taken * 10.0;
}

Landing PredictLanding(double angle) { return PredictLanding(angle, nullptr); }

Prediction PredictShot(double angle, int bubbleId) { return Evaluate(PredictLanding(angle), bubbleId); }

Action GreedyBot::Next(const SimGame& game) {
  GameplayController* gc = GameplayController::Instance;
  Action best;
  if (gc && gc->_endlessBoard) return EndlessGreedyNext(game);
  if (!gc || !gc->_loadedBubble) return best;
  // The flight does not depend on the colour: one landing per angle, one evaluation per cell.
  std::vector<std::pair<double, Landing>> landings;
  std::optional<NearBubbles> near;
  if (gc->_bubbleBoard) near.emplace(gc->_bubbleBoard.get());
  for (int i = 0;; ++i) {
    double a = game.MinAngle() + i * ANGLE_STEP;
    if (a > game.MaxAngle() + 1e-9) break;
    landings.push_back({a, PredictLanding(a, near ? &*near : nullptr)});
  }
  auto bestFor = [&](int id, double& angle) {
    double value = -2;
    std::map<std::pair<int, int>, double> byCell;
    for (const auto& [a, landing] : landings) {
      double v = -1;
      if (landing.lands) {
        auto [it, fresh] = byCell.try_emplace({landing.x, landing.y}, 0.0);
        if (fresh) it->second = Evaluate(landing, id).Value();
        v = it->second;
      }
      if (v > value) {
        value = v;
        angle = a;
      }
    }
    return value;
  };
  auto bestPower = [&](int bits, double& angle) {
    double value = -2;
    for (const auto& [a, landing] : landings)
      if (double v = PowerValue(landing, bits); v > value) {
        value = v;
        angle = a;
      }
    return value;
  };
  double loadedAngle = 90, waitingAngle = 90;
  Bubble* loadedBubble = gc->_loadedBubble.get();
  double loaded = loadedBubble->effectID > 0 && loadedBubble->effectID < Bubble::EFFECT_RAINBOW
                      ? bestPower(loadedBubble->effectID, loadedAngle)
                      : bestFor(loadedBubble->ID, loadedAngle);
  // A lesson that waits for its lanterns or for a swap is followed before anything else.
  TutorialController* tut = TutorialController::instance;
  bool lessonWantsLanterns = tut && tut->FillLantern > 0;
  if (tut && tut->isWaitingSwap && !swapped_ && gc->_waitingBubble) {
    swapped_ = true;
    best.swap = true;
    return best;
  }
  // A full lantern is tapped when its power, added to what the bubble carries, predicts more.
  if (Bottle* bottle = gc->bottles.get(); bottle && !swapped_) {
    for (int type = 1; type <= 4; ++type) {
      if (!bottle->IsFull(type) || !bottle->CheckValid(type)) continue;
      if (lessonWantsLanterns) {
        best.lantern = type;
        return best;
      }
      double angle = 90;
      double powered = bestPower(loadedBubble->effectID | Bottle::ByType(type)->bit, angle);
      if (powered > loaded + 5) {
        best.lantern = type;
        return best;
      }
    }
  }
  if (!swapped_ && gc->_waitingBubble && loadedBubble->effectID == 0) {
    double waiting = bestFor(gc->_waitingBubble->ID, waitingAngle);
    if (waiting > loaded + 5) {
      swapped_ = true;
      best.swap = true;
      return best;
    }
  }
  swapped_ = false;
  best.angle = loadedAngle;
  if (aimNoise_ > 0) {
    // A bell-shaped stray (the sum of three uniforms), kept inside the aimable range.
    double u = 0;
    for (int i = 0; i < 3; ++i) u += static_cast<double>(SplitMix(state_) >> 11) * 0x1.0p-53 - 0.5;
    best.angle = std::clamp(std::round((loadedAngle + u * 2 * aimNoise_) * 10) / 10, game.MinAngle(), game.MaxAngle());
  }
  return best;
}


}  // namespace sim
