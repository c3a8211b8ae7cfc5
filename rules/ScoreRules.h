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

// Star marks on the bar, in the bar's units (-50 to 50). A star is about 9 units wide: marks keep
// that distance apart, and the last stays off the bar's end cap.
inline constexpr float STAR_MARK_GAP = 10;
inline constexpr float STAR_MARK_LAST = 44;

// Anchored x of star mark i: its share of the three-star score, then spaced from the marks above it.
inline float StarMarkX(const std::array<int, 3>& targets, int i) {
  if (targets[2] <= 0) return 0;
  float x = std::min(static_cast<float>(targets[i]) / static_cast<float>(targets[2]) * 100 - 50, STAR_MARK_LAST);
  for (int above = i + 1; above < 3; ++above) x = std::min(x, StarMarkX(targets, above) - STAR_MARK_GAP * (above - i));
  return x;
}

// A won level has at least one star; the one-star score is not consulted.
inline int StarsFor(int score, const std::array<int, 3>& targets) {
  if (score >= targets[2]) return 3;
  if (score >= targets[1]) return 2;
  return 1;
}

inline int NewlyEarned(int stars, int storedStars) { return std::max(0, stars - storedStars); }

}  // namespace ScoreRules
