#pragma once
// One seedable generator for the whole game, so tests and replays are deterministic.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed) { Gen().seed(seed); }
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    auto r = static_cast<std::uint64_t>(Gen()() & 0xffffffffu);
    return minInclusive + static_cast<int>((r * span) >> 32);
  }
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
  }
  // Uniform in [0, 1].
  static float value() {
    auto r = static_cast<std::uint32_t>(Gen()() >> 40);  // 24 bits
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
  }
  static std::mt19937_64& Gen() {
    static std::mt19937_64 gen(0x5eed);
    return gen;
  }
};

}  // namespace engine
