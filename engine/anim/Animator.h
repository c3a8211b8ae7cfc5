#pragma once
// Plays named states (clips) of an AnimationSet on its object, with bool parameters and triggers
// driving the set's transitions. A once state holds its last frame, or enters its "next" state.
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationSet.h"

namespace engine {

class Animator : public Component {
 public:
  Animator();
  explicit Animator(std::string_view resourcePath);  // loads data/<resourcePath>.json
  explicit Animator(AnimationSetPtr set);
  ~Animator() override;

  void SetController(AnimationSetPtr set);
  const AnimationSet* controller() const { return set_.get(); }

  // Starts a state from normalizedTime (0..1). An unknown state logs a warning and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  const std::string& currentState() const { return state_; }
  bool IsInState(std::string_view name) const { return state_ == name; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  bool isPlaying() const { return playing_; }  // false once a once state has ended
  float speed = 1;
  bool unscaledTime = false;  // keeps playing while the game's time scale is 0

  void OnEnable() override;
  // Called by the animation phase.
  void Advance(float dt);
  unsigned serial() const { return serial_; }

 private:
  void Enter(const AnimationClip* clip, float time);
  void CheckTransitions();
  AnimationSetPtr set_;
  const AnimationClip* clip_ = nullptr;
  std::string state_;
  float time_ = 0;
  bool playing_ = false;
  bool fresh_ = false;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;
  unsigned serial_;
};

}  // namespace engine
