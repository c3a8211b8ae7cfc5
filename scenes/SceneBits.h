#pragma once
// Small components the scenes share: switching off a finished animation and removing its object,
// a child that follows its parent's sprite, animation and drawing only while on screen, and the
// sorting order of a particle effect.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class AnimationPlayer;
}  // namespace engine

class DisableAnimator : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AnimationPlayer> animationA;  // its own object's, when it has one

  void Awake() override;
  void disableAnimator();
  // Destroys its own object 0.1 s later.
  void Suicide();
};

// While its object is active: its first child is shown exactly when its own sprite is drawn.
class SetEnableEff : public engine::Component {
 public:
  void Update() override;
};

// Switches `animator` off while its object is outside the camera's view, and on again inside it.
class VisibleController : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  void Update() override;
};

// Switches its object's sprite on when the object comes into view and off when it leaves.
class Render : public engine::Component {
 public:
  void Update() override;
};

// The sorting order its particle effect is drawn with.
class ParticleSystemItem : public engine::Component {
 public:
  int sortingOrder = 20;
  void Start() override;
};

// Class-level settings operations.
class GameSetting {
 public:
  static void SetVolume(float f);
  static void DisableOutOfBound() {}
  static void ShowPlayPopup(int, int, int) {}
};
