#pragma once
// The silent back end that also keeps what was played: a log of every start (tests read which clip
// an event played) and the decoded samples, so the run can be mixed afterwards the way SDL2_mixer
// mixes it (44.1 kHz stereo, 16-bit, per-voice and master volume, sums clamped at full scale) and
// written to a WAV.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class RecordingAudioBackend : public SilentAudioBackend {
 public:
  static constexpr int kRate = 44100;

  struct Start {
    double time = 0;   // unscaled game time
    std::string clip;  // the clip's resource path, "audio/pop"
    bool loop = false;
    float volume = 1;
  };
  struct Mixdown {
    std::vector<std::int16_t> samples;  // stereo, interleaved
    int clipped = 0;                    // samples whose sum passed full scale and were clamped
    double peak = 0;                    // largest sum before clamping, 1 = full scale
    double rms = 0;                     // of the clamped output, 1 = full scale
  };

  std::string_view name() const override { return "recording"; }
  bool Load(AudioClip& clip, const std::string& path, std::string& error) override;
  VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  void SetPauseAll(bool paused) override;

  const std::vector<Start>& starts() const { return starts_; }
  std::vector<std::string> StartedClips() const;  // the clip of every start, in order
  int CountStarts(std::string_view clip) const;
  void ClearLog() { starts_.clear(); }

  // The sound between two moments of unscaled game time.
  Mixdown Mix(double from, double to) const;
  static bool WriteWav(const std::string& path, const Mixdown& mix, std::string* error = nullptr);

 private:
  struct Pcm {
    std::vector<std::int16_t> frames;  // stereo, interleaved, at kRate
  };
  // A stretch of one voice at one gain: mixing walks these.
  struct Segment {
    VoiceId voice = kNoVoice;
    const Pcm* pcm = nullptr;
    bool loop = false;
    int gain = 0;  // SDL_mixer's 0..128 after the master volume
    double start = 0;
    double end = -1;  // -1 while open
    std::int64_t offset = 0;  // first frame of the clip it plays
  };
  void Sync();
  int GainOf(const Voice& v) const;

  std::vector<Start> starts_;
  std::vector<Segment> segments_;
  std::map<VoiceId, Segment> held_;  // the stretch a paused voice opens when it runs again
  std::vector<std::shared_ptr<Pcm>> keep_;  // clips stay mixable after the cache forgets them
};

}  // namespace engine
