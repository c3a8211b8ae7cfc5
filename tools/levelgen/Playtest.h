#pragma once
#include <cstdint>

#include "LevelData.h"

namespace levelgen {

// A rough play of one level by a greedy player with perfect aim and no lanterns or boosters:
// a sanity check on move counts, not the calibration bot. Board rules are simplified (no
// bumper deflection, no lantern powers, a power bubble takes only its own ring of neighbours).
struct PlayResult {
    bool won = false;
    int throws = 0;  // throws made until the win or the end
};

PlayResult Playtest(const LevelData& level, uint64_t seed);

}  // namespace levelgen
