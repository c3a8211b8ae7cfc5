#pragma once
// Plays one named clip at a time on its object (the legacy-style player): Play("Appear").
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimationSet.h"

namespace engine {

class AnimationPlayer : public Component {
 public:
  AnimationPlayer();
  explicit AnimationPlayer(std::string_view resourcePath);
  explicit AnimationPlayer(AnimationSetPtr set);
  ~AnimationPlayer() override;

  void SetClips(AnimationSetPtr set);
  const AnimationSet* clips() const { return set_.get(); }
  // Clip played when the object is enabled ("" plays nothing).
  std::string playAutomatically;

  // Starts the clip from its beginning; false (and a warning) when there is no such clip.
  bool Play(std::string_view clip);
  void Stop();
  bool isPlaying() const { return clip_ != nullptr; }
  bool IsPlaying(std::string_view clip) const { return clip_ && clip_->name == clip; }
  const std::string& lastPlayed() const { return last_; }
  float time() const { return time_; }
  float speed = 1;
  bool unscaledTime = false;

  void OnEnable() override;
  void Advance(float dt);
  unsigned serial() const { return serial_; }

 private:
  AnimationSetPtr set_;
  const AnimationClip* clip_ = nullptr;
  std::string last_;
  float time_ = 0;
  bool fresh_ = false;
  unsigned serial_;
};

}  // namespace engine
