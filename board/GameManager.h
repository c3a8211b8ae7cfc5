#pragma once
// The record of the level being played: score, best score, star targets, lantern fills, forced
// first colours and the kits to rescue. Written fresh for every game scene.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class GameManager : public engine::Component {
 public:
  static inline GameManager* currentInstance = nullptr;

  GameManager() { currentInstance = this; }
  ~GameManager() override;
  void OnDestroy() override;

  int CurrentScore = 0;
  int CurrentHighScore = 0;
  int EndlessLastScore = 0, EndlessTargetScore = 0;
  int ComboCount = 0;
  int CurrentResource = 0;
  int RequiredResource = 1;
  float bombFill = 0, horzFill = 0, snakeFill = 0, fireFill = 0;
  int forcedFirstBubble = -1, forcedSecondBubble = -1;
  int targetVoved = 0;  // kits to rescue
  int result = 0;       // kits released so far
  bool isCompleted = false;
  std::array<int, 3> StarTargets{0, 0, 0};
  // Scene objects a kit needs; wired by the scene, since lookups by name skip inactive objects.
  engine::Ref<engine::GameObject> KitList, BabySaved;
};
