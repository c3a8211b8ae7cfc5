/*
 * Runs one clip at a time from a shared set: Play picks the clip and rewinds, and each Advance
 * moves the time and samples the pose. A once clip is sampled at its exact length, then cleared.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

AnimationPlayer::AnimationPlayer() : serial_(NextSerial()) {
  Registry<AnimationPlayer>::Add(this);
  AnimationSystem::EnsureInstalled();
}
AnimationPlayer::AnimationPlayer(std::string_view resourcePath) : AnimationPlayer() { set_ = AnimationSet::Load(resourcePath); }
AnimationPlayer::AnimationPlayer(AnimationSetPtr set) : AnimationPlayer() { set_ = std::move(set); }
AnimationPlayer::~AnimationPlayer() { Registry<AnimationPlayer>::Remove(this); }

void AnimationPlayer::SetClips(AnimationSetPtr set) {
  set_ = std::move(set);
  // clip_ was looked up in the old set and must not be used with the new one.
  clip_ = nullptr;
}

void AnimationPlayer::OnEnable() {
  if (!playAutomatically.empty()) Play(playAutomatically);
}

bool AnimationPlayer::Play(std::string_view name) {
  const AnimationClip* clip = FindClipOrWarn(set_.get(), name, "AnimationPlayer", gameObject(), "clip", "(no animation file)");
  if (!clip) return false;
  clip_ = clip;
  last_ = clip->name;
  time_ = 0;
  fresh_ = true;
  return true;
}

void AnimationPlayer::Stop() { clip_ = nullptr; }

void AnimationPlayer::Advance(float dt) {
  if (!clip_) return;
  const AnimationClip* clip = clip_;
  // The first call after Play shows time 0 before any time is added.
  if (fresh_)
    fresh_ = false;
  else
    time_ += dt * speed * clip->speed;
  if (clip->loop || time_ < clip->length) {
    clip->Sample(*gameObject(), time_);
  } else {
    clip->Sample(*gameObject(), clip->length);
    // Sampling can switch objects on, and OnEnable may call Play; a clip started that way must
    // survive.
    if (clip_ == clip) clip_ = nullptr;
  }
}

}  // namespace engine
