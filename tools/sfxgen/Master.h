#pragma once
// The last stage of every sound: clean edges and one common loudness, so no effect jumps out.
#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Levels {
  float peak = 0.0f;      // largest absolute sample, 1 = full scale
  float loudRms = 0.0f;   // the loudest 50 ms window's RMS
  float totalRms = 0.0f;  // RMS over the whole sound
};

Levels Measure(const Mono& samples, int channels);

// Effects: DC removed, trailing silence cut, short fades at both ends, the loudest 50 ms brought to
// `kEffectHitLufs` unless that lifts the loudest 400 ms past `kEffectMomentaryCeilingLufs`, peaks
// kept below `kPeakCeiling` (loudness as played on both speakers, Loudness.h).
void FinishEffect(Mono& m);

// Music (interleaved stereo loop): one gain for the whole loop so its RMS sits below the effects.
// No fades: the loop's ends join seamlessly.
void FinishMusic(Mono& interleaved);

constexpr float kPeakCeiling = 0.891f;     // -1 dBFS
constexpr float kEffectHitLufs = -10.7f;
constexpr float kEffectMomentaryCeilingLufs = -13.5f;
constexpr float kMusicRms = 0.100f;        // -20 dBFS

}  // namespace sfx
