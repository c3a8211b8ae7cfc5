#pragma once
// The tutorial pieces of the game scene: the presenter's paw, the text bubble, the pointing arrows
// and the picture panel, wired to the tutorial controller.

class BubblePrefabManager;
class GameplayController;
class GameSceneController;

namespace content {

void BuildTutorials(GameplayController* gc, GameSceneController* scene, BubblePrefabManager* catalogue);

}  // namespace content
