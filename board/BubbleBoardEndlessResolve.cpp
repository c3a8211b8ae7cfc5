// The endless board's attaching, blasts, match resolution and drop check.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/BubbleBoardEndless.h"
#include "board/GameManager.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/Random.h"
#include "rules/EndlessKinds.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

// The step-back search gives up after this many steps (a bubble with no speed never moves back).
constexpr int MAX_STEPS_BACK = 400;

// Attaches a thrown bubble to the endless grid and works out what it pops and drops.
// UpdateFlyingBubble finds the moment of contact and hands over to AddFlyingBubble, which snaps
// the bubble into a free cell, fires neighbouring plasma and thunder bubbles, and leaves it in
// _lastFlyingBubble with needUpdateBoard set. UpdateProcessList then resolves that throw: it
// gathers matches or a bomb's ring into _nextProcessList, empties the list into the kill list and
// calls DropUnanchored. The delays written on the way travel with each bubble in dieDelayCount.
void PlayState(Bubble* b, const std::string& state, bool trigger) {
  engine::Animator* anim = b ? b->anim.get() : nullptr;
  if (!anim) return;
  anim->SetEnabled(true);
  if (trigger) anim->SetTrigger("Touch");
  anim->Play(state);
}

// Counts as 0 when there is no current GameManager, so callers can add to it without a check.
int ComboCount() {
  GameManager* gm = GameManager::currentInstance;
  return gm ? gm->ComboCount : 0;
}

}  // namespace

// Compares by identity, not by colour, and scans the whole list.
bool BubbleBoardEndless::InList(const std::vector<engine::Ref<Bubble>>& list, const Bubble* b) const {
  return std::any_of(list.begin(), list.end(), [b](const engine::Ref<Bubble>& r) { return r.get() == b; });
}

// The first entry wins: a bubble that is already listed keeps its place, and its delay is not
// touched here. This lets several effects claim the same bubble in one throw.
void BubbleBoardEndless::AddToProcessList(Bubble* b, int dieDelay) {
  if (!b || InList(_nextProcessList, b)) return;
  b->dieDelayCount = dieDelay;
  _nextProcessList.emplace_back(b);
}

// Returns the first hit in list order, which need not be the nearest bubble. Callers use it as a
// yes or no test; the landing cell is worked out separately.
Bubble* BubbleBoardEndless::MeetAnyBubble(Vector3 pos, bool, Bubble*) {
  float C = Bubble::BUBBLE_COLLIDE_RADIUS;
  for (const auto& r : _bubbleList) {
    Bubble* b = r.get();
    if (!b) continue;
    Vector3 bp = b->transform().position();
    // The puzzle board's meeting box, which the aiming guide also draws.
    if (std::fabs(bp.y - pos.y) < C && std::fabs(bp.x - pos.x) < C) return b;
  }
  return nullptr;
}

void BubbleBoardEndless::UpdateFlyingBubble() {
  IGameplayController* gc = _gameplayController.get();
  if (!gc) return;
  float R = Bubble::BUBBLE_RADIUS;
  for (const auto& r : gc->_flyingBubbles) {
    Bubble* b = r.get();
    if (!b || !b->isMoving) continue;
    Vector3 p = b->transform().position();
    // Too far below the lowest bubble to touch anything, so the scan of the whole list is skipped.
    if (p.y < lowestBubblePos - R) continue;
    // Above the whole grid there is nothing to meet: the bubble stays at the top.
    if (MeetAnyBubble(p, true, b) || p.y >= highestBubblePos) {
      // AddFlyingBubble erases from the very list this loop walks, so the loop must end here.
      // Another bubble that touches in the same frame is attached on a later call.
      AddFlyingBubble(b);
      return;
    }
  }
}

