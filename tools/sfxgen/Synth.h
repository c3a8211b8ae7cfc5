#pragma once
// Small building blocks for synthesising the game's sounds: oscillators, envelopes, noise, filters.
// Everything is plain float maths on one fixed sample rate, so the output is the same on every run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Mono = std::vector<float>;

inline std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }
inline double Seconds(std::size_t samples) { return static_cast<double>(samples) / kRate; }

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline float Hz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// Exponential glide from f0 to f1 over `seconds`, holding f1 afterwards.
inline float Glide(float t, float f0, float f1, float seconds) {
  if (t >= seconds) return f1;
  return f0 * std::pow(f1 / f0, t / seconds);
}

// A fixed-seed xorshift generator: noise must be identical on every build.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Uniform() { return static_cast<float>(Next() >> 8) / 16777216.0f; }  // [0, 1)
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }                        // [-1, 1)

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// Phase-accumulating oscillator; square and saw use polyBLEP so high notes do not alias harshly.
class Osc {
 public:
  explicit Osc(float phase = 0.0f) : phase_(phase) {}
  float Next(float hz, Wave wave);

 private:
  float phase_;
};

// Attack ramp, then exponential decay (time constant `decay`) towards `sustain`;
// a raised-cosine release over the last `release` seconds of `length`.
struct Env {
  float attack = 0.004f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.01f;
  float At(float t, float length) const;
};

// Topology-preserving state-variable filter: stable when its cutoff moves every sample.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out Process(float x, float cutoffHz, float q);
  float Low(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).low; }
  float Band(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).band; }
  float High(float x, float cutoffHz, float q = 0.707f) { return Process(x, cutoffHz, q).high; }

 private:
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Renders `seconds` of sound by calling f(t) for every sample time t.
template <class F>
Mono Render(double seconds, F&& f) {
  Mono out(Samples(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = f(static_cast<float>(Seconds(i)));
  return out;
}

// Adds src, scaled by gain, into dst starting at `atSeconds`; dst grows to fit.
void MixInto(Mono& dst, const Mono& src, double atSeconds, float gain = 1.0f);

// Concatenation helper for sounds made of parts.
Mono Sequence(const std::vector<Mono>& parts, double gapSeconds);

// A short feedback echo (not circular); gives one-shots a little room.
void Echo(Mono& m, double delaySeconds, float feedback, float wet);

}  // namespace sfx
