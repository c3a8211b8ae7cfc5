#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace levelgen {

// One cell of the grid being designed.
struct Cell {
    bool used = false;
    int typeID = 0;
    int subType = 0;
    int dataValue = -1;
};

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

// The level's grid: columns 0-11, rows counted from the bottom (0) to the top row.
// The top row is always even, so odd rows are the shifted ones and hold only columns 0-10:
// that keeps the board's rule for the last column in step with the row shift.
class Grid {
public:
    static constexpr int COLUMNS = 12;

    explicit Grid(int rows);

    int rows() const { return rows_; }
    int top() const { return rows_ - 1; }
    static bool Shifted(int y) { return (y & 1) != 0; }
    bool Valid(int x, int y) const;
    bool Valid(CellPos p) const { return Valid(p.x, p.y); }

    Cell& at(int x, int y) { return cells_[size_t(y * COLUMNS + x)]; }
    const Cell& at(int x, int y) const { return cells_[size_t(y * COLUMNS + x)]; }
    Cell& at(CellPos p) { return at(p.x, p.y); }
    const Cell& at(CellPos p) const { return at(p.x, p.y); }
    bool Used(int x, int y) const { return Valid(x, y) && at(x, y).used; }

    // The six neighbour cells in the board's order (left, upper left, upper right, right,
    // lower right, lower left); invalid ones are left out.
    std::vector<CellPos> Neighbours(CellPos p) const;
    static std::array<CellPos, 6> NeighbourCells(CellPos p);

    // Horizontal position of a cell centre in cell widths (0..11), and its depth below the
    // top row in cell widths.
    static double CentreX(int x, int y) { return x + (Shifted(y) ? 0.5 : 0.0); }
    double DepthFromTop(int y) const { return (top() - y) * 0.866; }

    std::vector<CellPos> UsedCells() const;
    int CountUsed() const;

    // Cells linked to the top row or to a cloud bubble through neighbours.
    std::vector<bool> Hanging() const;

private:
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace levelgen
