#pragma once
#include <cstdint>
#include <vector>

namespace levelgen {

// SplitMix64: tiny, fully specified, so a level's seed gives the same level on every compiler.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform integer in [lo, hi] (both inclusive).
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        uint64_t span = uint64_t(hi - lo) + 1;
        return lo + int(Next() % span);
    }

    // Uniform real in [0, 1).
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

    bool Chance(double p) { return Unit() < p; }

    template <class T>
    const T& Pick(const std::vector<T>& v) { return v[size_t(Range(0, int(v.size()) - 1))]; }

    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(Range(0, int(i) - 1))]);
    }

private:
    uint64_t state_;
};

}  // namespace levelgen
