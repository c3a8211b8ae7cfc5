#pragma once
#include <string>

#include "Grid.h"
#include "Rng.h"

namespace levelgen {

enum class Shape {
    Block,
    Pyramid,
    Funnel,
    Diamond,
    Heart,
    Columns,
    Stripes,
    ZigZag,
    Ring,
    Letters,
    Disc,
    Cross,
    Arrow,
    Wave,
    Honeycomb,
    Count
};

const char* ShapeName(Shape s);

// Marks the cells of the shape in an empty grid. Letters draws `word` (one or two letters,
// or a single large letter); other shapes ignore it.
void DrawShape(Shape shape, Grid& grid, Rng& rng, const std::string& word);

// Links every part of the grid that hangs from nothing to the top row with a straight
// thread of bubbles, and adds threads to a narrow top so the shape does not fall at once.
void HangFromTop(Grid& grid, int minTopCells);

// The words the Letters shape draws.
const char* PickWord(Rng& rng);

}  // namespace levelgen
