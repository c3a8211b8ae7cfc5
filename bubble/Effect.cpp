/*
 * Shows blasts, sweeps, vine overlays and birds, and recycles the objects of the first three. A
 * cell effect is taken from EffectBubbles or instantiated, placed and played, then handed to
 * HiddenEffect, which hides it after a delay and puts it back in the queue. Rings and sweeps wait
 * RING_STEP between steps and stop once the board they draw on is gone. Vine overlays go through
 * Spawner instead and keep one cached object per type, filled by the same HiddenEffect.
 */
#include "bubble/Effect.h"

#include <algorithm>

#include "board/BubbleBoard.h"
#include "bubble/BirdFly.h"
#include "bubble/Bubble.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "board/IGameplayController.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float RING_STEP = 0.15f;  // between the rings of a blast and the columns of a sweep
constexpr int CELL_ORDER = 2;       // cell effects draw over the bubbles

// Whether the board an effect runs on still exists (effects without a board run in world space).
class BoardWatch {
 public:
  // The flag is needed because an empty reference alone cannot tell a board that was destroyed
  // from one that was never given.
  explicit BoardWatch(Transform* parent) : had_(parent != nullptr), board_(parent ? parent->gameObject() : nullptr) {}
  bool gone() const { return had_ && !board_; }

 private:
  bool had_;
  engine::Ref<GameObject> board_;
};

bool OnBoard(int column) { return column >= 0 && column < BubbleBoard::COLUMNS; }

// Angle, order and flip are all written on each use, since a recycled object still carries the
// look of its last cell.
void SetCellLook(GameObject* obj, float angle, bool flip) {
  obj->transform().localEulerAngles = {0, 0, angle};
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) {
    r->sortingOrder = CELL_ORDER;
    r->flipX = flip;
  }
}

}  // namespace

Effect::Effect() { instance = this; }

Effect::~Effect() {
  // Cleared only if it still points here, so the end of an old player does not unregister a newer
  // one.
  if (instance == this) instance = nullptr;
}

void Effect::Awake() { instance = this; }

void Effect::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int Effect::Parity(int y) const {
  IGameplayController* gc = gameplayController ? gameplayController.get() : IGameplayController::Instance;
  if (gc && gc->_bubbleBoard) return gc->_bubbleBoard->IsShiftedRow(y) ? 1 : 0;
  // Adding 2 keeps negative rows right: -3 % 2 is -1 in C++, which becomes 1 here.
  return ((y % 2) + 2) % 2;
}

Vector3 Effect::CellPosition(int x, int y) const {
  IGameplayController* gc = gameplayController ? gameplayController.get() : IGameplayController::Instance;
  if (gc && gc->_bubbleBoard) return gc->_bubbleBoard->IndexToPosition(x, y);
  // Without a board this is a plain grid that ignores the shift of odd rows.
  return {x * Bubble::BUBBLE_RADIUS, y * Bubble::BUBBLE_RADIUS, -1};
}

// Takes the oldest idle object and places it in the parent's local space. Null comes back only
// when a new object is needed and the prefab is not set.
GameObject* Effect::TakeCellEffect(int x, int y, Transform* parent) {
  GameObject* obj = nullptr;
  if (!EffectBubbles.empty()) {
    obj = EffectBubbles.front().get();
    EffectBubbles.pop_front();
  }
  // An entry destroyed while it waited in the queue reads as null. It has already been popped, so
  // it is dropped and a new object takes its place.
  if (!obj || obj->activeSelf()) {
    if (!effect.valid()) return nullptr;
    obj = engine::Instantiate(effect, parent);
  } else {
    obj->SetActive(true);
  }
  if (obj->transform().parent() != parent) obj->transform().SetParent(parent, false);
  obj->transform().localPosition = CellPosition(x, y);
  return obj;
}

void Effect::ShowCell(int x, int y, Transform* parent, std::string_view state, float angle, float hideAfter) {
  GameObject* obj = TakeCellEffect(x, y, parent);
  if (!obj) return;
  SetCellLook(obj, angle, false);
  if (auto* a = obj->GetComponent<engine::Animator>()) a->Play(state);
  // Paired with the decrement in HiddenEffect for type -1; raise it only for an object that is
  // handed over there.
  ++activeCells_;
  StartSequence(HiddenEffect(-1, obj, hideAfter));
}

void Effect::CreateFireBall(int x, int y, float angle, Transform* parent) {
  ShowCell(x, y, parent, "FireActive", angle, 0.9f);
}

