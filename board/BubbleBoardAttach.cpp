// Attaching a flying bubble: the meeting test, bumper deflection, the cell choice and what the
// bubble does to its new neighbours.
#include <cmath>
#include <string>

#include "board/BubbleBoard.h"
#include "board/IGameplayController.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "rules/BubbleIds.h"
#include "rules/MapData.h"
#include "services/audio/AudioClipManager.h"

namespace {

constexpr float RAD2DEG = 57.29578f;

// A bumper's own shape, the collider of its display.
bool IsBumperShape(const engine::Collider2D* c) {
  // The nearest Bubble on the collider's own object or above it decides, so a collider on a child
  // display answers for the bubble that owns it. A chain with no Bubble gives false.
  for (const engine::Transform* t = &c->gameObject()->transform(); t; t = t->parent())
    if (const Bubble* b = t->gameObject()->GetComponent<Bubble>()) return b->IsABounce();
  return false;
}

// Whether a bumper's shape lies within 0.2 of a flying bubble at p. Only bumpers count: the aiming
// area, falling bubbles and the bubble's own colliders are no part of the rule.
bool BumperShapeNear(engine::Vector3 p) {
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({p.x, p.y}, 0.2f))
    if (IsBumperShape(c)) return true;
  return false;
}

float DirectionDegrees(engine::Vector2 v) {
  // atan2 gives -180 to 180, and the loop lifts negative angles by a full turn: a velocity of (0,
  // -1) gives -90 and then 270. AngledBumperDirection compares against fixed angles and relies on
  // this range.
  float a = std::atan2(v.y, v.x) * RAD2DEG;
  while (a < 0) a += 360;
  return a;
}

bool IsLeftLeaningBumper(int id) { return BubbleIds::BumperOrientation(id) == BubbleIds::DEG_MINUS_60; }
bool IsRightLeaningBumper(int id) { return BubbleIds::BumperOrientation(id) == BubbleIds::DEG_PLUS_60; }

// New flight direction off an angled bumper, from the direction A of the velocity.
float AngledBumperDirection(int id, bool isBounced, float A, float vy) {
  bool left = IsLeftLeaningBumper(id);
  if (isBounced) {
    // Mirrors a falling bubble about the 120 degree line: the mirror image is 240 - A, with a full
    // turn added to keep it positive. Straight down, A = 270, gives 330, which is down and to the
    // right.
    if (left && vy < 0) return 600 - A;
    if (left) {
      // t is the angle from the 120 degree line, and w is 2t up to t = 90 and 360 - 2t beyond it.
      // A = 90 gives t = 30, w = 60 and a new direction of 150. A = 40 gives 40 + 160 = 200, which
      // is over 180 and becomes 20.
      float t = std::fabs(A - 120), w = 180 - 2 * std::fabs(90 - t);
      if (A > 30) {
        float n = A + w;
        return n > 180 ? n - 180 : n;
      }
      // For shallow flight to the right, at 30 degrees or less: A = 20 gives t = 100 and w = 160,
      // so the result is 20 + 360 - 160 = 220.
      return A + 360 - w;
    }
    // A falling bubble has A above 180 here, so the expression comes to 480 - A, the mirror image
    // about the 60 degree line. Straight down, 270, gives 210, down and to the left.
    if (vy < 0) return A + 180 - 2 * std::fabs(A - 150);
    float t = std::fabs(A - 60), w = 180 - 2 * std::fabs(90 - t);
    return A < 150 ? A + w : (360 - A) + w;
  }
  // Before its first bounce, a bubble that is not rising keeps its direction.
  if (vy <= 0) return A;
  float t = std::fabs(A - (left ? 120.0f : 60.0f));
  return A + 2 * t > 180 ? std::fabs(A - 2 * t) : A + 2 * t;
}

void PlayTouched(Bubble* b) {
  engine::Animator* anim = b->anim.get();
  if (!anim) return;
  anim->SetEnabled(true);
  if (!b->IsABounce()) anim->Play("Touched");
}

AudioClipManager* Audio() { return AudioClipManager::instance; }

}  // namespace

