#pragma once

namespace levelgen {

// What the play-test runs of the game's own bot set for one level (see CalibrationTable.inc).
struct Calibration {
    int level = 0;
    int moves = 0;  // 0: no entry, the designer's own count and stars hold
    int stars[3] = {0, 0, 0};
    int ease = 0;  // -2..3: steps by which the layout is made easier (harder when below 0) than its difficulty asks
};

// The entry of level n (1..300); an empty entry when the table has none.
Calibration CalibrationFor(int level);

}  // namespace levelgen
