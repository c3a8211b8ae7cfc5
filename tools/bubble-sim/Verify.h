#pragma once
// Verification of a range of levels: every level played R times by the greedy bot, one worker
// process per run (the engine's world is one per process), J at a time; then the report.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/bubble-sim/Play.h"
#include "tools/bubble-sim/SimOptions.h"

namespace sim {

struct LevelRuns {
  int level = 0;
  int moves = 0;
  std::array<int, 3> starTargets{};
  std::vector<RunSummary> runs;  // in run order
  std::string error;             // the level could not be played
};

// The seed of run r (0-based) of a level: the same for every verification.
std::uint64_t RunSeed(int level, int run);

// Plays the runs in worker processes; results come back in level and run order whatever the jobs.
std::vector<LevelRuns> PlayRuns(const SimOptions& options);

bool RunVerify(const SimOptions& options, std::ostream& out, std::string& error);

}  // namespace sim
