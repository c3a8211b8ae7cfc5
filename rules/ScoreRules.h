#pragma once
// The level's arithmetic: points per bubble from the streaks, the star bar's target fill, the star
// marks, the stars of a won level and its coin reward. Plain functions so the rules read as tables.
#include <algorithm>
#include <array>

namespace ScoreRules {

// s = throws in a row that popped something, d = throws of that streak that dropped something.
inline int PopPoints(int s, bool isKit) {
  int base = s > 7 ? 70 : 10 * s;
  return base + (isKit ? 500 : 0);
}

inline int DropPoints(int d, bool isKit) { return (isKit ? 510 : 20) + 40 * d; }

// Target fill of the star bar; the 1.072 and 0.055 bring the third mark in reach at about 0.988.
inline float StarBarTarget(int score, int threeStarScore) {
  float s = threeStarScore > 0 ? score / (threeStarScore * 1.072f) : 0;
  if (s > 0) s += 0.055f;
  return std::min(s, 1.0f);
}

// Anchored x of star mark i on the bar (from -50 to 50).
inline float StarMarkX(const std::array<int, 3>& targets, int i) {
  return targets[2] > 0 ? static_cast<float>(targets[i]) / static_cast<float>(targets[2]) * 100 - 50 : 0;
}

// A won level has at least one star; the one-star score is not consulted.
inline int StarsFor(int score, const std::array<int, 3>& targets) {
  if (score >= targets[2]) return 3;
  if (score >= targets[1]) return 2;
  return 1;
}

inline int NewlyEarned(int stars, int storedStars) { return std::max(0, stars - storedStars); }

}  // namespace ScoreRules
