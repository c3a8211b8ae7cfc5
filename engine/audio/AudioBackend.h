#pragma once
// What plays sound: the SDL2_mixer back end, the silent one (no device, CI) and the recording one
// (tests; it can also mix what was played into a WAV) are peers behind this interface. Sources
// and clips only talk to it, so game code never knows which one runs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;

// One playing sound. Ids are never reused, so a stale id is simply no longer playing.
using VoiceId = std::int64_t;
inline constexpr VoiceId kNoVoice = -1;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;

  // Decodes the file at `path` into the clip (its length and what this back end needs to play it).
  // False with `error` filled when the file cannot be read.
  virtual bool Load(AudioClip& clip, const std::string& path, std::string& error) = 0;

  // Starts the clip on a free voice at `volume` (0..1); kNoVoice when none is free or the clip
  // was loaded by another back end.
  virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;  // a paused voice is not playing
  // Voices now sounding this clip, over every source.
  virtual int VoicesOf(const AudioClip& clip) const = 0;

  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetPauseAll(bool paused) = 0;

 protected:
  // The per-back-end data a clip carries (decoded samples, a mixer chunk).
  void Attach(AudioClip& clip, std::shared_ptr<void> data, float length) const;
  // Null for a clip this back end did not load.
  const void* DataOf(const AudioClip& clip) const;
};

}  // namespace engine
