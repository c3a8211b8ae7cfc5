#pragma once
// Sound through SDL2_mixer: 44.1 kHz stereo, 32 voices.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the device; null with `why` filled when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& why);
  ~MixerAudioBackend() override;

  std::string_view name() const override { return "SDL2_mixer"; }
  bool Load(AudioClip& clip, const std::string& path, std::string& error) override;
  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  int VoicesOf(const AudioClip& clip) const override;
  void SetMasterVolume(float volume) override;
  void SetPauseAll(bool paused) override;

  static constexpr int kChannels = 32;

 private:
  MixerAudioBackend() = default;
  // The channel a voice still owns, or -1 once the channel went to another sound.
  int ChannelOf(VoiceId voice) const;

  std::vector<VoiceId> channelVoice_ = std::vector<VoiceId>(kChannels, kNoVoice);
  std::vector<bool> channelPaused_ = std::vector<bool>(kChannels, false);  // by Pause, not by SetPauseAll
  bool pausedAll_ = false;
  VoiceId nextVoice_ = 0;
};

}  // namespace engine
