#pragma once
// No device (CI, a machine without sound): every call works and nothing is heard. A voice plays
// for its clip's length in the game's unscaled time, so waits on a sound behave as with a device.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  bool Load(AudioClip& clip, const std::string& path, std::string& error) override;
  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  int VoicesOf(const AudioClip& clip) const override;
  void SetMasterVolume(float volume) override { master_ = volume; }
  void SetPauseAll(bool paused) override;

 protected:
  struct Voice {
    const void* data = nullptr;  // the clip's decoded data: which clip it is
    float length = 0;
    bool loop = false;
    float volume = 1;
    double endAt = 0;  // while running
    double left = 0;   // while paused
    bool paused = false;
    bool pausedByAll = false;
  };
  static double Now();
  bool Running(const Voice& v) const;
  const Voice* Find(VoiceId voice) const;
  std::map<VoiceId, Voice> voices_;
  float master_ = 1;
  bool pausedAll_ = false;

 private:
  void Prune();
  void Hold(Voice& v);
  void Release(Voice& v);
  VoiceId nextVoice_ = 0;
};

}  // namespace engine
