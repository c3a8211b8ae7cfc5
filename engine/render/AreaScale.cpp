/*
 * Shrinks a picture in two passes, first across each row, then down the columns. Covers works out
 * for both axes which source pixels a target pixel spans and how much each counts. The first pass
 * leaves floats in narrow, so rounding to bytes happens once, at the end.
 */
#include "engine/render/AreaScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The source spans [first, first + weights.size()) each target index covers, with their weights
// (summing to one).
struct Cover {
  int first = 0;
  std::vector<float> weights;
};

// From 5 to 2 the ratio is 2.5: target 0 takes sources 0 to 2 with weights 0.4, 0.4, 0.2, and
// target 1 starts at source 2 with 0.2, 0.4, 0.4.
std::vector<Cover> Covers(int from, int to) {
  std::vector<Cover> out(static_cast<size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // The min keeps rounding in the product from reaching past the last source pixel, which would
    // then be read out of bounds.
    double a = i * ratio, b = std::min<double>(from, (i + 1) * ratio);
    Cover& c = out[static_cast<size_t>(i)];
    c.first = static_cast<int>(std::floor(a));
    for (int s = c.first; s < b; ++s) c.weights.push_back(static_cast<float>((std::min<double>(b, s + 1) - std::max<double>(a, s)) / ratio));
  }
  return out;
}

}  // namespace

void AreaScaleDown(const std::uint32_t* src, int sw, int sh, std::uint32_t* dst, int dw, int dh) {
  const std::vector<Cover> across = Covers(sw, dw), down = Covers(sh, dh);
  // Rows first: every source row narrowed to the target's width, four channels as floats.
  std::vector<float> narrow(static_cast<size_t>(sh) * dw * 4);
  for (int y = 0; y < sh; ++y) {
    const std::uint32_t* row = src + static_cast<size_t>(y) * sw;
    float* out = &narrow[static_cast<size_t>(y) * dw * 4];
    for (int x = 0; x < dw; ++x, out += 4) {
      const Cover& c = across[static_cast<size_t>(x)];
      float ch[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < c.weights.size(); ++k) {
        std::uint32_t p = row[c.first + static_cast<int>(k)];
        for (int n = 0; n < 4; ++n) ch[n] += c.weights[k] * static_cast<float>((p >> (8 * n)) & 255);
      }
      std::copy(ch, ch + 4, out);
    }
  }
  for (int y = 0; y < dh; ++y) {
    const Cover& c = down[static_cast<size_t>(y)];
    std::uint32_t* out = dst + static_cast<size_t>(y) * dw;
    for (int x = 0; x < dw; ++x) {
      float ch[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < c.weights.size(); ++k) {
        const float* p = &narrow[(static_cast<size_t>(c.first + static_cast<int>(k)) * dw + x) * 4];
        for (int n = 0; n < 4; ++n) ch[n] += c.weights[k] * p[n];
      }
      std::uint32_t px = 0;
      // Clamped because a sum above 255 would spill into the next channel's bits.
      for (int n = 0; n < 4; ++n) px |= static_cast<std::uint32_t>(std::clamp(std::lround(ch[n]), 0L, 255L)) << (8 * n);
      out[x] = px;
    }
  }
}

}  // namespace engine
