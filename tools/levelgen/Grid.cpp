/*
 * Answers which cells of a staggered grid exist, which touch and which are held up. Hanging starts
 * from UsedCells and spreads through Neighbours, which filters by Valid.
 */
#include "Grid.h"

#include <deque>

#include "Ids.h"

namespace levelgen {

Grid::Grid(int rows) : rows_(rows), cells_(size_t(rows * COLUMNS)) {}

bool Grid::Valid(int x, int y) const {
    if (y < 0 || y >= rows_ || x < 0) return false;
    return x < (Shifted(y) ? COLUMNS - 1 : COLUMNS);
}

// In a shifted row the cells above and below start one column later: from x = 3 they are 3 and 4,
// in a plain row 2 and 3.
std::array<CellPos, 6> Grid::NeighbourCells(CellPos p) {
    int s = Shifted(p.y) ? 1 : 0;
    return {{{p.x - 1, p.y},
             {p.x + s - 1, p.y + 1},
             {p.x + s, p.y + 1},
             {p.x + 1, p.y},
             {p.x + s, p.y - 1},
             {p.x + s - 1, p.y - 1}}};
}

std::vector<CellPos> Grid::Neighbours(CellPos p) const {
    std::vector<CellPos> out;
    for (CellPos n : NeighbourCells(p))
        if (Valid(n)) out.push_back(n);
    return out;
}

std::vector<CellPos> Grid::UsedCells() const {
    std::vector<CellPos> out;
    for (int y = top(); y >= 0; --y)
        for (int x = 0; x < COLUMNS; ++x)
            if (Used(x, y)) out.push_back({x, y});
    return out;
}

int Grid::CountUsed() const {
    int n = 0;
    for (const Cell& c : cells_) n += c.used ? 1 : 0;
    return n;
}

// Flood fill from the used cells of the top row and from CLOUD cells. Marking a cell as it is
// queued keeps it from being queued twice; cells left false are empty or cut off.
std::vector<bool> Grid::Hanging() const {
    std::vector<bool> seen(cells_.size(), false);
    std::deque<CellPos> queue;
    for (CellPos p : UsedCells()) {
        if (p.y == top() || at(p).typeID == ids::CLOUD) {
            seen[size_t(p.y * COLUMNS + p.x)] = true;
            queue.push_back(p);
        }
    }
    while (!queue.empty()) {
        CellPos c = queue.front();
        queue.pop_front();
        for (CellPos n : Neighbours(c)) {
            size_t i = size_t(n.y * COLUMNS + n.x);
            if (at(n).used && !seen[i]) {
                seen[i] = true;
                queue.push_back(n);
            }
        }
    }
    return seen;
}

}  // namespace levelgen
