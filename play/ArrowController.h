#pragma once
// The aiming guide: a line of dots from the launch point in the aimed direction and, when the line
// meets a side wall or a bumper, a second leg showing the rebound. Its class-wide deflection point
// tells a flying bubble where a bumper turns it.
#include <array>
#include <string>
#include <vector>

#include "board/IArrowController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}
class GameplayController;

// What the guide found at one dot.
struct CheckPos {
  bool check = true;                           // the dot may be shown
  float angle = -1;                            // the angle passed in, when a bumper was met
  engine::Vector3 position{0, 0, 0};           // non-zero only when a bumper was met
};

class ArrowController : public IArrowController {
 public:

  // Editor values.
  int lengthNormal = 40;
  int lengthExtend = 2;
  int LimitLevel = 5;
  engine::Prefab DotObject;
  std::array<std::string, 7> colorPack{"art/aimdot_blue",  "art/aimdot_red",  "art/aimdot_yellow",
                                       "art/aimdot_green", "art/aimdot_white", "art/aimdot_pink",
                                       "art/aimdot_purple"};
  engine::Ref<GameplayController> gameplayController;
  engine::Ref<engine::GameObject> extender;        // holds the rebound leg
  engine::Ref<engine::GameObject> partsContainer;  // holds the main dots; turns with the aim
  engine::Ref<engine::GameObject> startPoint;

  std::vector<engine::SpriteRenderer*> ArrowParts;     // nearest first
  std::vector<engine::SpriteRenderer*> extenderParts;  // along the rebound leg
  int currentID = -1;
  bool stopped = false;
  int needExtend = 0;  // 0 none, -1 left wall, 1 right wall, 2 bumper
  float bounceY = 0;

  void Awake() override;

  // Turns the main line to the angle (degrees, 0 right, 90 up).
  void SetAngle(float angle);
  float Angle() const;

  void CreateDots();
  void UpdateArrow(bool powerUp);
  CheckPos CheckDirection(engine::Vector3 pos, float angle);
  void UpdateDotColor(int id, int effectID);
  void SetHighlightVisible(bool visible);
  void SetArrowScalingDelay();

  static int ColorIndex(int id, int effectID);

 private:
  engine::Sequence ArrowScalingDelay();
  // Follows the aimed throw step by step, as the flight and the board's meeting test will, to its
  // first bumper and through that bumper's turns; gives where it leaves and at what angle. False
  // when something else comes first or the wall-corner rule takes the bubble into a cell.
  bool FollowThroughBumper(engine::Vector3& leave, float& angle) const;
  static bool Leave(engine::Vector3 p, engine::Vector2 v, engine::Vector3& leave, float& angle);
};
