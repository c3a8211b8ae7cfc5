#pragma once
// The cannon bubble's own behaviour, on the cannon display. The board gives it its cell and its
// cannon entry when it builds the level; the controller asks it once per throw whether it fires.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

class CannonBubbleManager : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;  // the cannon display's animation
  int _OrgPositionX = 0;
  int _OrgPositionY = 0;
  int range = 0;             // kept from the cannon entry; the firing rule does not use it
  int freq = 0;              // a shot every freq throws
  std::vector<int> randomrange;  // colours a shot may have
  int count = 0;             // throws since the last shot

  void Awake() override;
  // Counts a throw; every freq throws the cannon fires.
  void Randomchance();
  // Fires into the nearest free cell, searching outwards from the cannon's own cell.
  void SetBubbleLinks();
  void CreateBubbleCannonShot(int colour, int x, int y);
};
