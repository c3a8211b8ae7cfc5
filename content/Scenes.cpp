/*
 * Ties scene names and build indices to the functions that build them. Builders are only handed
 * over here, not run, and the game scene registers itself through RegisterGameScene.
 */
#include "content/Scenes.h"

#include "content/GameScene.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterScenes() {
  using engine::SceneManager;
  SceneManager::Register(STARTUP_SCENE, STARTUP_SCENE_INDEX, BuildStartupScene);
  SceneManager::Register("HomeScene", HOME_SCENE_INDEX, BuildHomeScene);
  SceneManager::Register("LevelSelect", LEVEL_SELECT_SCENE_INDEX, BuildLevelSelectScene);
  RegisterGameScene();
  SceneManager::Register("TransitionScene", TRANSITION_SCENE_INDEX, BuildTransitionScene);
}

}  // namespace content