// Moves no bubble itself: it tests each flying one against the grid and either lands it, lets
// MeetAnyBubble turn it off a bumper, or leaves it alone. At most one bubble lands per call
// through the two returns below.
void BubbleBoard::UpdateFlyingBubble() {
  IGameplayController* gc = _gameplayController.get();
  if (!gc || !mapData) return;
  float R = Bubble::BUBBLE_RADIUS;
  // The loop runs over a copy of the controller's list, because landing a bubble erases it from
  // the original in DetachFromFlight.
  for (const engine::Ref<Bubble>& ref : BubbleList(gc->_flyingBubbles)) {
    Bubble* bubble = ref.get();
    if (!bubble) continue;
    engine::Vector3 p = bubble->transform().position();
    // More than a radius below the lowest grid bubble there is nothing to meet yet, so the search
    // is skipped.
    if (p.y < lowestBubblePos - R) continue;
    // The board's origin is the height of its top row. A bubble above it has met nothing, so it
    // lands with no met bubble and its cell comes from its position alone.
    if (p.y > transform().position().y) {
      AddFlyingBubble(bubble, nullptr);
      return;
    }
    // The meeting is tested one velocity step ahead, while the landing cell is worked out from the
    // present position, before the bubble sinks into the one it met.
    engine::Vector3 ahead{p.x + bubble->velocity.x, p.y + bubble->velocity.y, 0};
    Bubble* met = MeetAnyBubble(ahead, true, bubble);
    // A bumper has already been dealt with inside MeetAnyBubble, so the flight goes on and the
    // loop moves to the next bubble.
    if (met && !met->IsABounce()) {
      AddFlyingBubble(bubble, met);
      return;
    }
  }
}

// With a null root this is a plain probe that returns the bubble at pos and changes nothing. With
// a root it also acts: a bumper changes the root's flight, and another bubble is remembered in
// touchedBubble.
Bubble* BubbleBoard::MeetAnyBubble(engine::Vector3 pos, bool, Bubble* root) {
  float C = Bubble::BUBBLE_COLLIDE_RADIUS;
  if (pos.y < lowestBubblePos - (C + reduceY)) return nullptr;
  // Runs from the newest bubble to the oldest and stops at the first hit, so the latest addition
  // wins when several are in reach.
  for (size_t i = _bubbleList.size(); i-- > 0;) {
    Bubble* b = _bubbleList[i].get();
    if (!b) continue;
    engine::Vector3 bp = b->transform().position();
    // A square test, not a circle: both the sideways and the vertical distance must be below C.
    if (std::fabs(bp.y - pos.y) >= C || std::fabs(bp.x - pos.x) >= C) continue;
    if (!root) return b;
    if (b->IsABounce()) {
      // The turn is worked out before isBounced is set, because the bumper formulas differ between
      // a first bounce and later ones. The search must end here too: the bumper may have seated
      // the root, which adds to the list being walked.
      CalculateVelocity(root, b);
      root->isBounced = true;
      return b;
    }
    // The bubble met last is reported once. Meeting it again gives null and ends the search.
    if (root->touchedBubble.get() == b) return nullptr;
    root->touchedBubble = b;
    return b;
  }
  return nullptr;
}

// Carries out what BumperDeflection decides: the bubble is either seated in a cell at once, or
// flies on with a new velocity.
void BubbleBoard::CalculateVelocity(Bubble* root, Bubble* b) {
  BumperTurn turn = BumperDeflection(b, root->velocity, root->isBounced, root->transform().position());
  if (turn.intoCell) {
    AddFlyingBubble(root, turn.cellX, turn.cellY);
    return;
  }
  root->velocity = turn.velocity;
}

// Only computes the outcome and changes neither bubble nor board. The result starts with the
// incoming velocity, so an angled bumper leaves the flight unchanged when there is no controller
// to turn an angle into a velocity.
BubbleBoard::BumperTurn BubbleBoard::BumperDeflection(const Bubble* b, engine::Vector2 v, bool isBounced,
                                                      engine::Vector3 at) const {
  BumperTurn turn{v};
  int id = b->ID;
  if (IsLeftLeaningBumper(id) || IsRightLeaningBumper(id)) {
    // A corner bumper on an odd row beside the wall would trap the bubble: put it below the bumper.
    if ((id == BubbleIds::BUMPERS[1][BubbleIds::DEG_PLUS_60] || id == BubbleIds::BUMPERS[2][BubbleIds::DEG_MINUS_60]) &&
        (b->_positionX == 0 || b->_positionX == 10) && b->_positionY % 2 == 1 &&
        BumperShapeNear(at)) {
      turn.intoCell = true;
      // The cell is one row down, since row numbers fall towards the bottom, and on the wall side.
      // A bumper at column 10, row 7 sends the bubble to column 11, row 6.
      turn.cellX = b->_positionX == 0 ? 0 : 11;
      turn.cellY = b->_positionY - 1;
      return turn;
    }
    float N = AngledBumperDirection(id, isBounced, DirectionDegrees(v), v.y);
    if (IGameplayController* gc = _gameplayController.get()) turn.velocity = gc->GetVelocity(N);
    return turn;
  }
  // For these two bumpers a shape close by reverses the sideways motion, so (3, 4) becomes (-3,
  // 4). In the remaining cases the vertical motion is reversed, giving (3, -4).
  if ((id == BubbleIds::BUMPERS[1][BubbleIds::DEG_0] || id == BubbleIds::BUMPERS[2][BubbleIds::DEG_0]) &&
      BumperShapeNear(at))
    turn.velocity = {-v.x, v.y};
  else
    turn.velocity = {v.x, -v.y};
  return turn;
}