void BubbleBoardEndless::AddFlyingBubble(Bubble* b) {
  IGameplayController* gc = _gameplayController.get();
  if (!b) return;
  if (gc) std::erase_if(gc->_flyingBubbles, [b](const engine::Ref<Bubble>& r) { return !r || r.get() == b; });
  b->isMoving = false;
  b->StopAllSequences();
  b->gameObject()->tag = "bubble";
  // The cell search below reads localPosition, which is only meaningful once the board is the
  // parent.
  b->transform().SetParent(&transform(), true);

  float R = Bubble::BUBBLE_RADIUS;
  engine::Transform& tr = b->transform();
  auto [col, row] = CellOf(tr.localPosition);
  // Backs out of an occupied cell along the flight path, a tenth of the velocity at a time. With a
  // velocity of (3, 6) each step moves the bubble by (-0.3, -0.6).
  for (int steps = 0; GetBubbleAtGrid(col, row) && steps < MAX_STEPS_BACK; ++steps) {
    Vector3 w = tr.position();
    w.x -= b->velocity.x / 10;
    w.y -= b->velocity.y / 10;
    if (w.x <= IGameplayController::LeftWall + R / 2 || w.x >= IGameplayController::RightWall - R / 2) {
      w.x = std::clamp(w.x, IGameplayController::LeftWall + R / 2, IGameplayController::RightWall - R / 2);
      // Flipping the sideways speed makes the way back follow the bounce off the wall instead of
      // sticking to it.
      b->velocity.x = -b->velocity.x;
    }
    tr.SetPosition(w);
    std::tie(col, row) = CellOf(tr.localPosition);
  }
  if (GetBubbleAtGrid(col, row)) {
    // Nowhere free behind it: the bubble goes on top of its column.
    while (GetBubbleAtGrid(col, row)) ++row;
  }
  // The bubble jumps to the exact place of its cell, whatever position the search ended on.
  tr.localPosition = CellLocalPosition(col, row);
  // Column and row have to be set before PutInCell and SetBubbleLinks, which are given nothing but
  // the bubble.
  b->_positionX = col;
  b->_positionY = row;
  b->linkedBubbles.clear();
  // UpdateProcessList skips a bubble whose KillID is not 0.
  b->KillID = 0;
  PutInCell(b);
  SetBubbleLinks(b);
  // At the front of the list, so a plasma blast reaches the thrown bubble first and gives it the
  // shortest wait.
  _bubbleList.insert(_bubbleList.begin(), engine::Ref<Bubble>(b));
  if (AudioClipManager::instance) AudioClipManager::instance->Land();

  PlayState(b, "Touched-ID-" + std::to_string(b->ID), true);
  for (const auto& nr : b->linkedBubbles) {
    Bubble* n = nr.get();
    if (!n) continue;
    PlayState(n, "Touched", false);
    if (n->ID == EndlessKinds::PLASMA_ID) {
      ActivePlasmaEffect(b->ID);
      AddToProcessList(n, 0);
    } else if (n->ID == EndlessKinds::THUNDER_ID) {
      ActiveThunderEffect(n);
    }
  }
  _lastFlyingBubble = b;
  needUpdateBoard = true;
}

// The wait is the distance in columns, so the blast runs outwards: from a root in column 4, the
// bubble in column 7 waits 3. The root is in the list too and gets 0.
void BubbleBoardEndless::ActiveThunderEffect(Bubble* root) {
  if (!root) return;
  for (const auto& r : _bubbleList)
    if (Bubble* b = r.get(); b && b->_positionY == root->_positionY)
      AddToProcessList(b, std::abs(b->_positionX - root->_positionX));
}

// Takes the bubbles of this colour across the whole board. The InList test comes before delay++ so
// that a bubble already claimed uses up no number and the waits run 1, 2, 3 without gaps.
void BubbleBoardEndless::ActivePlasmaEffect(int color) {
  int delay = 1;
  for (const auto& r : _bubbleList)
    if (Bubble* b = r.get(); b && b->ID == color && !InList(_nextProcessList, b)) AddToProcessList(b, delay++);
}

