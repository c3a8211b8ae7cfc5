// The areas a lantern power takes: the Fire disc, Water rows, the Vine rectangle, the Sun ring and
// the two sweeping bands, with the waits the blast needs and the chain reactions of power bubbles.
#include <algorithm>
#include <cstdlib>

#include "board/BubbleBoard.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "rules/BubbleIds.h"
#include "rules/MapData.h"

namespace {

// Turns the effectID of a power bubble into the set of bubbles its blast takes and the wait of
// each. UpdateProccessListForSpecialBubble picks the area and sets the shared times movingDelay
// and DROP_DELAY_TIME; the area methods collect bubbles, raise their dieDelayCount and add them to
// the process list. Fire, Water, Vine and Sun call the dispatcher again for power bubbles they
// hit, which makes chains. Such a chain ends because each area lists its root before it looks at
// others and skips what is already listed.
Bubble* WaveOrigin(Bubble* root) { return root->rootDelay ? root->rootDelay.get() : root; }

// Columns plus rows, not steps on the hexagonal grid: (3, 8) to (5, 7) is 3.
int Distance(const Bubble* a, const Bubble* b) {
  return std::abs(a->_positionX - b->_positionX) + std::abs(a->_positionY - b->_positionY);
}

// Extra wave steps of a bubble a vine takes, by the vine root's powers.
int VineBonus(int effectID) {
  // The cases are exactly the powers that UpdateProccessListForSpecialBubble sends through
  // VineBubbleProcess; a new one that uses it needs its own entry here or gets no extra wait.
  switch (effectID) {
    case 4: return 12;
    case 5: return 32;
    case 6: return 40;
    case 7: return 80;
    case 11: return 85;
    case 12: return 30;
    case 15: return 60;
    default: return 0;
  }
}

}  // namespace

bool BubbleBoard::CanRemovable(Bubble* b) {
  int id = b->ID;
  // Relies on the numeric order of BubbleIds: an ID moved into or out of this range changes what
  // every blast can take.
  if (id >= BubbleIds::BLUE && id <= BubbleIds::RAINBOW) return true;  // colours, purple shown, powers, rainbow
  switch (id) {
    case BubbleIds::FROZEN: case BubbleIds::DEATH: case BubbleIds::QUESTION: case BubbleIds::CLOUD:
    case BubbleIds::LANTERN_DRAIN: case BubbleIds::PURPLE: case BubbleIds::PINK:
      return true;
    default: break;
  }
  if (BubbleIds::IsSmokeID(id)) return true;
  if (BubbleIds::IsCannonID(id)) return true;
  // Any other kind can be taken only while it is locked.
  return b->IsLock();
}

