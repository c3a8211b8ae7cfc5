/*
 * Measures peak and RMS levels and finishes rendered buffers in place with them. An effect passes
 * through high-pass, tail trim, fades and gain in turn, so the gain is worked out from the samples
 * that remain. A music loop gets one gain and keeps its length. In both paths the RMS target gives
 * way when the peak would pass the ceiling.
 */
#include "tools/sfxgen/Master.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

// Loudness is judged on a copy weighted roughly like the ear (and like BS.1770's K-weighting):
// deep lows count less, presence above ~1.5 kHz counts more. So a boom and a ping that measure
// alike also sound alike.
Mono Weighted(const Mono& m) {
  Svf lowCut, shelf;
  Mono w(m.size());
  for (std::size_t i = 0; i < m.size(); ++i) {
    float x = lowCut.High(m[i], 60.0f, 0.5f);
    w[i] = x + 0.58f * shelf.High(x, 1500.0f, 0.707f);  // about +4 dB above the corner
  }
  return w;
}

// Loudness comes from the weighted copy, the peak from the real samples. A peak of 0.6 with a gain
// of 2 would reach 1.2, so the gain drops to 0.891 / 0.6 = 1.485. Silence keeps a gain of 1.
void ApplyGain(Mono& m, float loudGain) {
  Levels l = Measure(m, 1);
  float loud = Measure(Weighted(m), 1).loudRms;
  float gain = loud > 0.0f ? loudGain / loud : 1.0f;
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
  // DC goes first because an offset would hold the tail above the trim floor. The fades need the
  // final ends.
  RemoveDc(m);
  TrimTail(m);
  Fade(m);
  ApplyGain(m, kEffectLoudRms);
}

void FinishMusic(Mono& interleaved) {
  Levels l = Measure(interleaved, 2);
  if (l.totalRms <= 0.0f) return;
  float gain = kMusicRms / l.totalRms;
  if (l.peak * gain > kPeakCeiling) gain = kPeakCeiling / l.peak;
  for (float& s : interleaved) s *= gain;
}

}  // namespace sfx