engine::Sequence Effect::ActiveFire(int x, int y, Transform* parent) {
  BoardWatch board(parent);
  // In the rows above and below, the two neighbours are at x - q and x + p. For x = 5 these are
  // columns 5 and 6 in a shifted row (p = 1) and 4 and 5 in the others (p = 0).
  const int p = Parity(y), q = 1 - p;
  CreateFireBall(x, y, 0, parent);
  co_await engine::Wait(RING_STEP);
  if (board.gone()) co_return;
  CreateFireBall(x - 1, y, 90, parent);
  CreateFireBall(x - q, y + 1, 0, parent);
  CreateFireBall(x + p, y + 1, 0, parent);
  CreateFireBall(x + 1, y, -90, parent);
  CreateFireBall(x + p, y - 1, 180, parent);
  CreateFireBall(x - q, y - 1, 180, parent);
  co_await engine::Wait(RING_STEP);
  if (board.gone()) co_return;
  // The twelve cells at distance 2. Rows two away have the same shift as row y, so only the rows
  // next to it need p: with x = 5 and p = 1 their outer cells are 4 and 7.
  CreateFireBall(x - 2, y, 90, parent);
  CreateFireBall(x - 2 + p, y + 1, 40, parent);
  CreateFireBall(x - 1, y + 2, 20, parent);
  CreateFireBall(x, y + 2, 0, parent);
  CreateFireBall(x + 1, y + 2, -20, parent);
  CreateFireBall(x + 1 + p, y + 1, -40, parent);
  CreateFireBall(x + 2, y, -90, parent);
  CreateFireBall(x + 1 + p, y - 1, 230, parent);
  CreateFireBall(x + 1, y - 2, 210, parent);
  CreateFireBall(x, y - 2, 180, parent);
  CreateFireBall(x - 1, y - 2, 150, parent);
  CreateFireBall(x - 2 + p, y - 1, 130, parent);
}

// Only type 3 is held to the board's columns; types 1 and 2 draw the cell as given and look alike.
void Effect::CreateEarthBall(int x, int y, Transform* parent, int type) {
  // The wave's bound keeps to the twelve columns of the board.
  if (type == 3 && !OnBoard(x)) return;
  ShowCell(x, y, parent, type == 3 ? "SunExplore" : "EarthActive", 0, 1.5f);
}

void Effect::ActiveEarth(int x, int y, Transform* parent) {
  const int p = Parity(y), q = 1 - p;
  const int cells[7][2] = {{x, y},     {x - 1, y},     {x - q, y + 1}, {x + p, y + 1},
                           {x + 1, y}, {x + p, y - 1}, {x - q, y - 1}};
  // All seven cells appear at once. With no wait in between, the board cannot vanish halfway and
  // no BoardWatch is needed.
  for (const auto& c : cells) CreateEarthBall(c[0], c[1], parent, 1);
}

void Effect::ActiveEarthFire(int x, int y, Transform* parent) {
  const int p = Parity(y), q = 1 - p;
  // The centre, its 6 neighbours and the 12 cells around those, shown in a single step.
  const int cells[19][2] = {{x, y},         {x - 1, y},         {x - q, y + 1},     {x + p, y + 1}, {x + 1, y},
                            {x + p, y - 1}, {x - q, y - 1},     {x - 2, y},         {x - 2 + p, y + 1},
                            {x - 1, y + 2}, {x, y + 2},         {x + 1, y + 2},     {x + 1 + p, y + 1},
                            {x + 2, y},     {x + 1 + p, y - 1}, {x + 1, y - 2},     {x, y - 2},
                            {x - 1, y - 2}, {x - 2 + p, y - 1}};
  for (const auto& c : cells) CreateEarthBall(c[0], c[1], parent, 2);
}

