#include "tools/sfxgen/Master.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Loudness.h"

namespace sfx {
namespace {

// One gain per effect: its hit (loudest 50 ms) at the common level, so a pop and an explosion
// strike alike; but a sound that goes on (a jingle, a rustle, a whoosh heard many times in a row)
// reads louder than its hit, so its loudest 400 ms is held to a ceiling; and the peak below -1 dBFS.
void ApplyGain(Mono& m) {
  Levels l = Measure(m, 1);
  Loudness k = MeasureLoudness(m, 1);
  float gainDb = std::min(kEffectHitLufs - k.shortMax, kEffectMomentaryCeilingLufs - k.momentaryMax);
  float gain = std::pow(10.0f, gainDb / 20.0f);
  if (l.peak * gain > kPeakCeiling) gain = kPeakCeiling / l.peak;
  for (float& s : m) s *= gain;
}

void RemoveDc(Mono& m) {
  Svf hp;
  for (float& s : m) s = hp.High(s, 25.0f);
}

void TrimTail(Mono& m) {
  float peak = 0.0f;
  for (float s : m) peak = std::max(peak, std::fabs(s));
  float floor = peak * 0.001f;  // -60 dB below the peak
  // The strict comparison leaves an all-zero buffer at its full length, since its floor is 0 too.
  std::size_t end = m.size();
  while (end > 0 && std::fabs(m[end - 1]) < floor) --end;
  m.resize(std::min(m.size(), end + Samples(0.01)));
}

void Fade(Mono& m) {
  // Capping at half the length keeps the two ramps from overlapping; a zero count skips the loop
  // and its division.
  std::size_t in = std::min(m.size() / 2, Samples(0.002));
  std::size_t out = std::min(m.size() / 2, Samples(0.010));
  for (std::size_t i = 0; i < in; ++i) m[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

Levels Measure(const Mono& samples, int channels) {
  Levels l;
  std::size_t frames = samples.size() / channels;
  if (frames == 0) return l;
  double total = 0.0;
  for (float s : samples) {
    l.peak = std::max(l.peak, std::fabs(s));
    total += static_cast<double>(s) * s;
  }
  l.totalRms = static_cast<float>(std::sqrt(total / samples.size()));
  std::size_t window = std::min(frames, Samples(0.05)) * channels;
  double sum = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    // Running sum: the sample leaving the window is subtracted, and rounding can push the result
    // just below zero, hence the max before the root.
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) l.loudRms = std::max(l.loudRms, static_cast<float>(std::sqrt(std::max(0.0, sum) / window)));
  }
  return l;
}

void FinishEffect(Mono& m) {
  if (m.empty()) return;
  RemoveDc(m);
  TrimTail(m);
  Fade(m);
  ApplyGain(m);
}

void FinishMusic(Mono& interleaved) {
  Levels l = Measure(interleaved, 2);
  if (l.totalRms <= 0.0f) return;
  float gain = kMusicRms / l.totalRms;
  if (l.peak * gain > kPeakCeiling) gain = kPeakCeiling / l.peak;
  for (float& s : interleaved) s *= gain;
}

}  // namespace sfx