void BubbleBoard::UpdateProccessListForSpecialBubble(Bubble* b, BubbleList*, BubbleList* checkList) {
  if (!b) return;
  // A reference to the shared static, so each write below changes the drop delay for the whole
  // game.
  float& drop = IGameplayController::DROP_DELAY_TIME;
  int r = b->_positionY, c = b->_positionX;
  // Single powers add to movingDelay, so a chain sums up: a Fire that sets off another Fire adds
  // 0.65 twice, 1.3 in all. Combined powers assign it and replace what was gathered before, though
  // bubbles they set off afterwards may add to it again.
  switch (b->effectID) {
    case 1:  // Fire
      movingDelay += 0.65f;
      drop += 0.55f;
      FireProcess(b, checkList);
      break;
    case 2:  // Water
      movingDelay += 1.65f;
      drop += 1.55f;
      // Only the bubble's own row; with Fire or Vine mixed in, the rows just above and below join
      // it.
      WaterProcess(b, r, r);
      break;
    case 3:  // Fire + Water
      movingDelay = 2.5f;
      FireProcess(b, checkList);
      drop = 2.4f;
      WaterProcess(b, r - 1, r + 1);
      break;
    case 4:  // Vine
      movingDelay += 1.2f;
      drop += 1.2f;
      // Rows grow upwards, so this is the bubble's column in the six rows above it.
      VineBubbleProcess(b, c, c, r + 1, r + 6);
      break;
    case 5:  // Fire + Vine
      movingDelay = 3.0f;
      drop = 2.2f;
      FireProcess(b, checkList);
      VineBubbleProcess(b, c - 1, c + 1, r + 1, r + 6);
      break;
    case 6:  // Water + Vine
      movingDelay = 3.0f;
      drop = 2.8f;
      WaterProcess(b, r - 1, r + 1);
      VineBubbleProcess(b, c - 1, c + 1, r + 1, r + 6);
      break;
    case 7:  // Fire + Water + Vine
      movingDelay = 6.0f;
      drop = 4.5f;
      // The vine rectangle serves as a full-width band here: all twelve columns, three rows either
      // way, seven in all.
      VineBubbleProcess(b, 0, 11, r - 3, r + 3);
      break;
    case 8:  // Sun
      movingDelay += 0.45f;
      drop += 0.4f;
      SunBubbleProcess(b);
      break;
    case 9:  // Fire + Sun
      movingDelay = 1.0f;
      FireProcess(b, checkList);
      break;
    case 10:  // Water + Sun
      movingDelay = 3.3f;
      drop = 3.0f;
      SunBubbleProcess(b);
      WaterProcess(b, r, r + 1);
      break;
    case 11:  // Fire + Water + Sun
      movingDelay = 5.5f;
      drop = 5.0f;
      VineBubbleProcess(b, 0, 11, r - 3, r + 3);
      break;
    case 12:  // Vine + Sun
      movingDelay = 2.5f;
      drop = 2.2f;
      SunBubbleProcess(b);
      VineBubbleProcess(b, c, c, r + 1, r + 6);
      break;
    case 13:  // Fire + Vine + Sun
      movingDelay = 6.0f;
      drop = 5.5f;
      FVSBubbleProcess(b);
      break;
    case 14:  // Water + Vine + Sun
      movingDelay = 6.0f;
      drop = 5.5f;
      WVSBubbleProcess(b);
      break;
    case 15:  // all four
      movingDelay = 4.0f;
      drop = 7.3f;
      VineBubbleProcess(b, 0, 11, r - 4, r + 4);
      break;
    default: break;
  }
  // Chained calls write this too, but the outermost call writes last, with the time of the whole
  // chain.
  if (IGameplayController* gc = _gameplayController.get()) gc->waitToFinishTime = movingDelay;
}

void BubbleBoard::FireProcess(Bubble* root, BubbleList* checkList) {
  if (!root) return;
  // Listed first, so that the root is skipped when the second ring finds it again and chained
  // blasts leave it alone.
  AddToProcessList(root);
  std::vector<Bubble*> list;
  GetBubbleAround(root, list, checkList, 2);
  Bubble* o = WaveOrigin(root);
  for (Bubble* b : list) {
    if (InProcessList(b)) continue;
    if (b->effectID == 0) b->effectID = -1;  // burnt: it thaws nothing when it pops
    if (b != root) {
      // Only the column distance counts here. With a root in column 5 that waits 0, a bubble in
      // column 7 gets 2 + 0 + 10 = 12 on top of its own count.
      b->dieDelayCount += std::abs(o->_positionX - b->_positionX) + root->dieDelayCount + 10;
      b->rootDelay = root->rootDelay ? root->rootDelay.get() : b;
      // Runs after the delay is set, because the chained blast builds its own waits on this
      // bubble's dieDelayCount.
      if (b->effectID >= 1) UpdateProccessListForSpecialBubble(b, &_connectedList, nullptr);
    }
    b->isInSpecialList = true;
    AddToProcessList(b);
    auto& special = root->linkedSpecialList;
    if (b != root && std::none_of(special.begin(), special.end(), [b](const engine::Ref<Bubble>& r) { return r.get() == b; }))
      special.emplace_back(b);
  }
}

// The visited list holds cells and the result list holds bubbles, so the area also spreads across
// empty cells.
void BubbleBoard::GetBubbleAround(Bubble* root, std::vector<Bubble*>& list, BubbleList* checkList, int depth) {
  if (depth == 0 || !root) return;
  std::vector<std::pair<int, int>> visited;
  UpdateAroundList(root->_positionX, root->_positionY, depth, visited, list, checkList, root);
}