// Row mapSizeY lies at local height 0 and rows count down from there: with mapSizeY 20, a point
// three row pitches below the origin is in row 17. Rows above the top are cut to the top row. The
// column is not limited, so callers clamp it. mapData must be set.
std::pair<int, int> BubbleBoard::CellOfLocalPosition(engine::Vector3 local) const {
  float R = Bubble::BUBBLE_RADIUS, P = RowPitch();
  int row = mapData->mapSizeY + engine::Mathf::RoundToInt(local.y / P);
  // A shifted row starts half a cell to the right, so that offset is taken off before rounding.
  int col = engine::Mathf::RoundToInt((local.x - (IsShiftedRow(row) ? R / 2 : 0)) / R);
  if (row > mapData->mapSizeY) row = mapData->mapSizeY;
  return {row, col};
}

// Both AddFlyingBubble overloads call this before seating the bubble. It has to leave the flying
// list first, because AppendFlyingBubble later asks whether others are still in flight and would
// otherwise count this one.
void BubbleBoard::DetachFromFlight(Bubble* root) {
  movingDelay = 0;
  if (IGameplayController* gc = _gameplayController.get()) {
    auto& flying = gc->_flyingBubbles;
    std::erase_if(flying, [root](const engine::Ref<Bubble>& r) { return r.get() == root; });
    gc->waitToFinishTime = 0;
  }
  IGameplayController::DROP_DELAY_TIME = 0;
  root->isMoving = false;
  root->gameObject()->tag = "bubble";
  root->transform().SetParent(&transform(), true);
}

// Picks the cell in three stages: the nearest cell by position, a sideways correction for a
// deflected bubble, then stepping back along the path while the cell is taken. The row returned
// may lie below the present array, so the caller must grow the array before storing.
std::pair<int, int> BubbleBoard::LandingCell(engine::Vector3 at, engine::Vector2 velocity, bool isBounced,
                                             const Bubble* metBubble, bool* steppedBack) const {
  float R = Bubble::BUBBLE_RADIUS;
  engine::Vector3 step{velocity.x / 10, velocity.y / 10, 0};
  auto cellAt = [this](engine::Vector3 p) { return CellOfLocalPosition(transform().InverseTransformPoint(p)); };
  auto [row, col] = cellAt(at);

  // A deflected bubble that met a bubble of another row takes the free cell beside it on that side.
  if (isBounced && metBubble && metBubble->_positionY != row) {
    // In a shifted row the neighbours above and below are at col and col + 1, otherwise at col - 1
    // and col. For col 5 in a shifted row, d is 5 on the left and 6 on the right.
    int s = IsShiftedRow(row) ? 1 : 0;
    auto cell = [this](int r, int c) { return GetBubbleAt(c, r); };
    bool belowArray = ArrayRow(row - 1) >= lengthY;
    bool aboveTop = row + 1 > mapData->mapSizeY;
    int mx = metBubble->_positionX, my = metBubble->_positionY;
    if (mx != col) {
      int cand = mx < col ? col - 1 : col + 1;
      int d = mx < col ? col + s - 1 : col + s;
      bool offSide = mx < col ? d < 0 : d > 11;
      Bubble* tested = nullptr;
      // For a met bubble in a lower row the diagonal neighbour below is tested, or the cell beside
      // when there is no such neighbour. For one in a higher row the diagonal above is tested, and
      // a position off the board counts as empty.
      if (my < row)
        tested = offSide || belowArray ? cell(row, cand) : cell(row - 1, d);
      else
        tested = offSide || aboveTop ? nullptr : cell(row + 1, d);
      // Only the tested cell decides, and cand itself may be taken. The stepping loop further down
      // deals with that.
      if (!tested) col = cand;
    }
  }
  // The column becomes an array index below, so it must be within 0 to 11 before the first lookup.
  col = std::clamp(col, 0, 11);
  int indY = mapData->mapSizeY - row;

  // The cell is taken: step back along the path, bouncing off the side walls, until one is free.
  // Stepping back moves by -step; a bubble at rest goes down.
  if (step.x == 0 && step.y == 0) step.y = RowPitch() / 10;
  int guard = 0;
  engine::Vector3 p = at;
  // Ends at an empty cell or at a row outside the array. A row past the bottom counts as free
  // because the caller adds rows for it.
  while (indY < lengthY && indY >= 0 && _bubblesArray[static_cast<size_t>(indY) * COLUMNS + col]) {
    if (steppedBack) *steppedBack = true;
    if (++guard > 5000) {  // far more steps than the whole board is tall
      // Stepping upwards into a full top row never ends; go down instead.
      step = {0, std::fabs(RowPitch()) / 10, 0};
      guard = 0;
    }
    p = p - step;
    // The bubble's centre stays half a cell inside each wall, and its sideways step turns round
    // there, so the way back follows the same zigzag as the flight.
    float left = IGameplayController::LeftWall + R / 2, right = IGameplayController::RightWall - R / 2;
    if (p.x <= left) {
      p.x = left;
      step.x = -step.x;
    } else if (p.x >= right) {
      p.x = right;
      step.x = -step.x;
    }
    std::tie(row, col) = cellAt(p);
    col = std::clamp(col, 0, 11);
    indY = mapData->mapSizeY - row;
  }
  return {row, col};
}

