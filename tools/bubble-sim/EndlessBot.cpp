// The greedy choice on the endless board: the angle whose landing pops the most, low down first,
// since the lowest bubbles are the ones the danger line counts.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "board/BubbleBoardEndless.h"
#include "bubble/Bubble.h"
#include "play/GameplayController.h"
#include "rules/EndlessKinds.h"
#include "rules/Flight.h"
#include "tools/bubble-sim/Bots.h"
#include "tools/bubble-sim/SimGame.h"

namespace sim {
namespace {

constexpr int MAX_FLIGHT_STEPS = 2000;

// The cell a bubble thrown at the angle comes to rest in, as the endless board chooses it.
bool EndlessLanding(BubbleBoardEndless* board, GameplayController* gc, double angle, int& x, int& y) {
  const float R = Bubble::BUBBLE_RADIUS;
  const float leftWall = GameplayController::LeftWall, rightWall = GameplayController::RightWall;
  engine::Vector2 v = gc->GetVelocity(static_cast<float>(angle));
  engine::Vector3 pos = gc->LoadedPosition->transform().position();
  bool met = false;
  for (int i = 0; i < MAX_FLIGHT_STEPS && !met; ++i) {
    Flight::Step(pos, v, leftWall, rightWall, R);
    if (pos.y < board->lowestBubblePos - R) continue;
    met = pos.y >= board->highestBubblePos || board->MeetAnyBubble(pos, true, nullptr);
  }
  if (!met) return false;
  engine::Vector3 origin = board->transform().position();
  auto cellOf = [&](engine::Vector3 w) { return board->CellOf({w.x - origin.x, w.y - origin.y, 0}); };
  auto [cx, cy] = cellOf(pos);
  for (int guard = 0; guard < 400 && board->GetBubbleAtGrid(cx, cy); ++guard) {
    pos.x -= v.x / 10;
    pos.y -= v.y / 10;
    if (pos.x <= leftWall + R / 2 || pos.x >= rightWall - R / 2) {
      pos.x = std::clamp(pos.x, leftWall + R / 2, rightWall - R / 2);
      v.x = -v.x;
    }
    std::tie(cx, cy) = cellOf(pos);
  }
  if (board->GetBubbleAtGrid(cx, cy)) return false;
  x = cx;
  y = cy;
  return true;
}

// The same-colour group a bubble of that ID would join in the cell, itself counted.
int GroupAt(BubbleBoardEndless* board, int x, int y, int id) {
  std::set<std::pair<int, int>> seen{{x, y}};
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    for (auto [nx, ny] : board->NeighbourCells(cx, cy)) {
      Bubble* n = board->GetBubbleAtGrid(nx, ny);
      if (!n || n->ID != id || !seen.insert({nx, ny}).second) continue;
      todo.push_back({nx, ny});
    }
  }
  return static_cast<int>(seen.size());
}

int AroundCount(BubbleBoardEndless* board, int x, int y, int depth) {
  std::set<std::pair<int, int>> ring{{x, y}}, all;
  for (int d = 0; d < depth; ++d) {
    std::set<std::pair<int, int>> next;
    for (auto [cx, cy] : ring)
      for (auto c : board->NeighbourCells(cx, cy))
        if (board->GetBubbleAtGrid(c.first, c.second) && all.insert(c).second) next.insert(c);
    ring.swap(next);
  }
  return static_cast<int>(all.size());
}

double CellValue(BubbleBoardEndless* board, int x, int y, int id) {
  // Low cells first: the lowest row is what the danger line measures.
  double low = -0.01 * (y - board->lowestBubbleY);
  if (id == EndlessKinds::BOMB_ID) return AroundCount(board, x, y, 2) * 10.0 + low * 10;
  if (id == EndlessKinds::WILDCARD_ID) {
    int best = 0;
    for (auto [nx, ny] : board->NeighbourCells(x, y))
      if (Bubble* n = board->GetBubbleAtGrid(nx, ny); n && EndlessKinds::IsColourID(n->ID))
        best = std::max(best, GroupAt(board, x, y, n->ID));
    return (best >= 3 ? best * 10.0 : best * 3.0) + low;
  }
  int group = GroupAt(board, x, y, id);
  return (group >= 3 ? group * 10.0 : (group - 1) * 3.0) + low;
}

}  // namespace

Action EndlessGreedyNext(const SimGame& game) {
  Action best;
  GameplayController* gc = GameplayController::Instance;
  BubbleBoardEndless* board = gc ? gc->_endlessBoard.get() : nullptr;
  if (!board || !gc->_loadedBubble || !gc->LoadedPosition) return best;
  int id = gc->_loadedBubble->ID;
  double value = -1e9;
  for (double a = game.MinAngle(); a <= game.MaxAngle() + 1e-9; a += 1.0) {
    int x = 0, y = 0;
    if (!EndlessLanding(board, gc, a, x, y)) continue;
    double v = CellValue(board, x, y, id);
    if (v > value) {
      value = v;
      best.angle = a;
    }
  }
  return best;
}

}  // namespace sim
