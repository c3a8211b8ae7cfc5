/*
 * Provides the sample-level tools for building sounds: oscillator, envelope, filter and buffer
 * mixing. The oscillator and filter advance their stored state by one sample per call, so each
 * voice needs its own instance and calls in time order. The envelope depends only on its settings
 * and arguments. The buffer helpers grow their target as needed.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>

namespace sfx {
namespace {

// Correction around a discontinuity of a naive waveform (polyBLEP, two samples wide).
float PolyBlep(float t, float dt) {
  // Just after the jump the correction runs from -1 to 0, just before it from 0 to +1. At phase 0
  // a square yields 1 - 1 = 0, the middle of its step.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

float Osc::Next(float hz, Wave wave) {
  // The step is at most half a cycle, so one subtraction is enough to bring the phase back below
  // 1.
  float dt = std::clamp(hz / kRate, 0.0f, 0.5f);
  float p = phase_;
  float out = 0.0f;
  switch (wave) {
    case Wave::Sine:
      out = std::sin(kTwoPi * p);
      break;
    case Wave::Triangle:
      out = 1.0f - 4.0f * std::fabs(p - 0.5f);
      break;
    case Wave::Square:
      out = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(std::fmod(p + 0.5f, 1.0f), dt);
      break;
    case Wave::Saw:
      out = 2.0f * p - 1.0f - PolyBlep(p, dt);
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return out;
}

float Env::At(float t, float length) const {
  if (t < 0.0f || t >= length) return 0.0f;
  float a = attack > 0.0f && t < attack ? 0.5f - 0.5f * std::cos(kPi * t / attack) : 1.0f;
  float since = std::max(0.0f, t - attack);
  // Decay is a time constant, not a duration: one decay time after the attack, 37% of the way down
  // to sustain still remains.
  float d = decay > 0.0f ? sustain + (1.0f - sustain) * std::exp(-since / decay) : 1.0f;
  float left = length - t;
  float r = release > 0.0f && left < release ? 0.5f - 0.5f * std::cos(kPi * left / release) : 1.0f;
  return a * d * r;
}

Svf::Out Svf::Process(float x, float cutoffHz, float q) {
  // Staying below half the sample rate keeps the tangent finite and positive.
  float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
  float g = std::tan(kPi * fc / kRate);
  float k = 1.0f / std::max(q, 0.05f);
  float a1 = 1.0f / (1.0f + g * (g + k));
  float a2 = g * a1;
  float a3 = g * a2;
  float v3 = x - ic2_;
  float v1 = a1 * ic1_ + a2 * v3;
  float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // The two integrator states are updated only after v1 and v2 are computed from their old values.
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, x - k * v1 - v2};
}

void MixInto(Mono& dst, const Mono& src, double atSeconds, float gain) {
  std::size_t at = Samples(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

Mono Sequence(const std::vector<Mono>& parts, double gapSeconds) {
  Mono out;
  double at = 0.0;
  for (const Mono& p : parts) {
    MixInto(out, p, at);
    // The gap is added after a part, so no silence follows the last one.
    at += Seconds(p.size()) + gapSeconds;
  }
  return out;
}

void Echo(Mono& m, double delaySeconds, float feedback, float wet) {
  std::size_t d = std::max<std::size_t>(1, Samples(delaySeconds));
  // Room for the tail to die away below hearing.
  std::size_t tail = static_cast<std::size_t>(d * std::ceil(std::log(0.001f) / std::log(feedback)));
  Mono dry = m;
  dry.resize(m.size() + tail, 0.0f);
  Mono delayed(dry.size(), 0.0f);
  for (std::size_t i = d; i < dry.size(); ++i) delayed[i] = dry[i - d] + feedback * delayed[i - d];
  m.resize(dry.size());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = dry[i] + wet * delayed[i];
}

}  // namespace sfx
