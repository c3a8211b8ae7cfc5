#include "play/LoadingSceneController.h"

#include "engine/SceneManager.h"

void LoadingSceneController::AsyncLoadScene(std::string name, bool needGraph) {
  NextSceneName = std::move(name);
  NeedGraphic = needGraph;
  engine::SceneManager::LoadScene("TransitionScene");
}

void LoadingSceneController::Start() {
  if (loadingCanvas) loadingCanvas->SetActive(NeedGraphic);
  StartSequence(LoadNextScene());
}

engine::Sequence LoadingSceneController::LoadNextScene() {
  operation_ = engine::SceneManager::LoadSceneAsync(NextSceneName);
  // The picture gets one drawn frame before the switch; then the engine activates the scene.
  operation_->allowSceneActivation = false;
  co_await engine::NextFrame();
  while (operation_->progress < 0.9f) co_await engine::NextFrame();
  operation_->allowSceneActivation = true;
}