engine::Sequence Effect::ActiveEarthRun(int x, int y, Transform* parent) {
  BoardWatch board(parent);
  const int p = Parity(y), q = 1 - p;
  if (CombineFirstEffect.valid()) {
    GameObject* flash = engine::Instantiate(CombineFirstEffect, parent);
    flash->transform().localPosition = CellPosition(x, y);
    if (auto* r = flash->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = CELL_ORDER;
    // The flash is not recycled. It lasts 1.5 s, so it is still visible when the wave starts after
    // 0.85 s.
    engine::Destroy(flash, 1.5f);
  }
  co_await engine::Wait(0.85f);
  if (board.gone()) co_return;
  CreateEarthBall(x, y, parent, 3);
  co_await engine::Wait(RING_STEP);
  if (board.gone()) co_return;
  const int ring1[6][2] = {{x - 1, y}, {x - q, y + 1}, {x + p, y + 1}, {x + 1, y}, {x + p, y - 1}, {x - q, y - 1}};
  for (const auto& c : ring1) CreateEarthBall(c[0], c[1], parent, 3);
  co_await engine::Wait(RING_STEP);
  if (board.gone()) co_return;
  const int ring2[12][2] = {{x - 2, y},         {x - 2 + p, y + 1}, {x - 1, y + 2}, {x, y + 2},
                            {x + 1, y + 2},     {x + 1 + p, y + 1}, {x + 2, y},     {x + 1 + p, y - 1},
                            {x + 1, y - 2},     {x, y - 2},         {x - 1, y - 2}, {x - 2 + p, y - 1}};
  for (const auto& c : ring2) CreateEarthBall(c[0], c[1], parent, 3);
  co_await engine::Wait(RING_STEP);
  // From here the wave spreads sideways only, within rows y - 3 to y + 3. Eleven steps suffice to
  // go from column 0 to column 11 along row y, and cells beyond the edges are dropped by
  // CreateEarthBall.
  for (int i = 3; i <= 11; ++i) {
    // Tested at the top, so it covers both the wait before the loop and the one that ends each
    // pass.
    if (board.gone()) co_return;
    // The left and right edges of the band at distance i. For x = 5, p = 0 and i = 3, row y gets
    // columns 2 and 8, rows y ± 1 get 2 and 7, rows y ± 2 get 3 and 7, and rows y ± 3 get 3 and 6.
    const int band[14][2] = {{x - i, y},
                             {x - i + p, y + 1},
                             {x - i + 1, y + 2},
                             {x - i + 1 + p, y + 3},
                             {x - i + 1 + p, y - 3},
                             {x - i + 1, y - 2},
                             {x - i + p, y - 1},
                             {x + i - 2 + p, y + 3},
                             {x + i - 1, y + 2},
                             {x + i - 1 + p, y + 1},
                             {x + i, y},
                             {x + i - 1 + p, y - 1},
                             {x + i - 1, y - 2},
                             {x + i - 2 + p, y - 3}};
    for (const auto& c : band) CreateEarthBall(c[0], c[1], parent, 3);
    if (i == 3) {
      // Rows y ± 3 are first reached in this step, so the gap between the two edges must be filled
      // once: columns 4 and 5 in the example above.
      const int corners[4][2] = {{x - q, y + 3}, {x + p, y + 3}, {x + p, y - 3}, {x - q, y - 3}};
      for (const auto& c : corners) CreateEarthBall(c[0], c[1], parent, 3);
    }
    co_await engine::Wait(RING_STEP);
  }
}

// Returns the slot by reference so that HiddenEffect can replace its content. Type 0 and unknown
// types share Tree1Green, matching the fallback to prefab 0 in BreakLeafBubble.
engine::Ref<GameObject>& Effect::VineSlot(int type) {
  switch (type) {
    case 1: return Tree3Green;
    case 2: return Tree11Green;
    case 3: return Tree3Red;
    default: return Tree1Green;
  }
}

void Effect::BreakLeafBubble(Vector3 pos, int type) {
  const engine::Prefab& prefab = LeafPrefabs[type >= 1 && type <= 3 ? type : 0];
  Spawner(type, {pos.x, pos.y, -3}, prefab, VINE_TIME, nullptr);
}

// Reuses the cached overlay only while it is idle, otherwise makes another. The new one is not
// stored here; it enters the slot when HiddenEffect returns it. The position is local with a
// parent and in world space without.
GameObject* Effect::Spawner(int type, Vector3 pos, const engine::Prefab& prefab, float TIME, Transform* parent) {
  engine::Ref<GameObject>& cached = VineSlot(type);
  GameObject* obj = nullptr;
  if (cached && !cached->activeSelf()) {
    obj = cached.get();
    if (obj->transform().parent() != parent) obj->transform().SetParent(parent, false);
    obj->SetActive(true);
  } else {
    if (!prefab.valid()) return nullptr;
    obj = engine::Instantiate(prefab, parent);
  }
  if (parent)
    obj->transform().localPosition = pos;
  else
    obj->transform().SetPosition(pos);
  StartSequence(HiddenEffect(type, obj, TIME));
  return obj;
}

engine::Sequence Effect::HiddenEffect(int type, engine::Ref<GameObject> obj, float waitTime) {
  co_await engine::Wait(waitTime);
  // Counted down before the null test, so cells destroyed along with their board still leave the
  // count.
  if (type == -1) --activeCells_;
  if (!obj) co_return;
  obj->SetActive(false);
  if (type == -1) {
    // Queued only after being switched off, which keeps active effects out of the queue.
    EffectBubbles.push_back(obj);
    co_return;
  }
  // Say A is in the slot and B was made while A was showing. If A ends first, B later finds A
  // idle, destroys it and takes the slot. If B ends first, it takes the slot while A is still
  // active, and A destroys B on its own return.
  engine::Ref<GameObject>& slot = VineSlot(type);
  // Two overlays of one type overlapped: the one returned last is kept, the other is let go.
  if (slot && slot.get() != obj.get() && !slot->activeSelf()) engine::Destroy(slot.get());
  slot = obj;
}

engine::Sequence Effect::Sweep(Transform* m_transform, int fromColumn, int toColumn, int fromRow, int toRow,
                               std::string_view state, float hideAfter, bool rotate) {
  // Effects are placed beside the given object, under its parent. Without one they run in world
  // space and the board test never stops the sweep.
  Transform* parent = m_transform ? m_transform->parent() : nullptr;
  BoardWatch board(parent);
  const bool ascending = fromColumn <= toColumn;
  const int step = ascending ? 1 : -1;
  // Sweeps keep to the twelve columns of the board.
  const int first = std::clamp(fromColumn, 0, BubbleBoard::COLUMNS - 1);
  // Clamping keeps the order of the two ends, so step still leads from first to last. A sweep from
  // -3 to 14 becomes 0 to 11, and one from 13 to 15 shows column 11 once.
  const int last = std::clamp(toColumn, 0, BubbleBoard::COLUMNS - 1);
  // Has no end condition because the direction varies; the break after the last column ends it, so
  // a sweep with equal ends still draws its column.
  for (int column = first;; column += step) {
    if (board.gone()) co_return;
    for (int row = std::min(fromRow, toRow); row <= std::max(fromRow, toRow); ++row) {
      GameObject* obj = TakeCellEffect(column, row, parent);
      if (!obj) continue;
      // Rotated sweeps turn to face their direction; the others keep angle 0 and are mirrored when
      // they run towards lower columns.
      SetCellLook(obj, rotate ? (ascending ? 270.0f : 90.0f) : 0.0f, !rotate && !ascending);
      if (auto* a = obj->GetComponent<engine::Animator>()) a->Play(state);
      ++activeCells_;
      StartSequence(HiddenEffect(-1, obj, hideAfter));
    }
    // Also waited after the last column, so a full sweep of twelve columns takes 1.8 s.
    co_await engine::Wait(RING_STEP);
    if (column == last) break;
  }
}

engine::Sequence Effect::ActiveFireCombineEffect(Transform* m_transform, int fromColumn, int toColumn, int fromRow,
                                                 int toRow) {
  return Sweep(m_transform, fromColumn, toColumn, fromRow, toRow, "FireActive", 1.0f, true);
}

engine::Sequence Effect::ActiveWaterCombineEffect(Transform* m_transform, int fromCol, int toCol, int fromRow,
                                                  int toRow, int type) {
  return Sweep(m_transform, fromCol, toCol, fromRow, toRow, type != 0 ? "WaterExplore" : "WaterActive", 1.4f, false);
}

void Effect::BurstDragon(Vector3 Pos) {
  if (!DragonBurst.valid()) return;
  // tmp remembers just the latest burst, while each burst has its own removal after 2 s.
  tmp = engine::Instantiate(DragonBurst, Pos, {0, 0, 0});
  engine::Destroy(tmp.get(), 2.0f);
}

void Effect::CreateBird() {
  // A second egg before the first flew replaces the waiting flock rather than leaving it behind.
  for (auto* copy : {&newPrefab, &Bird2NewPrefab, &bird4Prefab, &bird5Prefab})
    if (*copy) engine::Destroy(copy->get());
  auto copyOf = [](const engine::Prefab& prefab) -> GameObject* {
    return prefab.valid() ? engine::Instantiate(prefab) : nullptr;
  };
  // The names do not line up: newPrefab holds the copy of Bird2, and Bird2NewPrefab that of bird3.
  // A template that is not set leaves its reference empty.
  newPrefab = copyOf(Bird2);
  Bird2NewPrefab = copyOf(bird3);
  bird4Prefab = copyOf(birds[0]);
  bird5Prefab = copyOf(birds[1]);
}

void Effect::EnableBird() {
  if (BirdFly::instance) BirdFly::instance->FlyGo();
}

void Effect::DisableBird() {
  if (BirdFly::instance) BirdFly::instance->disableGo();
}
