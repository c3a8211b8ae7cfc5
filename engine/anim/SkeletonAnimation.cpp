/*
 * Builds a rig of child objects from a set's parts and plays the set's clips over it. BuildParts
 * runs once per set, from Awake, SetSkeleton or the first Advance that finds it undone.
 * SetAnimation picks a clip and restarts the clock; Advance then applies the flip, moves the time
 * and samples the clip on the rig. clip_ points into set_, so replacing the set clears it.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
constexpr const char* kRig = "Rig";
}

SkeletonAnimation::SkeletonAnimation() : serial_(NextSerial()) {
  Registry<SkeletonAnimation>::Add(this);
  AnimationSystem::EnsureInstalled();
}
SkeletonAnimation::SkeletonAnimation(std::string_view resourcePath) : SkeletonAnimation() { set_ = AnimationSet::Load(resourcePath); }
SkeletonAnimation::SkeletonAnimation(AnimationSetPtr set) : SkeletonAnimation() { set_ = std::move(set); }
SkeletonAnimation::~SkeletonAnimation() { Registry<SkeletonAnimation>::Remove(this); }

void SkeletonAnimation::Awake() { BuildParts(); }

void SkeletonAnimation::SetSkeleton(AnimationSetPtr set) {
  set_ = std::move(set);
  clip_ = nullptr;
  name_.clear();
  built_ = false;
  if (gameObject()) BuildParts();
}

// Parts hang under a "Rig" child so flipping mirrors them without touching the object's own scale.
void SkeletonAnimation::BuildParts() {
  if (built_ || !set_ || !gameObject()) return;
  built_ = true;
  Transform* rig = transform().Find(kRig);
  if (!rig) rig = &GameObject::Create(kRig, &transform())->transform();
  for (const SkeletonPart& p : set_->parts) {
    Transform* parent = rig;
    if (!p.parent.empty()) {
      // The search sees only objects that already exist, so a parent must come before its children
      // in the parts list.
      parent = rig->FindDeep(p.parent);
      if (!parent) {
        Debug::LogWarning("Skeleton " + set_->name + ": part '" + p.name + "' names unknown parent '" + p.parent + "'");
        parent = rig;
      }
    }
    // A child that already has this name is kept untouched, with its own transform and sprite.
    if (parent->Find(p.name)) continue;
    GameObject* part = GameObject::Create(p.name, parent);
    part->transform().localPosition = p.position;
    part->transform().localEulerAngles = {0, 0, p.rotation};
    part->transform().localScale = {p.scale.x, p.scale.y, 1};
    if (!p.sprite.empty()) {
      auto* r = part->AddComponent<SpriteRenderer>(Sprite::Load(p.sprite));
      r->size = p.size;
      r->sortingOrder = sortingOrder + p.order;
    }
  }
}

void SkeletonAnimation::SetSortingOrder(int order) {
  sortingOrder = order;
  if (!set_ || !gameObject()) return;
  Transform* rig = transform().Find(kRig);
  if (!rig) return;
  // Parts without a sprite have no renderer and are skipped.
  for (const SkeletonPart& p : set_->parts)
    if (Transform* t = rig->FindDeep(p.name))
      if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) r->sortingOrder = order + p.order;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
  const AnimationClip* clip =
      FindClipOrWarn(set_.get(), name, "SkeletonAnimation", gameObject(), "animation", "(no skeleton file)");
  if (!clip) return false;
  clip_ = clip;
  name_ = clip->name;
  loop_ = loop;
  Restart();
  return true;
}

void SkeletonAnimation::Advance(float dt) {
  if (!built_) BuildParts();
  Transform* rig = transform().Find(kRig);
  if (!rig) return;
  // Taking the absolute value first makes the flip repeatable: a scale of 2 stays at -2 while
  // flipX is set, instead of changing sign each frame.
  float sx = std::fabs(rig->localScale.x);
  rig->localScale.x = flipX ? -sx : sx;
  if (!clip_) return;
  if (fresh_)
    fresh_ = false;
  else
    time_ += dt * timeScale * clip_->speed;
  float length = clip_->length;
  float t = time_;
  if (loop_ && length > 0) {
    // With a length of 2, a time of 5 shows 1. The loop flag given to SetAnimation decides this,
    // not the clip's own, and a zero length is kept out because fmod would give NaN.
    t = std::fmod(time_, length);
  } else if (time_ >= length) {
    // Just short of the end: a clip marked looping would wrap an exact end back to its start.
    t = clip_->loop ? std::max(0.0f, length - 1e-4f) : length;
    // Stays set until Restart, while time_ keeps growing.
    complete_ = true;
  }
  clip_->Sample(*rig->gameObject(), t);
}

}  // namespace engine
