#pragma once
// The game scene: camera, play field points and areas, the thrower, the aiming guide, the HUD,
// the banners and the pause, win, lose and extra-bubbles popups, wired to their controllers.
#include "engine/Prefab.h"

namespace content {

inline constexpr int GAME_SCENE_INDEX = 3;

// Builds the scene into the current world (the scene builder registered as "GameScene").
void BuildGameScene();
// Registers "GameScene" with the scene manager.
void RegisterGameScene();

// The aiming guide (also cloned for the triple shot).
engine::Prefab ArrowPrefab();

}  // namespace content
