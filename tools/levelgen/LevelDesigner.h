#pragma once
#include <string>
#include <vector>

#include "Grid.h"
#include "LevelData.h"
#include "Rng.h"
#include "Schedule.h"
#include "Shapes.h"

namespace levelgen {

// The four lanterns in the order red, blue, green, yellow, with the colour that fills each.
constexpr int LANTERN_COUNT = 4;
constexpr int LANTERN_COLOUR[LANTERN_COUNT] = {1, 0, 3, 2};

// What the designer decided for one level before it builds the grid.
struct LevelPlan {
    int level = 1;
    int world = 1;
    int stage = 1;
    double difficulty = 0;  // 0 easy .. 1 hard, with a saw-tooth per world
    std::vector<int> colours;
    bool lantern[LANTERN_COUNT] = {false, false, false, false};
    float fill[LANTERN_COUNT] = {0, 0, 0, 0};
    std::vector<Feature> kinds;  // board kinds placed in this level
    Shape shape = Shape::Block;
    std::string word;
    int rows = 5;
    int kits = 1;
};

// Builds one level from its number alone, so every run writes the same level.
class LevelDesigner {
public:
    explicit LevelDesigner(int level);

    LevelData Build();
    const LevelPlan& plan() const { return plan_; }

private:
    friend struct Specials;

    void Plan();
    void PlanLanterns();
    void PlanColours();
    void PlanKinds();
    void PlanShape();
    bool BuildGrid();
    void AddCloudIslands(int extraRows);
    void Colour();
    void AddRandomIdentifiers();
    bool ChooseKits();
    bool PlaceKits();
    void ChooseForcedBubbles();
    void SetMovesAndStars();
    void FillTables();
    bool Validate(std::string& why) const;
    LevelData ToData() const;

    bool Has(Feature f) const;
    int LevelColour() { return rng_.Pick(plan_.colours); }

    int level_;
    uint64_t attempt_ = 0;
    Rng rng_;
    LevelPlan plan_;
    Grid grid_{5};
    LevelData data_;
    std::vector<CellPos> kitCells_;
    std::vector<int> usedRandomSlots_;
    double testThrows_ = 0;  // throws the test player needed on average
    int testMostThrows_ = 0;
};

// Depth of each cell behind the open space below the grid: how many bubbles a player has to
// clear to reach it, counting only bubbles a throw can take away. -1: walled in.
std::vector<int> ReachDepth(const Grid& grid);
bool Blocks(int typeID);

}  // namespace levelgen
