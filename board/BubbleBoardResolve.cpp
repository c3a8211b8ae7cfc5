// Resolving a throw: the colour group, the rainbow, popping, streaks, chains and the drops.
#include <algorithm>
#include <cstdlib>

#include "board/BubbleBoard.h"
#include "board/CannonBubbleManager.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "rules/BubbleIds.h"
#include "rules/MapData.h"

namespace {

// Whether neighbour n joins a colour search that reached c; start is the bubble the search began at.
bool JoinsColour(Bubble* c, Bubble* n, const Bubble* start) {
  if (n->effectID == Bubble::EFFECT_RAINBOW) return true;
  // A rainbow's own ID says nothing about the group, so past a rainbow the colour is taken from
  // the bubble the search began at.
  if (c->effectID == Bubble::EFFECT_RAINBOW) return n->ID == start->ID;
  bool nLock = n->IsLock();
  if (n->ID == c->ID && n->effectID == 0 && !nLock) return true;
  // A locked bubble is matched by dataValue, not by its ID, which is why the test above turns
  // locks away.
  return nLock && n->dataValue == c->ID;
}

CannonBubbleManager* CannonOf(Bubble* b) {
  return b->ShowingPart ? b->ShowingPart->GetComponentInChildren<CannonBubbleManager>(true) : nullptr;
}

}  // namespace

void BubbleBoard::AddToProcessList(Bubble* b) {
  if (!b) return;
  // The set only mirrors the list for quick membership tests. An empty list means that whatever
  // the set still holds is stale, so it is dropped before the first new entry.
  if (_nextProcessList.empty()) inProcessList_.clear();
  _nextProcessList.emplace_back(b);
  inProcessList_.insert(b);
}

void BubbleBoard::ClearProcessList() {
  _nextProcessList.clear();
  inProcessList_.clear();
}

// Must run before a fresh search. Without isReset, bubbles collected earlier keep
// isAddedToContainer and will not enter a container again.
void BubbleBoard::ClearVisited(bool isReset) {
  for (const engine::Ref<Bubble>& ref : _bubbleList) {
    Bubble* b = ref.get();
    if (!b) continue;
    b->isVisited = false;
    if (isReset) b->isAddedToContainer = false;
  }
}

// Breadth-first search from bubble over linkedBubbles. Condition 0 follows the colour rule, 1
// follows every link, and other values collect the start alone. Results are appended, so the
// caller empties the container and clears the marks first. With isCheckSecuredBubble set, the pop
// delays and roots stay as they were.
void BubbleBoard::GetConnectedBubble(Bubble* bubble, std::vector<engine::Ref<Bubble>>& container,
                                     bool isCheckSecuredBubble, int, int condition, int) {
  if (!bubble) return;
  Bubble* r = bubble->rootDelay ? bubble->rootDelay.get() : bubble;
  std::vector<Bubble*>& queue = searchQueue_;
  queue.clear();
  queue.push_back(bubble);
  bubble->isVisited = true;
  for (size_t head = 0; head < queue.size(); ++head) {
    Bubble* c = queue[head];
    c->isVisited = true;
    if (!c->isAddedToContainer) {
      if (!isCheckSecuredBubble) {
        // The delay grows with the column and row distance from the root: root (4,7) and bubble
        // (6,8) give 2 + 1 = 3.
        c->dieDelayCount = std::abs(r->_positionX - c->_positionX) + std::abs(r->_positionY - c->_positionY);
        c->rootDelay = r;
      }
      container.emplace_back(c);
      c->isAddedToContainer = true;
    }
    for (const engine::Ref<Bubble>& ref : c->linkedBubbles) {
      Bubble* n = ref.get();
      if (!n || n->isVisited) continue;
      bool joins = condition == 1 || (condition == 0 && JoinsColour(c, n, bubble));
      if (!joins) continue;
      // Marked when queued, not when reached, so a bubble linked to two members of the group is
      // queued once.
      n->isVisited = true;
      queue.push_back(n);
    }
  }
}

void BubbleBoard::EmptyCell(Bubble* b) {
  // The cell is cleared only while it still holds this bubble, so a different bubble standing
  // there is not wiped out.
  if (GetBubbleAt(b->_positionX, b->_positionY) == b) SetBubbleAt(b->_positionX, b->_positionY, nullptr);
}

// Drops the entries whose bubble no longer holds its cell (the removals of this resolution).
void BubbleBoard::CompactBubbleList() {
  // The grid decides who stays, so EmptyCell has to run on the removed bubbles first; a bubble
  // still in its cell is kept.
  std::erase_if(_bubbleList, [this](const engine::Ref<Bubble>& r) {
    Bubble* b = r.get();
    return !b || GetBubbleAt(b->_positionX, b->_positionY) != b;
  });
}

