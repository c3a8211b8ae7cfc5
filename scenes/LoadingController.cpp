#include "scenes/LoadingController.h"

#include "engine/SceneManager.h"

void LoadingController::Start() { StartSequence(GoHome()); }

engine::Sequence LoadingController::GoHome() {
  co_await engine::Wait(OPENING_TIME);
  engine::SceneManager::LoadScene("HomeScene");
}
