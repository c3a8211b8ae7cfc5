/*
 * Starts a state on the display's own animator if its controller has that state, and otherwise on
 * a shared clip player.
 */
#include "bubble/BubbleAnim.h"

#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"

namespace BubbleAnim {

bool Play(engine::GameObject* display, std::string_view state) {
  if (!display) return false;
  if (auto* animator = display->GetComponent<engine::Animator>();
      animator && animator->controller() && animator->controller()->Find(state)) {
    animator->SetEnabled(true);
    animator->Play(state);
    return true;
  }
  auto* player = display->GetComponent<engine::AnimationPlayer>();
  // The player is added on first need and found again by later calls. An unknown state returns
  // false and starts nothing.
  if (!player) player = display->AddComponent<engine::AnimationPlayer>("anim/bubble");
  if (!player->clips() || !player->clips()->Find(state)) return false;
  player->SetEnabled(true);
  return player->Play(state);
}

}  // namespace BubbleAnim
