#include "play/GameplayController.h"

#include <algorithm>
#include <cmath>

#include "board/CannonBubbleManager.h"
#include "bubble/Bubble.h"

GameplayController::GameplayController() { Instance = this; }

GameplayController::~GameplayController() {
  if (Instance == this) Instance = nullptr;
}

void GameplayController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

engine::Vector2 GameplayController::GetVelocity(float angle) const {
  float rad = angle * engine::Mathf::Deg2Rad;
  return engine::Vector2(std::cos(rad), std::sin(rad)) / _FlyingSpeedDiv;
}

namespace {

template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T* item) {
  auto it = std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void GameplayController::AddToLstSmokeBubble(Bubble* b) { lstSmokeBubble.emplace_back(b); }
void GameplayController::RemoveToLstSmokeBubble(Bubble* b) { RemoveFrom(lstSmokeBubble, b); }
void GameplayController::AddToListCannon(CannonBubbleManager* c) { lstCannon.emplace_back(c); }
void GameplayController::RemoveToListCannon(CannonBubbleManager* c) { RemoveFrom(lstCannon, c); }
