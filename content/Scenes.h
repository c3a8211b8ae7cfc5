#pragma once
// Every scene of the game, registered by name with its build index.
namespace content {

inline constexpr int STARTUP_SCENE_INDEX = 0;
inline constexpr int HOME_SCENE_INDEX = 1;
inline constexpr int LEVEL_SELECT_SCENE_INDEX = 2;
// GAME_SCENE_INDEX (3) is in GameScene.h.
inline constexpr int TRANSITION_SCENE_INDEX = 4;
inline constexpr const char* STARTUP_SCENE = "StartupScene";

void BuildStartupScene();
void BuildHomeScene();
void BuildLevelSelectScene();
void BuildTransitionScene();

// Registers the start-up scene, "HomeScene", "LevelSelect", "GameScene" and "TransitionScene".
void RegisterScenes();

}  // namespace content