// Condition 0 follows only bubbles of the same ID without frost; another value takes every linked
// bubble. The container doubles as the visited set, and callers put the start bubble in it
// themselves.
void BubbleBoardEndless::GetConnectedBubble(Bubble* bubble, std::vector<engine::Ref<Bubble>>& container, int times,
                                            int condition, int counter) {
  if (!bubble) return;
  // Breadth first, ring by ring: a depth-first walk with a step limit reaches a near cell by a long
  // way first and then stops short of what lies behind it (a bomb would miss bubbles two steps away).
  Bubble* root = bubble->rootDelay ? bubble->rootDelay.get() : bubble;
  std::vector<Bubble*> ring{bubble}, next;
  // Takes times - counter rings: 2 and 1 give one ring, while a negative times runs until no new
  // bubble turns up.
  for (int depth = counter; !ring.empty() && (times < 0 || depth < times); ++depth) {
    next.clear();
    for (Bubble* from : ring)
      for (const auto& nr : from->linkedBubbles) {
        Bubble* n = nr.get();
        if (!n || n == bubble || InList(container, n)) continue;
        if (condition == 0 && (n->ID != bubble->ID || n->FrostedState > 0)) continue;
        n->rootDelay = root;
        // Steps in columns plus rows from the root: from (4, 10) to (6, 11) is 3.
        n->dieDelayCount = std::abs(n->_positionX - root->_positionX) + std::abs(n->_positionY - root->_positionY);
        container.emplace_back(n);
        next.push_back(n);
      }
    ring.swap(next);
  }
}

void BubbleBoardEndless::ResolveWildcard(Bubble* L) {
  int colour = -1;
  for (const auto& nr : L->linkedBubbles) {
    Bubble* n = nr.get();
    if (!n || !EndlessKinds::IsColourID(n->ID)) continue;
    colour = n->ID;
    _connectedList.clear();
    _connectedList.emplace_back(n);
    // Without this a root left from an earlier walk would be used for the distances.
    n->rootDelay = nullptr;
    GetConnectedBubble(n, _connectedList, -1, 0);
    // Two of a colour plus the wildcard itself make the three a match needs. If no neighbour has
    // such a group, the last coloured neighbour decides.
    if (_connectedList.size() >= 2) break;
  }
  _connectedList.clear();
  if (colour == -1) colour = GetRandomColor();
  if (colour == -1) colour = EndlessKinds::ColourID(1);
  L->SetBubbleColor(colour, 0, false, 0, -1);
  L->effectID = 0;
  // The next frame resolves it as that colour.
  needUpdateBoard = true;
}

void BubbleBoardEndless::UpdateProcessList() {
  IGameplayController* gc = _gameplayController.get();
  Bubble* L = _lastFlyingBubble.get();
  // Cleared at once so that a later pass cannot resolve the same throw again.
  _lastFlyingBubble = nullptr;
  if (L && EndlessKinds::IsColourID(L->ID)) {
    _connectedList.clear();
    _connectedList.emplace_back(L);
    L->rootDelay = L;
    L->dieDelayCount = 0;
    GetConnectedBubble(L, _connectedList, -1, 0);
    // The list includes the thrown bubble, so this means three or more.
    if (_connectedList.size() > 2) {
      if (gc && ComboCount() < MAX_COMBO) gc->SetComboCount(ComboCount() + 1);
      if (gc) gc->GiveComboReward(false, 1);
      for (const auto& r : _connectedList) AddToProcessList(r.get(), r ? r->dieDelayCount : 0);
    } else if (gc) {
      gc->SetComboCount(0);
    }
    _connectedList.clear();
  } else if (L && L->ID == EndlessKinds::WILDCARD_ID) {
    ResolveWildcard(L);
    // Put back because it was cleared above; the next pass then treats it as an ordinary coloured
    // throw.
    _lastFlyingBubble = L;
  } else if (L && L->ID == EndlessKinds::BOMB_ID) {
    AddToProcessList(L, 0);
    _connectedList.clear();
    _connectedList.emplace_back(L);
    L->rootDelay = L;
    // One ring, whatever the colour or frost; frosted bubbles are passed over when the list is
    // emptied below.
    GetConnectedBubble(L, _connectedList, 2, 1);
    for (const auto& r : _connectedList) AddToProcessList(r.get(), r ? r->dieDelayCount : 0);
    _connectedList.clear();
    if (gc) {
      gc->SetComboCount(ComboCount() + 1);
      gc->GiveComboReward(false, 1);
    }
  }

  bool popped = false;
  for (const auto& r : _nextProcessList) {
    Bubble* b = r.get();
    if (!b || b->KillID != 0 || b->FrostedState > 0) continue;
    RemoveFromGrid(b);
    if (gc && EndlessKinds::IsResourceID(b->ID)) gc->IncreaseResource();
    b->DisconnectBubble(true);
    if (gc) gc->AddBubbleToKillList(b);
    popped = true;
  }
  _nextProcessList.clear();
  if (gc && L) {
    // The scoring streak of the puzzle board: pops pay more throw after throw. Only a throw
    // counts: the pass that follows a pop resolves nothing, and resetting there made every pop
    // of the throw pay nothing (its points are counted when the pop plays, a frame later).
    if (popped)
      ++gc->shootScoredCount;
    else if (L->ID != EndlessKinds::WILDCARD_ID)
      gc->shootScoredCount = gc->shootDropedCount = 0;
  }
  if (popped) {
    needUpdateBoard = true;
    DropUnanchored();
    if (gc) gc->NeedExecutingBubbleList = true;
  }
  // While another pass is pending, after a pop or a wildcard, the throw stays locked.
  if (gc) {
    gc->needUpdateBullet = true;
    // Nothing slides back on this board: the next throw may follow.
    if (!needUpdateBoard) gc->isShooting = false;
  }
}

