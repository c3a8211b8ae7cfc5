/*
 * Runs a state machine whose states are the clips of an AnimationSet. Play, OnEnable,
 * SetController and transitions all start a state through Enter. Each frame Advance checks
 * transitions first, so a new state is shown in the same frame, then moves the time and samples
 * the clip onto the object. clip_ points into set_, so the two must change together.
 */
#include "engine/anim/Animator.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationSystem.h"

namespace engine {

Animator::Animator() : serial_(NextSerial()) {
  Registry<Animator>::Add(this);
  AnimationSystem::EnsureInstalled();
}
Animator::Animator(std::string_view resourcePath) : Animator() { set_ = AnimationSet::Load(resourcePath); }
Animator::Animator(AnimationSetPtr set) : Animator() { set_ = std::move(set); }
Animator::~Animator() { Registry<Animator>::Remove(this); }

void Animator::SetController(AnimationSetPtr set) {
  set_ = std::move(set);
  // The old clip may have been freed with the old set. Bools and triggers are kept.
  clip_ = nullptr;
  state_.clear();
  playing_ = false;
  if (set_ && isActiveAndEnabled() && !set_->defaultState.empty()) Enter(set_->Find(set_->defaultState), 0);
}

void Animator::OnEnable() {
  // Enabling starts again from the default state, as a freshly shown object should look.
  if (set_ && !set_->defaultState.empty()) Enter(set_->Find(set_->defaultState), 0);
}

void Animator::Enter(const AnimationClip* clip, float time) {
  clip_ = clip;
  state_ = clip ? clip->name : std::string();
  time_ = time;
  playing_ = clip != nullptr;
  fresh_ = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimationClip* clip = FindClipOrWarn(set_.get(), state, "Animator", gameObject(), "state", "(no animation file)");
  if (!clip) return;
  // A normalizedTime of 0.5 on a 2 second clip starts at 1 second.
  Enter(clip, normalizedTime * clip->length);
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end())
    bools_.emplace(std::string(name), value);
  else
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end())
    triggers_.emplace(std::string(name), true);
  else
    it->second = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

// Goes past 1 in a looping state, since time_ is not wrapped: 5 seconds into a 2 second clip gives
// 2.5.
float Animator::normalizedTime() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 0; }

// The first match in file order wins, and at most one transition is taken per call. When a trigger
// is named, the bool is not looked at.
void Animator::CheckTransitions() {
  if (!set_) return;
  for (const AnimTransition& t : set_->transitions) {
    if (t.from != "Any" && t.from != state_) continue;
    if (!t.trigger.empty()) {
      auto it = triggers_.find(t.trigger);
      if (it == triggers_.end() || !it->second) continue;
      // Using a trigger clears it. One that fits no transition from the current state stays set
      // until a later state can use it.
      it->second = false;
    } else {
      // Without the state check, an "Any" transition would restart its target each frame while the
      // bool holds.
      if (GetBool(t.boolName) != t.boolValue || state_ == t.to) continue;
    }
    Enter(set_->Find(t.to), 0);
    return;
  }
}

void Animator::Advance(float dt) {
  CheckTransitions();
  if (!clip_ || !playing_) return;
  const AnimationClip* clip = clip_;
  // A state's first frame shows its start; later frames advance first, so the pose is the current time's.
  if (fresh_)
    fresh_ = false;
  else
    time_ += dt * speed * clip->speed;
  if (clip->loop || time_ < clip->length) {
    clip->Sample(*gameObject(), time_);
  } else {
    // The step may overshoot the end, so the last pose is shown exactly. The excess time is
    // dropped, and a following state starts at 0 on the next frame.
    clip->Sample(*gameObject(), clip->length);
    if (!clip->next.empty() && set_->Find(clip->next))
      Enter(set_->Find(clip->next), 0);
    else
      playing_ = false;
  }
}

}  // namespace engine
