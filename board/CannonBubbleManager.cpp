/*
 * Counts throws and, when enough have passed, shoots a coloured bubble into the nearest free cell.
 * Randomchance does the counting, SetBubbleLinks searches the hexagonal grid and picks a colour,
 * and CreateBubbleCannonShot builds the bubble, enters it on the board and sends it off. The board
 * is reached through the controller's shared Instance, and without either of them no shot is made.
 */
#include "board/CannonBubbleManager.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "board/BubbleBoard.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "bubble/MovingQueue.h"
#include "bubble/BubbleAnim.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "rules/MapData.h"
#include "services/audio/AudioClipManager.h"

void CannonBubbleManager::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
}

void CannonBubbleManager::Randomchance() {
  count += 1;
  // With freq 3 the third throw fires; with freq 1 or less each throw does. The count restarts
  // even if the search found no free cell.
  if (count >= freq) {
    SetBubbleLinks();
    count = 0;
  }
}

void CannonBubbleManager::SetBubbleLinks() {
  IGameplayController* gc = IGameplayController::Instance;
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!board || !board->mapData) return;
  if (randomrange.empty()) {
    engine::Debug::LogError("CannonBubbleManager: the cannon at (" + std::to_string(_OrgPositionX) + ", " +
                            std::to_string(_OrgPositionY) + ") has no colours to fire");
    return;
  }
  // Packs a cell into one number. The unsigned cast keeps a negative y from spreading its sign
  // bits over x.
  auto key = [](int x, int y) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y); };
  int top = board->mapData->mapSizeY;
  // Array rows count downwards from the top: with top 10 and lengthY 12, y runs from 10 to -1.
  auto insideArray = [&](int x, int y) { return x >= 0 && x <= 11 && top - y >= 0 && top - y < board->lengthY; };
  // Cells outside the grid and occupied cells are expanded too, so the search goes around them; it
  // ends once every cell of the array has been seen.
  const int arrayCells = 12 * board->lengthY;
  int seenInside = insideArray(_OrgPositionX, _OrgPositionY) ? 1 : 0;
  std::vector<std::pair<int, int>> visited{{_OrgPositionX, _OrgPositionY}};
  std::unordered_set<std::int64_t> seen{key(_OrgPositionX, _OrgPositionY)};
  for (size_t i = 0; i < visited.size() && seenInside < arrayCells; ++i) {
    // Copied, not referenced, because adding to visited below can move its storage.
    auto [x, y] = visited[i];
    // Compared with 0 and not 1, since the remainder of a negative odd row is -1.
    int s = y % 2 != 0 ? 1 : 0;
    const std::pair<int, int> cells[6] = {{x - 1, y},     {x + s - 1, y + 1}, {x + s, y + 1},
                                          {x + 1, y},     {x + s, y - 1},     {x + s - 1, y - 1}};
    for (auto [cx, cy] : cells) {
      if (!seen.insert(key(cx, cy)).second) continue;
      visited.emplace_back(cx, cy);
      if (insideArray(cx, cy)) ++seenInside;
      // Cells are met in order of steps from the cannon, so the first valid one is nearest; ties
      // go by the order in cells, left first.
      if (board->IsValidPosition(cx, cy)) {
        int colour = randomrange[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomrange.size())))];
        CreateBubbleCannonShot(colour, cx, cy);
        return;
      }
    }
  }
}

void CannonBubbleManager::CreateBubbleCannonShot(int colour, int x, int y) {
  IGameplayController* gc = IGameplayController::Instance;
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  if (!board) return;
  const engine::Prefab& prefab = gc->BubblePrefab.valid() ? gc->BubblePrefab : board->BubblePrefab;
  engine::GameObject* obj = engine::Instantiate(prefab, transform().position(), prefab.rotation);
  Bubble* bubble = obj ? obj->GetComponent<Bubble>() : nullptr;
  if (!bubble) {
    engine::Debug::LogError("CannonBubbleManager: the bubble template '" + prefab.name + "' has no Bubble");
    // An object without a Bubble is destroyed, or it would stay in the scene.
    if (obj) engine::Destroy(obj);
    return;
  }
  bubble->gameplayController = gc;
  bubble->SetBubbleColor(colour, 0, false, 0, -1);
  obj->transform().SetPosition(transform().position());

  board->AddCannonBubble(bubble, x, y);
  engine::Vector3 local = obj->transform().localPosition;
  engine::Vector3 from{local.x, local.y, -1};
  engine::Vector3 to = board->IndexToPosition(x, y);
  // The factor turns radians into degrees: a target equally far right and up gives 45. The parent
  // is turned, not the cannon itself.
  float angle = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
  if (engine::Transform* parent = transform().parent()) parent->SetEulerAngles({0, 0, angle});

  if (engine::Animator* a = anim.get()) {
    a->SetEnabled(true);
    a->Play("CannonShot");
  } else {
    BubbleAnim::Play(gameObject(), "CannonShot");
  }
  if (AudioClipManager::instance) AudioClipManager::instance->Explosion();
  // Without a mover the bubble is put straight into its cell.
  if (MovingQueue* mover = bubble->movingQueue.get())
    mover->moveToLocal(to, 0.2f, engine::Vector3::zero());
  else
    obj->transform().localPosition = to;
}
