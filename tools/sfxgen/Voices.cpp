/*
 * Builds each voice as a per-sample function that Render calls in time order, so the sample time t
 * drives the envelopes and glides. Oscillators, filters and noise generators are locals captured
 * by reference, and they carry phase and filter memory from one sample to the next. Each call
 * starts them afresh, so no voice depends on what was rendered before it.
 */
#include "tools/sfxgen/Voices.h"

#include <cmath>

namespace sfx {

Mono Blip(float seconds, float f0, float f1, Wave wave, Env env, float glide) {
  // The header's default of -1 lands here and stretches the glide over the whole sound.
  if (glide <= 0.0f) glide = seconds;
  Osc osc;
  return Render(seconds, [&](float t) { return env.At(t, seconds) * osc.Next(Glide(t, f0, f1, glide), wave); });
}

Mono Chime(float hz, float seconds, float bright) {
  Osc a, b, c;
  return Render(seconds, [&](float t) {
    float attack = std::min(1.0f, t / 0.003f);
    // Falls to zero over the last 20 ms, since the exponentials alone would stop at an audible
    // level and click.
    float tail = std::min(1.0f, (seconds - t) / 0.02f);
    float s = std::exp(-t / (seconds * 0.3f)) * a.Next(hz, Wave::Sine);
    s += 0.35f * std::exp(-t / (seconds * 0.15f)) * b.Next(hz * 2.0f, Wave::Sine);
    // At 440 Hz this partial sits at 1324.4 Hz, just off the exact third harmonic of 1320.
    s += bright * 0.2f * std::exp(-t / (seconds * 0.07f)) * c.Next(hz * 3.01f, Wave::Sine);
    return attack * tail * s;
  });
}

Mono Noise(float seconds, std::uint32_t seed, Band band, float c0, float c1, float q, Env env) {
  Rng rng(seed);
  Svf f;
  return Render(seconds, [&](float t) {
    Svf::Out o = f.Process(rng.Bipolar(), Glide(t, c0, c1, seconds), q);
    float s = band == Band::Low ? o.low : band == Band::Mid ? o.band : o.high;
    return env.At(t, seconds) * s;
  });
}

Mono Voice(float seconds, float f0, float f1, Vowel from, Vowel to, Env env, float vibratoHz, float vibratoSemitones) {
  Osc src, vib;
  Svf fa, fb;
  return Render(seconds, [&](float t) {
    float k = t / seconds;
    float v = vibratoSemitones * vib.Next(vibratoHz, Wave::Sine);
    // The vibrato swings in semitones, so v = 12 would double the frequency and v = -12 halve it.
    float hz = Glide(t, f0, f1, seconds) * std::pow(2.0f, v / 12.0f);
    float x = src.Next(hz, Wave::Saw);
    float s = fa.Band(x, from.f1 + (to.f1 - from.f1) * k, 6.0f) + 0.6f * fb.Band(x, from.f2 + (to.f2 - from.f2) * k, 8.0f);
    return env.At(t, seconds) * s;
  });
}

Mono Boom(float seconds, std::uint32_t seed, float startHz, float endHz, float noiseCutoff) {
  Osc sub;
  Rng rng(seed);
  Svf lp;
  Env body{0.002f, seconds * 0.25f, 0.0f, 0.05f};
  Env crack{0.001f, 0.03f, 0.0f, 0.01f};
  return Render(seconds, [&](float t) {
    float tone = sub.Next(Glide(t, startHz, endHz, 0.25f), Wave::Sine) * body.At(t, seconds);
    float n = lp.Low(rng.Bipolar(), Glide(t, noiseCutoff, 150.0f, seconds), 0.8f);
    // This is the second draw from rng per sample; adding, dropping or reordering draws changes
    // the noise in both layers.
    return 0.9f * tone + 1.4f * n * body.At(t, seconds) + 0.3f * rng.Bipolar() * crack.At(t, seconds);
  });
}

}  // namespace sfx
