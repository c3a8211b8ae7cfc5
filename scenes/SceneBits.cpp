/*
 * Switches sprites, animators and child objects on or off to match what is drawn or in view, and
 * applies a few one-time settings. Switch is the shared way to change a component and InView the
 * shared test against the main camera; without a camera everything counts as in view. The checks
 * run on each update, but a state is written only when it differs.
 */
#include "scenes/SceneBits.h"

#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Whether a point lies in the main camera's view.
bool InView(engine::Vector3 p) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return true;
  engine::Vector3 v = cam->WorldToViewport(p);
  // Tests the position alone, not the object's size: x = 1.05 is out, x = 1 is still in.
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void Switch(engine::Component* c, bool on) {
  if (c && c->enabled() != on) c->SetEnabled(on);
}

}  // namespace

void DisableAnimator::Awake() { animationA = gameObject()->GetComponent<engine::AnimationPlayer>(); }

void DisableAnimator::disableAnimator() {
  Switch(animator.get(), false);
  Switch(animationA.get(), false);
}

void DisableAnimator::Suicide() { engine::Destroy(gameObject(), 0.1f); }

void SetEnableEff::Update() {
  auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  const auto& children = transform().children();
  if (!sprite || children.empty()) return;
  bool drawn = sprite->enabled();
  engine::GameObject* child = children.front()->gameObject();
  if (child->activeSelf() != drawn) child->SetActive(drawn);
}

void VisibleController::Update() { Switch(animator.get(), InView(transform().position())); }

void Render::Update() {
  // Only the sprite is disabled, not the object, so this update keeps running and can switch it on
  // again.
  Switch(gameObject()->GetComponent<engine::SpriteRenderer>(), InView(transform().position()));
}

void ParticleSystemItem::Start() {
  if (auto* particles = gameObject()->GetComponent<engine::ParticleEmitter>()) particles->sortingOrder = sortingOrder;
}

void GameSetting::SetVolume(float f) { engine::AudioListener::SetVolume(f); }
