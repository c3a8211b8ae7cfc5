/*
 * Keeps a table of voices that make no sound but last as long as their clips would, in unscaled
 * game time. Loading finds a clip's length, Play turns it into an end time, and a voice is over
 * once the clock reaches that time, with no update per frame. A held voice keeps the seconds it
 * had left and gets a new end time when released. A voice's own pause and the pause of all voices
 * are separate flags, and at most one of them is set.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine {

double SilentAudioBackend::Now() { return Time::unscaledTime(); }

// The length from the WAV's header alone: walking the chunks reads a few bytes, where decoding
// every sample of both music loops cost each headless run (a test, a simulated game) 12 ms.
bool SilentAudioBackend::Load(AudioClip& clip, const std::string& path, std::string& error) {
  float length = 0;
  if (path.ends_with(".wav")) {
    std::ifstream f(path, std::ios::binary);
    // WAV numbers are little-endian, so building them byte by byte works on any host: 44 AC 00 00
    // gives 0xAC44, which is 44100.
    auto le = [](const unsigned char* b, int n) {
      std::uint32_t v = 0;
      for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(b[i]) << (8 * i);
      return v;
    };
    unsigned char head[12];
    if (!f.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
      error = "not a RIFF/WAVE file";
      return false;
    }
    std::uint32_t bytesPerSecond = 0, dataBytes = 0;
    bool haveData = false;
    unsigned char chunk[8];
    while (!haveData && f.read(reinterpret_cast<char*>(chunk), 8)) {
      std::uint32_t size = le(chunk + 4, 4);
      if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
        unsigned char fmt[16];
        if (!f.read(reinterpret_cast<char*>(fmt), 16)) break;
        bytesPerSecond = le(fmt + 8, 4);
        // Chunks are padded to an even length. A size of 18 skips the 2 bytes left after the 16
        // read; an odd size skips one more.
        f.seekg(size - 16 + (size & 1), std::ios::cur);
      } else if (std::memcmp(chunk, "data", 4) == 0) {
        dataBytes = size;
        haveData = true;
      } else {
        f.seekg(size + (size & 1), std::ios::cur);
      }
    }
    if (!haveData || bytesPerSecond == 0) {
      error = haveData ? "no format chunk before the samples" : "no sample data";
      return false;
    }
    // For 16-bit stereo at 44100 Hz, 352800 data bytes at 176400 bytes per second give 2 seconds.
    length = static_cast<float>(dataBytes) / static_cast<float>(bytesPerSecond);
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
  // A voice started during a global pause is born held, with its whole length left, and starts
  // running when that pause ends.
  if (pausedAll_) {
    Hold(v);
    v.pausedByAll = true;
  }
  voices_[nextVoice_] = v;
  return nextVoice_++;
}

// Called from Play alone, so finished voices stay in the map until the next start. Held voices are
// kept because their endAt is out of date.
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
  // Under a global pause the time left is already stored. With endAt 10 held at 4, left is 6;
  // holding again at 7 would cut it to 3.
  if (!it->second.pausedByAll) Hold(it->second);
  it->second.pausedByAll = false;
  it->second.paused = true;
}

void SilentAudioBackend::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  // The global pause takes over the hold with left unchanged, and SetPauseAll(false) releases it
  // later.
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

// Counts held voices too, unlike IsPlaying.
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
    // A voice that has already ended is not held, so Prune can still remove it.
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
