// Four texels at a time give the same bytes as one at a time: see-through, opaque and half texels,
// tinted or not, runs that do not end on a multiple of four.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/PixelBlend.h"

using namespace engine;

TEST(PixelBlendTest, FourAtATimeEqualsOneAtATime) {
  std::mt19937 rng(5);
  auto premultiplied = [&] {
    std::uint32_t a = rng() % 4 == 0 ? 0 : rng() % 4 == 0 ? 255 : rng() % 256;
    std::uint32_t r = a ? rng() % (a + 1) : 0, g = a ? rng() % (a + 1) : 0, b = a ? rng() % (a + 1) : 0;
    return (a << 24) | (r << 16) | (g << 8) | b;
  };
  // As drawing makes them: a colour factor is its colour times the alpha's, never above it.
  const Tint tints[] = {{256, 256, 256, 256}, {128, 200, 0, 256}, {3, 77, 9, 100}, {0, 0, 0, 1}};
  for (int n : {1, 3, 4, 7, 37, 64}) {
    for (int t = -1; t < 4; ++t) {
      const Tint* tint = t < 0 ? nullptr : &tints[t];
      std::vector<std::uint32_t> texels(n), rowA(n), rowB(n);
      for (int i = 0; i < n; ++i) {
        texels[i] = premultiplied();
        rowA[i] = rowB[i] = 0xFF000000u | (rng() & 0xFFFFFFu);
      }
      BlendTexels(texels.data(), rowA.data(), n, tint);
      for (int i = 0; i < n; ++i) {
        std::uint32_t p = texels[i];
        if ((p >> 24) == 0) continue;
        if (tint) p = Modulate(p, *tint);
        rowB[i] = Blend(p, rowB[i]);
      }
      EXPECT_EQ(rowA, rowB) << "n " << n << " tint " << t;
    }
  }
}
