#pragma once
// Loudness as a meter reads it (BS.1770's K-weighting: a high-pass near 38 Hz and a +4 dB shelf
// above ~1.7 kHz), in LUFS. A mono effect is measured as the mixer plays it, on both speakers, so
// effects and the stereo music loops read on one scale.
#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Loudness {
  float momentaryMax = -99.0f;  // the loudest 400 ms window (shorter sounds: padded with silence)
  float shortMax = -99.0f;      // the loudest 50 ms window, weighted: the hit of a short effect
  float whole = -99.0f;         // over the whole sound, ungated
};

Loudness MeasureLoudness(const Mono& samples, int channels);

}  // namespace sfx
