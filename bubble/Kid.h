#pragma once
// A kit to rescue: rides inside its bubble until released, then flies to the nearer side of the
// screen, shows the rescue banner and, as the last one needed, completes the level.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class SkeletonAnimation;
class Transform;
}  // namespace engine

class Kid : public engine::Component {
 public:
  // 0: the look inside the bubble; 1: the free look that idles and flies.
  std::array<engine::Ref<engine::GameObject>, 2> Children;
  engine::Transform* _transform = nullptr;
  engine::Ref<engine::GameObject> kitList, babysaved;
  engine::Vector3 destination{0, 0, 0};
  float finallyY = 0;
  float distance1 = 0, distance2 = 0;

  void Awake() override;
  void Start() override;

  engine::Sequence ActiveNormalState();
  void Move();
  engine::Sequence tweenTo(engine::Vector3 destination, float duration, float delayTime, engine::Vector3 manipulate);
  engine::Sequence NonActiveObj(float t);
  engine::Sequence ShowBabySave();

  engine::SkeletonAnimation* FreeLook() const;
  bool released() const { return released_; }

 private:
  void ComputeDistances();
  void FaceNearerSide();
  void FaceRight(bool right);
  bool released_ = false;
};