// Floods along the links from the newest row and the anchor bubbles; what is not reached falls.
// Popped bubbles must be disconnected before this runs, or the flood would pass through them.
void BubbleBoardEndless::DropUnanchored() {
  IGameplayController* gc = _gameplayController.get();
  int top = _currentRowCount - 1;
  std::vector<Bubble*> stack;
  std::unordered_map<const Bubble*, bool> held;
  for (const auto& r : _bubbleList) {
    Bubble* b = r.get();
    // Iron holds nothing up by itself, even in the top row, but stays if a held bubble links to
    // it.
    if (!b || b->ID == EndlessKinds::IRON_ID) continue;
    if (b->_positionY >= top || b->ID == EndlessKinds::ANCHOR_ID) {
      held[b] = true;
      stack.push_back(b);
    }
  }
  while (!stack.empty()) {
    Bubble* b = stack.back();
    stack.pop_back();
    for (const auto& nr : b->linkedBubbles)
      if (Bubble* n = nr.get(); n && !held.count(n)) {
        held[n] = true;
        stack.push_back(n);
      }
  }
  // Collected first, so that _bubbleList is not walked while bubbles are being taken off the grid.
  std::vector<Bubble*> drops;
  for (const auto& r : _bubbleList)
    if (Bubble* b = r.get(); b && !held.count(b)) drops.push_back(b);
  if (drops.empty()) return;
  if (gc) {
    ++gc->shootDropedCount;
    gc->GiveComboReward(true, static_cast<int>(drops.size()));
  }
  for (Bubble* b : drops) {
    RemoveFromGrid(b);
    if (gc && EndlessKinds::IsResourceID(b->ID)) gc->IncreaseResource();
    b->DisconnectBubble(false);
    if (gc) gc->AddBubbleToDropList(b);
  }
}

void BubbleBoardEndless::DropEveryThing() {
  IGameplayController* gc = _gameplayController.get();
  std::vector<engine::Ref<Bubble>> all;
  // The board is emptied before the bubbles are handed over, so no per-bubble removal from the
  // grid is needed.
  all.swap(_bubbleList);
  cells_.clear();
  for (const auto& r : all) {
    Bubble* b = r.get();
    if (!b) continue;
    b->DisconnectBubble(false);
    if (gc) gc->AddBubbleToDropList(b);
  }
  if (gc) gc->NeedExecutingBubbleList = true;
}
