#pragma once
// Plays clips at its object: one clip with Play/Pause/Stop (loop, volume), plus any number of
// overlapping one-shots.
#include "engine/Component.h"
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

  void Start() override;
  void OnDisable() override;
  void ApplyVolume();  // after a global volume change

 private:
  int channel_ = -1;
  bool paused_ = false;
  float volume_ = 1;
  double silentEnd_ = 0;  // silent back end: when the clip would end (real time of the game)
};

}  // namespace engine
