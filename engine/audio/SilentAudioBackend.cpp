#include "engine/audio/SilentAudioBackend.h"

#include <SDL.h>

#include <limits>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine {

double SilentAudioBackend::Now() { return Time::unscaledTime(); }

bool SilentAudioBackend::Load(AudioClip& clip, const std::string& path, std::string& error) {
  float length = 0;
  if (path.ends_with(".wav")) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
      error = SDL_GetError();
      return false;
    }
    int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (spec.freq > 0 && spec.channels > 0 && bytes > 0) length = static_cast<float>(len) / (spec.freq * spec.channels * bytes);
    SDL_FreeWAV(buf);
  }
  Attach(clip, std::make_shared<int>(0), length);
  return true;
}

VoiceId SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  const void* data = DataOf(clip);
  if (!data) return kNoVoice;
  Prune();
  Voice v;
  v.data = data;
  v.length = clip.length();
  v.loop = loop;
  v.volume = volume;
  v.endAt = loop ? std::numeric_limits<double>::infinity() : Now() + clip.length();
  if (pausedAll_) {
    Hold(v);
    v.pausedByAll = true;
  }
  voices_[nextVoice_] = v;
  return nextVoice_++;
}

void SilentAudioBackend::Prune() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    const Voice& v = it->second;
    bool over = !v.paused && !v.pausedByAll && !v.loop && Now() >= v.endAt;
    it = over ? voices_.erase(it) : std::next(it);
  }
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

bool SilentAudioBackend::Running(const Voice& v) const { return !v.paused && !v.pausedByAll && Now() < v.endAt; }

void SilentAudioBackend::Hold(Voice& v) { v.left = v.endAt - Now(); }
void SilentAudioBackend::Release(Voice& v) { v.endAt = Now() + v.left; }

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  if (!it->second.pausedByAll) Hold(it->second);
  it->second.pausedByAll = false;
  it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  if (pausedAll_)
    it->second.pausedByAll = true;
  else
    Release(it->second);
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && Running(*v);
}

int SilentAudioBackend::VoicesOf(const AudioClip& clip) const {
  const void* data = DataOf(clip);
  int n = 0;
  for (const auto& [id, v] : voices_)
    if (data && v.data == data && (v.paused || v.pausedByAll || Now() < v.endAt)) ++n;
  return n;
}

void SilentAudioBackend::SetPauseAll(bool paused) {
  if (paused == pausedAll_) return;
  pausedAll_ = paused;
  for (auto& [id, v] : voices_) {
    if (v.paused) continue;
    if (paused && Now() < v.endAt) {
      Hold(v);
      v.pausedByAll = true;
    } else if (!paused && v.pausedByAll) {
      v.pausedByAll = false;
      Release(v);
    }
  }
}

}  // namespace engine