void BubbleBoard::UpdateAroundList(int x, int y, int depth, std::vector<std::pair<int, int>>& visited,
                                   std::vector<Bubble*>& list, BubbleList* checkList, Bubble* root) {
  if (depth == 0) return;
  int s = IsShiftedRow(y) ? 1 : 0;
  // The two lower cells come lower-left first here.
  const std::pair<int, int> cells[6] = {{x - 1, y},     {x + s - 1, y + 1}, {x + s, y + 1},
                                        {x + 1, y},     {x + s - 1, y - 1}, {x + s, y - 1}};
  for (auto [cx, cy] : cells) AddBubbleAround(cx, cy, list, visited);
  if (depth == 1) return;  // the next level would return at once
  // The recursion appends to visited, which would invalidate a loop over it, so a copy is walked.
  const std::vector<std::pair<int, int>> snapshot = visited;
  for (auto [cx, cy] : snapshot) UpdateAroundList(cx, cy, depth - 1, visited, list, checkList, root);
}

void BubbleBoard::AddBubbleAround(int x, int y, std::vector<Bubble*>& list, std::vector<std::pair<int, int>>& visited) {
  if (!IsInsideArray(x, y)) return;
  if (std::find(visited.begin(), visited.end(), std::pair{x, y}) != visited.end()) return;
  // Marked before the bubble is looked at: an empty cell, or one with a bubble that cannot be
  // removed, still passes the blast on to the cells behind it.
  visited.emplace_back(x, y);
  Bubble* b = GetBubbleAt(x, y);
  if (b && std::find(list.begin(), list.end(), b) == list.end() && CanRemovable(b)) list.push_back(b);
}

void BubbleBoard::WaterProcess(Bubble* root, int fromRow, int toRow) {
  if (!root) return;
  AddToProcessList(root);
  std::vector<Bubble*> list;
  GetBubblesOnRows(root, list, fromRow, toRow);
  for (Bubble* b : list) {
    if (b == root || InProcessList(b)) continue;
    b->isInSpecialList = true;
    // The extra wait depends on the root's power. For plain Water with a root that waits 0, a
    // bubble four columns along the row gets 4 + 18 = 22. Case 10 assigns instead of adding, so
    // the distance is dropped and the rows go together.
    switch (root->effectID) {
      case 2: b->dieDelayCount += root->dieDelayCount + 18; break;
      case 3: b->dieDelayCount += root->dieDelayCount + 30; break;
      case 6: b->dieDelayCount += root->dieDelayCount + 20; break;
      case 10: b->dieDelayCount = root->dieDelayCount + 50; break;
      default: break;
    }
    // A water bubble caught in another water row adds nothing of its own.
    if (b->effectID >= 1 && b->effectID != 2) {
      BubbleList fresh;
      UpdateProccessListForSpecialBubble(b, &fresh, nullptr);
    }
    AddToProcessList(b);
  }
}

void BubbleBoard::GetBubblesOnRows(Bubble* root, std::vector<Bubble*>& list, int fromRow, int toRow) {
  Bubble* o = WaveOrigin(root);
  for (int y = fromRow; y <= toRow; ++y) {
    int row = ArrayRow(y);
    // Callers pass ranges such as r - 1 without checking them; rows off the array are simply
    // passed over.
    if (row < 0 || row >= lengthY) continue;
    for (int x = 0; x < COLUMNS; ++x) {
      Bubble* b = GetBubbleAt(x, y);
      // Bubbles with a power above 8 are left standing by Water rows, as they are by the Sun ring.
      if (!b || !CanRemovable(b) || b->effectID > 8) continue;
      b->dieDelayCount += Distance(o, b);
      b->rootDelay = o;
      list.push_back(b);
    }
  }
}