// The controller's per-turn lists lose a bubble that leaves the grid.
void BubbleBoard::RemoveFromKindLists(Bubble* b, IGameplayController* gc) {
  if (!gc) return;
  if (b->dataValue == BubbleIds::QUESTION) {
    std::erase_if(gc->lstQuestion, [b](const engine::Ref<Bubble>& r) { return r.get() == b; });
  } else if (b->IsSmoke()) {
    gc->RemoveToLstSmokeBubble(b);
  } else if (b->IsCannon()) {
    if (CannonBubbleManager* cannon = CannonOf(b)) gc->RemoveToListCannon(cannon);
  }
}

// Resolves one throw in three stages: queue the groups the thrown bubble completes, pop the queue,
// then drop what lost its hold. Without a thrown bubble, controller or map it returns at once and
// leaves queue and flags for a later call. L stays in use after _lastFlyingBubble is cleared, for
// the loose test further down.
void BubbleBoard::UpdateProcessList() {
  Bubble* L = _lastFlyingBubble.get();
  IGameplayController* gc = _gameplayController.get();
  if (!L || !gc || !mapData) return;

  // A. The thrown bubble.
  if (BubbleIds::IsNormalID(L->ID) && L->effectID == 0) {
    _connectedList.clear();
    L->dieDelayCount = 0;
    // Makes the thrown bubble its own root, so the search measures delays from it and not from a
    // root left by an earlier search.
    L->rootDelay = L;
    ClearVisited(true);
    GetConnectedBubble(L, _connectedList, false, 0, 0);
    if (_connectedList.size() >= 3) {
      int kits = 0;
      for (const engine::Ref<Bubble>& ref : _connectedList) {
        Bubble* m = ref.get();
        if (!m) continue;
        if (m->subID == BubbleIds::SUB_KIT) ++kits;
        if (!InProcessList(m)) AddToProcessList(m);
      }
      // Five queued bubbles with one kit among them give 0.6 + 0.1 = 0.7. The size covers the
      // whole queue, including entries made before this throw. The sum is added to movingDelay but
      // replaces DROP_DELAY_TIME.
      float delay = 0.6f * kits + 0.02f * static_cast<float>(_nextProcessList.size());
      movingDelay += delay;
      IGameplayController::DROP_DELAY_TIME = delay;
      gc->UpdateBottleStatus(_connectedList.front()->ID, false);
    }
    _connectedList.clear();
    _lastFlyingBubble = nullptr;
  } else if (L->effectID == Bubble::EFFECT_RAINBOW) {
    // Each neighbour with ID 0-4 starts its own search, unless an earlier group already took it.
    // The rainbow joins each group and counts towards the three, so two bubbles of one colour
    // beside it are enough, even on opposite sides.
    for (const engine::Ref<Bubble>& ref : BubbleList(L->linkedBubbles)) {
      Bubble* n = ref.get();
      if (!n || InProcessList(n) || n->ID < 0 || n->ID > 4) continue;
      _connectedList.clear();
      n->dieDelayCount = 0;
      ClearVisited(true);
      GetConnectedBubble(n, _connectedList, false, 0, 0);
      if (_connectedList.size() < 3) continue;
      for (const engine::Ref<Bubble>& m : _connectedList)
        if (m && !InProcessList(m.get())) AddToProcessList(m.get());
    }
    L->dieDelayCount = 0;
    L->rootDelay = L;
    // The rainbow goes even when no group formed. If a group already queued it, the second entry
    // is skipped by the cell test in the popping loop.
    AddToProcessList(L);
    _lastFlyingBubble = nullptr;
    needUpdateBoard = true;
  }

  // B. Popping. A bubble may stand in the list more than once; it leaves the grid once.
  bool lanternFillDelayed = false;
  bool popped = false;
  for (size_t i = 0; i < _nextProcessList.size(); ++i) {
    Bubble* b = _nextProcessList[i].get();
    if (!b || GetBubbleAt(b->_positionX, b->_positionY) != b) continue;
    // Fills ChainList from the grid before the lock is disconnected and handed to the kill list.
    if (b->IsLock()) GetLockedChainList(b);
    b->markedToKill = true;
    popped = true;
    EmptyCell(b);
    RemoveFromKindLists(b, gc);
    switch (b->subID) {
      case BubbleIds::SUB_ZAVIRUZ: gc->ReduedShootBubble += 1; break;
      case BubbleIds::SUB_PLUS: gc->AddedShootBubble += 1; break;
      case BubbleIds::SUB_KIT: gc->AddRecuedVovedBubble(); break;
      case BubbleIds::SUB_LANTERN_FILL:
        // One extra second for the whole resolution, however many lantern fills pop.
        if (!lanternFillDelayed) movingDelay += 1.0f;
        lanternFillDelayed = true;
        break;
      default: break;
    }
    if (b->ID == BubbleIds::CLOUD)
      std::erase_if(_CloudBubbles, [b](const engine::Ref<Bubble>& r) { return r.get() == b; });
    b->DisconnectBubble(true);
    gc->AddBubbleToKillList(b);
  }
  // Done once after the loop, since each compaction walks the whole board list.
  if (popped) CompactBubbleList();

  // C. Streaks and drops.
  if (gc->KillList.empty()) {
    gc->shootScoredCount = 0;
    gc->shootDropedCount = 0;
  } else {
    gc->shootScoredCount += 1;
  }
  // Read before ClearProcessList empties the queue; anything queued calls for a drop scan.
  if (!_nextProcessList.empty()) needUpdateDrop = true;
  // The meeting test looks a step ahead, so a bubble can come to rest out of reach of the bubble it
  // met; one left touching nothing below the top row falls rather than floats.
  bool loose = GetBubbleAt(L->_positionX, L->_positionY) == L && L->_positionY != mapData->mapSizeY &&
               std::none_of(L->linkedBubbles.begin(), L->linkedBubbles.end(),
                            [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
  if (loose) needUpdateDrop = true;
  ClearProcessList();

  if (needUpdateDrop) {
    needUpdateDrop = false;
    // The board's bubbles once, by index of _bubbleList: the marks, the drop scan and the
    // compaction below all read it.
    std::vector<Bubble*> live(_bubbleList.size());
    for (size_t i = 0; i < live.size(); ++i)
      if ((live[i] = _bubbleList[i].get())) live[i]->isVisited = live[i]->isAddedToContainer = false;
    // The list itself is not read afterwards. The search is run for the isVisited marks, which
    // show what hangs from the top row.
    BubbleList hanging;
    for (int x = 0; x < COLUMNS; ++x)
      if (Bubble* t = _bubblesArray[static_cast<size_t>(x)].get()) GetConnectedBubble(t, hanging, true, 0, 1);

    // A cloud holds up what touches it; clouds holding nothing but clouds burst.
    std::vector<Bubble*> loneClouds;
    for (const engine::Ref<Bubble>& ref : BubbleList(_CloudBubbles)) {
      Bubble* k = ref.get();
      if (!k || GetBubbleAt(k->_positionX, k->_positionY) != k) continue;
      BubbleList tmp;
      k->isVisited = true;
      GetConnectedBubble(k, tmp, true, 0, 1);
      // For a cloud already reached, tmp holds no cloud that was collected before and may be
      // empty; the test then passes but nothing is added. A loose cloud touching a blue bubble
      // gives a mixed list, so both stay up.
      bool allClouds = std::all_of(tmp.begin(), tmp.end(),
                                   [](const engine::Ref<Bubble>& r) { return r && r->ID == BubbleIds::CLOUD; });
      if (allClouds)
        for (const engine::Ref<Bubble>& c : tmp) loneClouds.push_back(c.get());
    }

    std::vector<Bubble*> drops;
    // Lone clouds were marked by their own search, so they are not among the drops and are handled
    // separately below.
    for (size_t i = live.size(); i-- > 0;)
      if (Bubble* b = live[i]; b && !b->isVisited) drops.push_back(b);
    if (!drops.empty()) {
      int n = static_cast<int>(drops.size());
      // Five drops give a drop_time of 0.2.
      drop_time = 0.04f * static_cast<float>(n);
      gc->GiveComboReward(1, n);
      for (Bubble* b : drops) {
        b->markedToKill = true;
        EmptyCell(b);
        RemoveFromKindLists(b, gc);
        b->DisconnectBubble(false);
        if (b->subID == BubbleIds::SUB_KIT) gc->AddRecuedVovedBubble();
        gc->AddBubbleToDropList(b);
      }
      size_t kept = 0;
      for (size_t i = 0; i < live.size(); ++i)
        if (live[i] && live[i]->isVisited) {
          // Survivors slide down in order over the removed entries and the resize cuts the rest.
          // This relies on _bubbleList being unchanged since live was built, as both share one
          // index.
          if (kept != i) _bubbleList[kept] = std::move(_bubbleList[i]);
          ++kept;
        }
      _bubbleList.resize(kept);
      gc->shootDropedCount += 1;
    }

    if (!loneClouds.empty()) {
      for (Bubble* k : loneClouds) {
        k->dieDelayCount += 10;
        if (k->subID == BubbleIds::SUB_KIT) gc->AddRecuedVovedBubble();  // or the level is never won
        gc->AddBubbleToKillList(k);
        EmptyCell(k);
        k->DisconnectBubble(false);
        std::erase_if(_CloudBubbles, [k](const engine::Ref<Bubble>& r) { return r.get() == k; });
      }
      // The compaction above went by the marks and kept these clouds, so they are taken out here
      // by their emptied cells.
      CompactBubbleList();
    }
  }

  // Set on every run that passes the opening checks, even when nothing popped or fell.
  needUpdateMoving = true;
  gc->needUpdateBullet = true;
  gc->NeedUpdateQuestionBubble = true;
  gc->NeedExecutingBubbleList = true;
}

// Collects the links of a lock's chain into ChainList, walking from the lock in two opposite
// directions at once. Lock picks the axis; entries are appended to what the list already holds.
void BubbleBoard::GetLockedChainList(Bubble* lock) {
  if (!lock || !mapData) return;
  lock->IsLock();
  // Per orientation: the step of each cursor and the end design each side accepts.
  enum Step { LEFT, RIGHT, UPPER_LEFT, LOWER_RIGHT, UPPER_RIGHT, LOWER_LEFT };
  struct Side {
    Step step;
    int middle, end;
  };
  Side sides[2];
  int o = 0;  // the orientation index of the chain tables
  switch (lock->Lock) {
    case 1: o = BubbleIds::DEG_0; sides[0].step = LEFT; sides[1].step = RIGHT; break;
    case 3: o = BubbleIds::DEG_MINUS_60; sides[0].step = UPPER_LEFT; sides[1].step = LOWER_RIGHT; break;
    case 2: o = BubbleIds::DEG_PLUS_60; sides[0].step = UPPER_RIGHT; sides[1].step = LOWER_LEFT; break;
    default: return;
  }
  sides[0].middle = sides[1].middle = BubbleIds::CHAIN_MIDDLE[o];
  sides[0].end = BubbleIds::CHAIN_END_FIRST[o];
  sides[1].end = BubbleIds::CHAIN_END_SECOND[o];
  int top = mapData->mapSizeY;
  auto advance = [this, top](Step step, int& x, int& y) {
    // Odd and even rows are offset by half a cell, so a diagonal step depends on the row it
    // leaves. UPPER_LEFT from (5,4) leads to (5,5) if row 4 is shifted and to (4,5) if not.
    int s = IsShiftedRow(y) ? 1 : 0;
    switch (step) {
      case LEFT: x -= 1; break;
      case RIGHT: x += 1; break;
      case UPPER_LEFT: x += s - 1; y += 1; break;
      case UPPER_RIGHT: x += s; y += 1; break;
      case LOWER_RIGHT: x += s; y -= 1; break;
      case LOWER_LEFT: x += s - 1; y -= 1; break;
    }
    bool downward = step == LOWER_RIGHT || step == LOWER_LEFT;
    return x >= 0 && x <= 11 && y <= top && !(downward && y < 1);
  };
  int cx[2] = {lock->_positionX, lock->_positionX}, cy[2] = {lock->_positionY, lock->_positionY};
  bool walking[2] = {true, true};
  while (walking[0] || walking[1]) {
    // The cursors take turns, so links come out by distance from the lock: the nearest on each
    // side, then the next pair.
    for (int k = 0; k < 2; ++k) {
      if (!walking[k]) continue;
      if (!advance(sides[k].step, cx[k], cy[k])) {
        walking[k] = false;
        continue;
      }
      Bubble* b = GetBubbleAt(cx[k], cy[k]);
      // A side stops at the first empty cell or bubble that is neither the middle link nor the end
      // link for that side.
      if (!b || (b->ID != sides[k].middle && b->ID != sides[k].end)) {
        walking[k] = false;
        continue;
      }
      lock->ChainList.emplace_back(b);
    }
  }
}

void BubbleBoard::DropEveryThing() {
  IGameplayController* gc = _gameplayController.get();
  std::vector<Bubble*> drops;
  // Bubbles already marked to be killed are left out; those still holding a cell also stay in the
  // list after the compaction.
  for (size_t i = _bubbleList.size(); i-- > 0;)
    if (Bubble* b = _bubbleList[i].get(); b && !b->markedToKill) drops.push_back(b);
  for (Bubble* b : drops) {
    EmptyCell(b);
    b->DisconnectBubble(false);
    if (gc) gc->AddBubbleToDropList(b);
  }
  CompactBubbleList();
}
