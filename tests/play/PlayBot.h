#pragma once
// Picks where to throw: the lowest board bubble of the loaded colour that has a free cell below
// it, else the lowest bubble of any colour. Good enough to clear the early levels.
#include <cmath>
#include <optional>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "play/GameplayController.h"

namespace playtest {

// A throw may be aimed: play is on, a loaded bubble is at rest and no throw is under way.
inline bool ReadyToThrow(const GameplayController* gc) {
  return gc && gc->gameStarted && !gc->gameEnded && gc->_loadedBubble && !gc->_loadedBubble->isMoving &&
         !gc->isShooting && !gc->isThrowing && gc->shootDelay <= 0;
}

inline std::optional<engine::Vector3> PickTarget(GameplayController* gc) {
  if (!gc || !gc->_loadedBubble || !gc->_bubbleBoard) return std::nullopt;
  int colour = gc->_loadedBubble->ID;
  const Bubble* best = nullptr;
  const Bubble* any = nullptr;
  const engine::Vector3 from = gc->LoadedPosition->transform().position();
  for (auto& ref : *gc->_bubbleBoard->GetBubbleList()) {
    const Bubble* b = ref.get();
    if (!b || !b->gameObject()->activeInHierarchy() || b->markedToKill) continue;
    engine::Vector3 p = b->transform().position();
    if (p.y < from.y + 1 || p.y > GameplayController::TopWall + 1.5f) continue;  // on screen only
    engine::Vector3 onScreen = engine::Camera::WorldToScreenMain(p);
    if (engine::UISystem::Raycast({onScreen.x, onScreen.y})) continue;  // under a button or the HUD
    auto lower = [&](const Bubble* cur) {
      if (!cur) return true;
      float py = cur->transform().position().y;
      return p.y < py - 0.01f || (std::abs(p.y - py) < 0.01f && std::abs(p.x) < std::abs(cur->transform().position().x));
    };
    auto cells = gc->_bubbleBoard->NeighbourCells(b->_positionX, b->_positionY);
    bool open = !gc->_bubbleBoard->GetBubbleAt(cells[4].first, cells[4].second) ||
                !gc->_bubbleBoard->GetBubbleAt(cells[5].first, cells[5].second);
    if (!open) continue;
    if (lower(any)) any = b;
    if (b->ID == colour && lower(best)) best = b;
  }
  const Bubble* target = best ? best : any;
  if (!target) return std::nullopt;
  return target->transform().position();
}

// Where to press for the next throw, in screen pixels, when a throw may be aimed now.
inline std::optional<engine::Vector2> NextAimOnScreen(GameplayController* gc) {
  if (!ReadyToThrow(gc)) return std::nullopt;
  auto target = PickTarget(gc);
  if (!target) return std::nullopt;
  engine::Vector3 s = engine::Camera::WorldToScreenMain(*target);
  return engine::Vector2{s.x, s.y};
}

}  // namespace playtest