void BubbleBoard::VineBubbleProcess(Bubble* root, int fromColumn, int toColumn, int fromRow, int toRow) {
  if (!root) return;
  // The root has to lead the list: it is then registered before any bubble behind it can set off a
  // chain that reaches back.
  std::vector<Bubble*> list{root};
  GetBubbleByGrowedVine(root, list, fromColumn, toColumn, fromRow, toRow);
  int bonus = VineBonus(root->effectID);
  for (Bubble* b : list) {
    if (InProcessList(b)) continue;
    // A bubble that carries powers is taken whatever its kind.
    if (!CanRemovable(b) && b->effectID < 1) continue;
    if (b != root) {
      // With a plain Vine root at (5, 3), the bubble at (5, 6) waits 3 for the distance and 12 for
      // the bonus, 15 in all.
      b->dieDelayCount += bonus;
      UpdateProccessListForSpecialBubble(b, &_connectedList, nullptr);
    }
    b->isInSpecialList = true;
    AddToProcessList(b);
  }
}

void BubbleBoard::GetBubbleByGrowedVine(Bubble* root, std::vector<Bubble*>& list, int fromColumn, int toColumn,
                                        int fromRow, int toRow) {
  // Callers pass c - 1 and c + 1 unchecked, so a vine in column 0 covers columns 0 and 1.
  fromColumn = std::max(fromColumn, 0);
  toColumn = std::min(toColumn, 11);
  for (int x = fromColumn; x <= toColumn; ++x)
    for (int y = fromRow; y <= toRow; ++y) {
      int row = ArrayRow(y);
      if (row < 0 || row >= lengthY) continue;
      if (Bubble* b = GetBubbleAt(x, y)) AddToContainer(root, list, b);
    }
}

void BubbleBoard::AddToContainer(Bubble* root, std::vector<Bubble*>& list, Bubble* bubble) {
  Bubble* o = WaveOrigin(root);
  // Adds to the count the bubble already has, so a wait from before is kept.
  bubble->dieDelayCount += Distance(o, bubble);
  bubble->rootDelay = o;
  list.push_back(bubble);
}

void BubbleBoard::SunBubbleProcess(Bubble* root) {
  if (!root) return;
  AddToProcessList(root);
  Bubble* o = WaveOrigin(root);
  // Walks a copy of the links, so the loop does not depend on them staying unchanged while
  // neighbours set off their own powers.
  for (const engine::Ref<Bubble>& ref : BubbleList(root->linkedBubbles)) {
    Bubble* n = ref.get();
    if (!n || InProcessList(n) || !CanRemovable(n) || n->effectID > 8) continue;
    n->dieDelayCount += std::abs(o->_positionX - n->_positionX) + root->dieDelayCount + 6;
    n->rootDelay = root->rootDelay ? root->rootDelay.get() : n;
    n->isInSpecialList = true;
    // Listed before its own power runs, so that the chained blast does not take it a second time.
    AddToProcessList(n);
    UpdateProccessListForSpecialBubble(n, &_connectedList, nullptr);
  }
}

namespace {

// Takes a band of seven rows, column by column. Unlike the other areas it sets off no powers in
// the bubbles it takes. GetBubbleAt gives null outside the array, so the rows need no clamping.
template <class Columns, class Delay>
void Sweep(BubbleBoard& board, Bubble* root, Columns columns, Delay delay) {
  root->isInSpecialList = true;
  board.AddToProcessList(root);
  int r = root->_positionY;
  for (int x : columns)
    for (int y = r - 3; y <= r + 3; ++y) {
      Bubble* b = board.GetBubbleAt(x, y);
      if (!b || !BubbleBoard::CanRemovable(b) || board.InProcessList(b)) continue;
      b->isInSpecialList = true;
      b->dieDelayCount += delay(x);
      board.AddToProcessList(b);
    }
}

constexpr std::array<int, 12> LEFT_TO_RIGHT{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<int, 12> RIGHT_TO_LEFT{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

}  // namespace

void BubbleBoard::FVSBubbleProcess(Bubble* root) {
  if (!root) return;
  // From 70 in column 0 up to 125 in column 11, so the band clears from left to right.
  Sweep(*this, root, LEFT_TO_RIGHT, [](int x) { return 70 + 5 * x; });
}

void BubbleBoard::WVSBubbleProcess(Bubble* root) {
  if (!root) return;
  // The mirror image, a little faster: 70 in column 11 up to 114 in column 0.
  Sweep(*this, root, RIGHT_TO_LEFT, [](int x) { return 70 + 4 * (11 - x); });
}
