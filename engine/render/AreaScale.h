#pragma once
// A smaller raster of a picture made from a larger one: each target pixel the average of the
// source pixels it covers, edge pixels by the part covered (premultiplied ARGB, so colours average
// with their coverage). Much cheaper than rasterising the picture again at the smaller size.
#include <cstdint>

namespace engine {

// dw <= sw and dh <= sh, all at least 1.
void AreaScaleDown(const std::uint32_t* src, int sw, int sh, std::uint32_t* dst, int dw, int dh);

}  // namespace engine
