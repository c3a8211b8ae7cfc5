#include "tools/sfxgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sfx {
namespace {

// One second-order section, direct form I in double precision.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two K-weighting stages, designed for this sample rate from their analogue corners.
Biquad Shelf() {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(M_PI * f0 / kRate);
  const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass() {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(M_PI * f0 / kRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

float Lufs(double meanSquare) { return meanSquare > 0 ? static_cast<float>(-0.691 + 10.0 * std::log10(meanSquare)) : -99.0f; }

// The largest mean over any `window` consecutive values (the series padded with zeros when shorter).
double LoudestWindow(const std::vector<double>& power, std::size_t window) {
  double sum = 0.0, best = 0.0;
  for (std::size_t i = 0; i < power.size(); ++i) {
    sum += power[i];
    if (i >= window) sum -= power[i - window];
    if (i + 1 >= window || i + 1 == power.size()) best = std::max(best, sum);
  }
  return best / static_cast<double>(window);
}

}  // namespace

Loudness MeasureLoudness(const Mono& samples, int channels) {
  Loudness l;
  const std::size_t frames = samples.size() / channels;
  if (frames == 0) return l;
  // Per frame: the sum over the two speakers of the weighted signal's square.
  std::vector<double> power(frames, 0.0);
  const int speakers = 2;
  for (int c = 0; c < speakers; ++c) {
    const int from = std::min(c, channels - 1);
    Biquad shelf = Shelf(), hp = HighPass();
    for (std::size_t f = 0; f < frames; ++f) {
      double y = hp.Run(shelf.Run(samples[f * channels + from]));
      power[f] += y * y;
    }
  }
  double total = 0.0;
  for (double p : power) total += p;
  l.whole = Lufs(total / static_cast<double>(frames));
  l.momentaryMax = Lufs(LoudestWindow(power, Samples(0.4)));
  l.shortMax = Lufs(LoudestWindow(power, std::min(frames, Samples(0.05))));
  return l;
}

}  // namespace sfx
