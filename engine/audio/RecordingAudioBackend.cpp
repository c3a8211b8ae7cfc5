/*
 * Records what a game plays as timed segments on top of the silent back end's voices, and can mix
 * them into samples afterwards. A segment is a stretch of one voice at constant gain; one with a
 * negative end is still open. Each control call first changes the base state, then Sync compares
 * it with the open segments and splits, closes or reopens them. Voices that are not running wait
 * in held_ with the position to continue from. Mix reads the segments for a time window, and
 * WriteWav stores the result.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kMax = 128;  // SDL_mixer's full volume

int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * kMax + 0.5f); }

std::int64_t FrameAt(double t) { return static_cast<std::int64_t>(std::llround(t * RecordingAudioBackend::kRate)); }

// Writes the low byte first whatever the host's byte order: 0x1234 in two bytes becomes 34 12.
void PutLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool RecordingAudioBackend::Load(AudioClip& clip, const std::string& path, std::string& error) {
  if (!path.ends_with(".wav")) {
    error = "the recording back end reads WAV files only";
    return false;
  }
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, kRate) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(buf);
    return false;
  }
  // SDL converts in place and may need len_mult times the input size while working, so the buffer
  // is made that large beforehand.
  std::vector<Uint8> work(static_cast<std::size_t>(len) * std::max(1, cvt.len_mult));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  auto pcm = std::make_shared<Pcm>();
  // len_cvt holds the converted size only if a conversion ran; otherwise the input size stands.
  std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : len;
  pcm->frames.resize(bytes / 2);
  std::memcpy(pcm->frames.data(), work.data(), pcm->frames.size() * 2);
  // Segments point at the samples with a raw pointer, so the back end keeps its own reference in
  // case the clip goes before Mix runs.
  keep_.push_back(pcm);
  // frames holds interleaved left and right samples, so half its size is the number of stereo
  // frames.
  Attach(clip, pcm, static_cast<float>(pcm->frames.size() / 2) / kRate);
  return true;
}

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  VoiceId id = SilentAudioBackend::Play(clip, loop, volume);
  if (id == kNoVoice) return id;
  starts_.push_back({Now(), clip.name(), loop, volume});
  Segment s;
  s.voice = id;
  s.pcm = static_cast<const Pcm*>(DataOf(clip));
  s.loop = loop;
  s.gain = GainOf(voices_.at(id));
  s.start = Now();
  // A voice started while everything is paused makes no sound yet; its segment is held until Sync
  // sees it run.
  if (Running(voices_.at(id)))
    segments_.push_back(s);
  else
    held_[id] = s;
  return id;
}

// Integer steps as in a mixer: volume 0.5 and master 0.5 give 64 * 64 / 128 = 32, a quarter of
// full gain.
int RecordingAudioBackend::GainOf(const Voice& v) const { return ToMixVolume(v.volume) * ToMixVolume(master_) / kMax; }

// Closes the stretch of every voice that stopped, paused or changed gain, and opens one for every
// voice that runs without one.
void RecordingAudioBackend::Sync() {
  const double now = Now();
  for (auto& [id, v] : voices_) {
    auto open = std::find_if(segments_.begin(), segments_.end(),
                             [&, voice = id](const Segment& s) { return s.voice == voice && s.end < 0; });
    const bool running = Running(v);
    if (open != segments_.end() && (!running || open->gain != GainOf(v))) {
      open->end = now;
      // Copied before any push_back, which may move the vector and leave `open` dangling.
      Segment next = *open;
      // Moves the read position by the frames already played. A voice begun at 1 s and changed at
      // 3 s continues 2 * kRate frames further in, so the split is not heard as a jump.
      next.offset += FrameAt(now) - FrameAt(open->start);
      next.start = now;
      next.end = -1;
      next.gain = GainOf(v);
      if (running)
        segments_.push_back(next);
      else
        held_[id] = next;
    } else if (open == segments_.end() && running) {
      auto held = held_.find(id);
      if (held == held_.end()) continue;
      Segment next = held->second;
      // The offset stays as it was when held, so the sound goes on from where it paused; the gain
      // is taken anew since volumes may have changed meanwhile.
      next.start = now;
      next.gain = GainOf(v);
      segments_.push_back(next);
      held_.erase(held);
    }
  }
  // A stopped voice is no longer in voices_, so the loop above cannot close its segment.
  for (Segment& s : segments_)
    if (s.end < 0 && !voices_.contains(s.voice)) s.end = now;
  std::erase_if(held_, [&](const auto& h) { return !voices_.contains(h.first); });
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  // The base call has to come first: Sync works out the change from the new voice state.
  SilentAudioBackend::SetVolume(voice, volume);
  Sync();
}
void RecordingAudioBackend::Pause(VoiceId voice) {
  SilentAudioBackend::Pause(voice);
  Sync();
}
void RecordingAudioBackend::Resume(VoiceId voice) {
  SilentAudioBackend::Resume(voice);
  Sync();
}
void RecordingAudioBackend::Stop(VoiceId voice) {
  SilentAudioBackend::Stop(voice);
  Sync();
}
void RecordingAudioBackend::SetMasterVolume(float volume) {
  SilentAudioBackend::SetMasterVolume(volume);
  Sync();
}
void RecordingAudioBackend::SetPauseAll(bool paused) {
  SilentAudioBackend::SetPauseAll(paused);
  Sync();
}

std::vector<std::string> RecordingAudioBackend::StartedClips() const {
  std::vector<std::string> out;
  for (const Start& s : starts_) out.push_back(s.clip);
  return out;
}

int RecordingAudioBackend::CountStarts(std::string_view clip) const {
  return static_cast<int>(std::count_if(starts_.begin(), starts_.end(), [&](const Start& s) { return s.clip == clip; }));
}

RecordingAudioBackend::Mixdown RecordingAudioBackend::Mix(double from, double to) const {
  Mixdown out;
  const std::int64_t first = FrameAt(from), frames = std::max<std::int64_t>(0, FrameAt(to) - first);
  std::vector<std::int32_t> sum(static_cast<std::size_t>(frames) * 2, 0);     // clamped at each add, as SDL does
  std::vector<std::int64_t> raw(static_cast<std::size_t>(frames) * 2, 0);     // what it would be without clamping
  for (const Segment& s : segments_) {
    const std::int64_t length = static_cast<std::int64_t>(s.pcm->frames.size() / 2);
    // An empty clip has nothing to add, and its zero length would break the modulo below.
    if (length == 0) continue;
    std::int64_t a = std::max(FrameAt(s.start), first);
    // A segment still open is taken to last to the end of the window.
    std::int64_t b = std::min(s.end < 0 ? FrameAt(to) : FrameAt(s.end), first + frames);
    for (std::int64_t f = a; f < b; ++f) {
      // Counted from the segment's own start, even when that lies before the window, so a window
      // may begin in the middle of a sound.
      std::int64_t src = s.offset + (f - FrameAt(s.start));
      if (s.loop) src %= length;
      else if (src >= length) break;
      for (int c = 0; c < 2; ++c) {
        std::size_t at = static_cast<std::size_t>((f - first) * 2 + c);
        int v = s.pcm->frames[static_cast<std::size_t>(src * 2 + c)] * s.gain / kMax;
        raw[at] += v;
        // Clamping at each add makes the order matter: 30000 + 10000 - 10000 ends at 22767 here,
        // but at 30000 in raw.
        sum[at] = std::clamp(sum[at] + v, -32768, 32767);
      }
    }
  }
  out.samples.resize(sum.size());
  double energy = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    out.samples[i] = static_cast<std::int16_t>(sum[i]);
    // Counts single samples, not frames: a frame too loud on both sides adds two.
    if (raw[i] > 32767 || raw[i] < -32768) ++out.clipped;
    // Peak uses the unclamped sum and can exceed 1, showing by how much the mix overshot; rms uses
    // the clamped samples that are written out.
    out.peak = std::max(out.peak, std::abs(static_cast<double>(raw[i])) / 32768.0);
    energy += (sum[i] / 32768.0) * (sum[i] / 32768.0);
  }
  out.rms = sum.empty() ? 0 : std::sqrt(energy / static_cast<double>(sum.size()));
  return out;
}

bool RecordingAudioBackend::WriteWav(const std::string& path, const Mixdown& mix, std::string* error) {
  const std::uint32_t bytes = static_cast<std::uint32_t>(mix.samples.size() * 2);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header make 36, plus the samples.
  PutLe(out, 36 + bytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, 2, 2);
  PutLe(out, kRate, 4);
  // Bytes per second: each stereo frame is two 16-bit samples, 4 bytes.
  PutLe(out, kRate * 4, 4);
  PutLe(out, 4, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, bytes, 4);
  for (std::int16_t s : mix.samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return WriteFileAtomically(path, out, error);
}

}  // namespace engine
