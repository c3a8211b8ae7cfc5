#pragma once
// Premultiplied ARGB pixels tinted and laid over opaque ones, one at a time and four at a time
// (SSE2). Both take the same integer steps, so they give the same bytes.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24;
  if (a == 255) return s;
  std::uint32_t inv = 255 - a;
  std::uint32_t rb = (((d & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu;
  std::uint32_t g = (((d & 0x0000FF00u) * inv) >> 8) & 0x0000FF00u;
  return (s + rb + g) | 0xFF000000u;
}

// Factors for a tint, each 0..256; as premultiplied colour, none above the alpha's.
struct Tint {
  std::uint32_t r = 256, g = 256, b = 256, a = 256;
};

inline std::uint32_t Modulate(std::uint32_t s, const Tint& t) {
  std::uint32_t a = ((s >> 24) * t.a) >> 8;
  std::uint32_t r = (((s >> 16) & 255) * t.r) >> 8;
  std::uint32_t g = (((s >> 8) & 255) * t.g) >> 8;
  std::uint32_t b = ((s & 255) * t.b) >> 8;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Lays n texels over out, tinted when asked; a texel with no alpha of its own leaves its pixel.
inline void BlendTexels(const std::uint32_t* texels, std::uint32_t* out, int n, const Tint* tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i f = tint ? _mm_set_epi16(static_cast<short>(tint->a), static_cast<short>(tint->r), static_cast<short>(tint->g),
                                         static_cast<short>(tint->b), static_cast<short>(tint->a), static_cast<short>(tint->r),
                                         static_cast<short>(tint->g), static_cast<short>(tint->b))
                         : zero;
  // Two pixels in eight 16-bit lanes (b g r a b g r a): tinted, then over the row's two.
  auto over = [&](__m128i s, __m128i d) {
    if (tint) s = _mm_srli_epi16(_mm_mullo_epi16(s, f), 8);
    __m128i inv = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF));
    return _mm_add_epi16(s, _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    __m128i d = _mm_loadu_si128(at);
    __m128i lo = over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i r = _mm_or_si128(_mm_packus_epi16(lo, hi), opaque);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, r)));
  }
#endif
  for (; i < n; ++i) {
    std::uint32_t p = texels[i];
    if ((p >> 24) == 0) continue;
    if (tint) p = Modulate(p, *tint);
    out[i] = Blend(p, out[i]);
  }
}

}  // namespace engine
