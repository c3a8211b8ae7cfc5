#pragma once
// A small skeletal layer: a rig of sprite parts (child objects with SpriteRenderers, built from the
// set's parts) and named keyframed animations over those parts.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationSet.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  explicit SkeletonAnimation(std::string_view resourcePath);
  explicit SkeletonAnimation(AnimationSetPtr set);
  ~SkeletonAnimation() override;

  void SetSkeleton(AnimationSetPtr set);  // builds the parts that are not children yet
  const AnimationSet* skeleton() const { return set_.get(); }

  // Sets the animation and starts it from its beginning; false (and a warning) when unknown.
  bool SetAnimation(std::string_view name, bool loop);
  void Restart() {
    time_ = 0;
    complete_ = false;
    fresh_ = true;
  }
  const std::string& AnimationName() const { return name_; }
  bool loop() const { return loop_; }
  bool isComplete() const { return complete_; }
  float time() const { return time_; }
  float timeScale = 1;
  bool unscaledTime = false;

  // Added to every part's own order.
  int sortingOrder = 0;
  void SetSortingOrder(int order);
  bool flipX = false;  // mirrors the rig about the object's origin

  void Awake() override;
  void Advance(float dt);
  unsigned serial() const { return serial_; }

 private:
  void BuildParts();
  AnimationSetPtr set_;
  const AnimationClip* clip_ = nullptr;
  std::string name_;
  bool loop_ = false;
  bool complete_ = false;
  bool built_ = false;
  bool fresh_ = false;
  float time_ = 0;
  unsigned serial_;
};

}  // namespace engine
