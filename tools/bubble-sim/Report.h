#pragma once
// Per-level figures of a verification and the Markdown report made from them.
#include <array>
#include <string>
#include <vector>

#include "tools/bubble-sim/SimOptions.h"

namespace sim {

struct LevelRuns;

struct LevelStats {
  int runs = 0, wins = 0;
  int stopped = 0;  // runs that neither won nor lost (shot budget spent, or the game did not settle)
  double winRate = 0;
  double shotsMean = 0;                   // over the won runs (0 when none was won)
  int scoreP10 = 0, scoreP50 = 0, scoreP90 = 0;  // over the won runs
  std::array<int, 4> stars{};             // runs ending with 0, 1, 2, 3 stars
};

// Nearest-rank percentile of sorted values (0 for none).
int Percentile(const std::vector<int>& sorted, int percent);

LevelStats Summarise(const LevelRuns& runs);

std::string ReportMarkdown(const std::vector<LevelRuns>& levels, const SimOptions& options);

}  // namespace sim
