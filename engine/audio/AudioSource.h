#pragma once
// Plays clips at its object: one clip with Play/Pause/Stop (loop, volume), plus any number of
// overlapping one-shots (held back by the clip's voice limit).
#include <deque>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;
  float volume() const { return volume_; }
  void SetVolume(float v);  // 0..1

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(const AudioClipPtr& c, float volumeScale = 1);
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  int queuedOneShots() const { return static_cast<int>(queued_.size()); }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void ApplyVolume();  // after a change of `mute`

 private:
  struct Queued {
    AudioClipPtr clip;
    float volume;
  };
  bool MayStart(const AudioClip& c) const;
  void StartOneShot(const AudioClipPtr& c, float volume);

  VoiceId voice_ = kNoVoice;
  bool paused_ = false;
  float volume_ = 1;
  std::deque<Queued> queued_;
};

}  // namespace engine
