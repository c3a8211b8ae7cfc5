#pragma once
// Reusable voices the effects and the music are built from.
#include <cstdint>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

// A pitched tone gliding from f0 to f1 over `glide` seconds, shaped by env.
Mono Blip(float seconds, float f0, float f1, Wave wave, Env env, float glide = -1.0f);

// A soft bell: sine with two quieter overtones that fade faster; `bright` 0..1 adds the upper one.
Mono Chime(float hz, float seconds, float bright = 0.5f);

enum class Band { Low, Mid, High };

// Filtered noise whose cutoff glides from c0 to c1 Hz over the sound.
Mono Noise(float seconds, std::uint32_t seed, Band band, float c0, float c1, float q, Env env);

// Notes (MIDI numbers) started every `step` seconds, each voiced by `voice`.
template <class Voice>
Mono Arpeggio(const std::vector<float>& notes, double step, Voice&& voice) {
  Mono out;
  for (std::size_t i = 0; i < notes.size(); ++i) MixInto(out, voice(notes[i], i), step * i);
  return out;
}

// Vowel-like voice: a buzzy source through two formant band-passes (for the little characters).
struct Vowel {
  float f1, f2;
};
Mono Voice(float seconds, float f0, float f1, Vowel from, Vowel to, Env env, float vibratoHz, float vibratoSemitones);

// A low, punchy boom: falling sine under low-passed noise.
Mono Boom(float seconds, std::uint32_t seed, float startHz, float endHz, float noiseCutoff);

}  // namespace sfx
