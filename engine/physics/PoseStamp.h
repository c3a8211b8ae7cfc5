#pragma once
// A record of the local poses along a transform's parent chain: comparing it costs a few loads,
// where recomputing the world pose costs a matrix walk with sines. Lets physics skip unmoved objects.
#include <array>

#include "engine/Transform.h"

namespace engine {

class PoseStamp {
 public:
  // True when nothing along the chain changed since the last call; otherwise records the chain.
  bool Same(const Transform& t) {
    std::array<float, kDepth * 7> v;
    std::array<const Transform*, kDepth> chain;
    int n = 0;
    for (const Transform* p = &t; p; p = p->parent()) {
      if (n == kDepth) {
        n_ = -1;  // too deep to record: always treated as moved
        return false;
      }
      chain[n] = p;
      float* f = &v[n * 7];
      f[0] = p->localPosition.x, f[1] = p->localPosition.y, f[2] = p->localEulerAngles.z;
      f[3] = p->localScale.x, f[4] = p->localScale.y, f[5] = p->localEulerAngles.x, f[6] = p->localEulerAngles.y;
      ++n;
    }
    bool same = n == n_;
    for (int i = 0; same && i < n; ++i) same = chain[i] == chain_[i];
    for (int i = 0; same && i < n * 7; ++i) same = v[i] == v_[i];
    if (same) return true;
    n_ = n;
    chain_ = chain;
    v_ = v;
    return false;
  }
  void Invalidate() { n_ = -1; }

 private:
  static constexpr int kDepth = 8;
  std::array<float, kDepth * 7> v_{};
  std::array<const Transform*, kDepth> chain_{};
  int n_ = -1;
};

}  // namespace engine
