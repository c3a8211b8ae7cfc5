/*
 * Looks a level up by linear search in a compiled-in table, the first matching entry winning.
 */
#include "Calibration.h"

#include <array>

namespace levelgen {
namespace {

constexpr Calibration TABLE[] = {
#include "CalibrationTable.inc"
};

}  // namespace

Calibration CalibrationFor(int level) {
    for (const Calibration& c : TABLE)
        if (c.level == level) return c;
    return Calibration{};
}

}  // namespace levelgen