// Lands a bubble in a cell chosen from its position. metBubble may be null, and then LandingCell
// skips the sideways correction.
void BubbleBoard::AddFlyingBubble(Bubble* root, Bubble* metBubble) {
  if (!root || !mapData) return;
  DetachFromFlight(root);
  bool stepped = false;
  auto [row, col] = LandingCell(root->transform().position(), root->velocity, root->isBounced, metBubble, &stepped);
  int indY = mapData->mapSizeY - row;
  if (stepped) engine::Debug::Log("_bubblesArray: cell taken, stepped back to row " + std::to_string(row));
  while (indY >= lengthY) GrowBubblesArray();
  AppendFlyingBubble(root, col, row, indY);
}

// Lands a bubble in a given cell, as a corner bumper asks for.
void BubbleBoard::AddFlyingBubble(Bubble* root, int x, int y) {
  if (!root || !mapData) return;
  // A row above the top, a column off the board or a taken cell is turned away before anything is
  // detached. A row below the array is accepted, since the array grows to hold it.
  if (x < 0 || x > 11 || mapData->mapSizeY - y < 0 || GetBubbleAt(x, y)) {
    // The cell is not free: choose one from where the bubble is.
    engine::Debug::LogWarning("BubbleBoard: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                              ") cannot take the bubble; choosing its cell from its position");
    AddFlyingBubble(root, nullptr);
    return;
  }
  DetachFromFlight(root);
  int indY = mapData->mapSizeY - y;
  while (indY >= lengthY) GrowBubblesArray();
  AppendFlyingBubble(root, x, y, indY);
}

