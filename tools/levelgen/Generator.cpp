/*
 * Turns a level number into the text of its file or into a one-line summary. Both functions make
 * their own LevelDesigner and build the level anew.
 */
#include "Generator.h"

#include "LevelWriter.h"

namespace levelgen {

std::string GenerateLevelText(int level) {
    LevelDesigner d(level);
    return WriteLevel(d.Build());
}

std::string DescribeLevel(int level) {
    LevelDesigner d(level);
    LevelData data = d.Build();
    const LevelPlan& p = d.plan();
    std::string s = std::to_string(level) + " (" + std::to_string(p.world) + "-" + std::to_string(p.stage) + ") " +
                    ShapeName(p.shape) + (p.word.empty() ? "" : " '" + p.word + "'") + " rows " +
                    std::to_string(p.rows) + " bubbles " + std::to_string(data.bubbles.size()) + " colours " +
                    std::to_string(p.colours.size()) + " kits " + std::to_string(p.kits) + " moves " +
                    std::to_string(data.moves) + " stars " + std::to_string(data.stars[0]) + "/" +
                    std::to_string(data.stars[1]) + "/" + std::to_string(data.stars[2]) + " lanterns ";
    // Letters are picked by lantern index, so their order must follow that of p.lantern.
    const char* names = "RBGY";
    for (int l = 0; l < LANTERN_COUNT; ++l)
        if (p.lantern[l]) s += names[l];
    s += " kinds";
    // The feature's numeric value is the index into INTRODUCTIONS, so enum and table must keep the
    // same order.
    for (Feature f : p.kinds) s += std::string(" [") + INTRODUCTIONS[size_t(f)].name + "]";
    return s;
}

}  // namespace levelgen