// Seats the bubble and lets its new neighbours react. The caller must have detached it from
// flight, grown the array to hold indY and picked a free cell.
void BubbleBoard::AppendFlyingBubble(Bubble* root, int x, int y, int indY) {
  IGameplayController* gc = _gameplayController.get();
  engine::Transform& tr = root->transform();
  tr.localPosition = CellLocalPosition(x, y);
  if (root->effectID == 0 || root->effectID == Bubble::EFFECT_RAINBOW)
    tr.localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};

  root->_positionX = x;
  root->_positionY = y;
  // The links must exist before the neighbour loop below, which finds the reactions by walking
  // them.
  SetBubbleLinks(root);
  _bubbleList.emplace_back(root);
  _bubblesArray[static_cast<size_t>(indY) * COLUMNS + x] = root;
  if (Audio()) Audio()->Land();

  if (root->effectID == 0) PlayTouched(root);

  distance = 0;
  if (root->effectID > 0) {
    float height = tr.position().y;
    if (height > IGameplayController::TopWall) {
      // Records how far the bubble sits above the top wall: a height of 5.2 with the wall at 5.0
      // gives 0.2, and the flag asks for the board to be moved.
      distance = height - IGameplayController::TopWall;
      needUpdateMoving = true;
    }
    UpdateProccessListForSpecialBubble(root, &_connectedList, nullptr);
  }

  bool drained = false;
  bool death = false;
  // Walks a copy of the links, because a reaction may change the bubble's own list.
  for (const engine::Ref<Bubble>& ref : BubbleList(root->linkedBubbles)) {
    Bubble* n = ref.get();
    if (!n) continue;
    switch (n->ID) {
      case BubbleIds::SPIKE:
        if (Audio()) Audio()->SpikeHit();
        // A spike marks the landed bubble, not itself. The cloud, smoke and lantern cases below
        // mark the neighbour instead.
        root->markedToKill = true;
        AddToProcessList(root);
        break;
      case BubbleIds::DEATH:
        if (Audio()) Audio()->DeathActive();
        n->StartSequence(n->ActiveDeath());
        _lastFlyingBubble = nullptr;
        needUpdateBoard = true;
        // Ends the loop after this neighbour, so later ones do not react, and keeps the block
        // after the loop from making this bubble the last flying one again.
        death = true;
        break;
      case BubbleIds::CLOUD:
      case BubbleIds::SMOKE_SHOWN: case BubbleIds::SMOKE_HIDDEN:
      case BubbleIds::SMALL_SMOKE_SHOWN: case BubbleIds::SMALL_SMOKE_HIDDEN:
      case BubbleIds::EMPTIED:
        n->isInSpecialList = true;
        n->markedToKill = true;
        AddToProcessList(n);
        break;
      case BubbleIds::LANTERN_DRAIN:
        n->isInSpecialList = true;
        n->markedToKill = true;
        AddToProcessList(n);
        // Several drain lanterns may touch the same bubble, but the bottles are drained once per
        // landing.
        if (!drained) {
          drained = true;
          if (gc && gc->bottles) gc->bottles->DrainLanterns();
        }
        break;
      default: break;
    }
    if (death) break;
    if (n != root && n->effectID >= 1) UpdateProccessListForSpecialBubble(n, &_connectedList, nullptr);
    if (!n->IsABounce() && !n->IsSmoke()) StartSequence(MoveTouchedBubble(root, n));
  }

  if (!death) {
    bool othersFlying = gc && std::any_of(gc->_flyingBubbles.begin(), gc->_flyingBubbles.end(),
                                          [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
    // The landed bubble counts as the last one only when no live bubble is still in flight.
    _lastFlyingBubble = othersFlying ? nullptr : root;
    needUpdateBoard = true;
  }

  // A grid bubble no longer flies or collides.
  for (auto* body : root->gameObject()->GetComponents<engine::Rigidbody2D>()) engine::Destroy(body);
  // The body was just destroyed, so the pointer to it must not be kept.
  root->rigid = nullptr;
  for (auto* collider : root->gameObject()->GetComponents<engine::Collider2D>()) engine::Destroy(collider);
}

// Pushes the touched bubble away from the landed one in two equal steps, 0.03 seconds apart, then
// puts it back. The root is read only before the first wait, so it need not outlive it.
engine::Sequence BubbleBoard::MoveTouchedBubble(Bubble* root, Bubble* touchedBubble) {
  // A Ref instead of the raw pointer, because the bubble may be destroyed during a wait and has to
  // be tested afterwards.
  engine::Ref<Bubble> touched(touchedBubble);
  IGameplayController* gc = _gameplayController.get();
  engine::Vector3 from = root->transform().position(), to = touchedBubble->transform().position();
  float a = std::atan2(to.y - from.y, to.x - from.x) * RAD2DEG;
  engine::Vector2 v = gc ? gc->GetVelocity(a) / 6 : engine::Vector2{};
  engine::Vector3 d{v.x, v.y, 0};
  engine::Vector3 home = touchedBubble->transform().localPosition;
  touchedBubble->transform().localPosition = home + d;
  // A bubble that has left the grid meanwhile (popping or falling) is left to its own motion.
  auto stillInGrid = [&] { return touched && touched->transform().parent() == &transform(); };
  co_await engine::Wait(0.03f);
  if (!stillInGrid()) co_return;
  touched->transform().localPosition = touched->transform().localPosition + d;
  co_await engine::Wait(0.03f);
  if (!stillInGrid()) co_return;
  touched->transform().localPosition = home;
}

// Puts a cannon's bubble into a known cell. Unlike a landing, it sets off no neighbour reactions
// and does not raise needUpdateBoard.
void BubbleBoard::AddCannonBubble(Bubble* b, int x, int y) {
  if (!b || !mapData) return;
  b->transform().localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
  b->transform().SetParent(&transform(), true);
  b->_positionX = x;
  b->_positionY = y;
  while (mapData->mapSizeY - y >= lengthY) GrowBubblesArray();
  // Rows below the array were added just above, so what fails here is a column off the board or a
  // row above the top.
  if (!IsInsideArray(x, y)) {
    engine::Debug::LogError("BubbleBoard: cannon shot into cell (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside the grid");
    return;
  }
  SetBubbleLinks(b);
  _bubbleList.emplace_back(b);
  SetBubbleAt(x, y, b);
}
