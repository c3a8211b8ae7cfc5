/*
 * Marks the cells of a grid that form a level's outline and then makes sure the outline hangs from
 * the top row. DrawShape picks a formula for the shape, and ForEachCell tests it on each valid
 * cell in coordinates scaled to the board, so one formula fits any number of rows; letters come
 * from a small block font instead. Most shapes only add cells, so the grid should start empty.
 * HangFromTop belongs after DrawShape, because some shapes leave cells with no link to the top.
 * Random details come from the caller's Rng, so the number and order of draws are part of what
 * makes a level repeatable.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace levelgen {
namespace {

struct Glyph {
    char letter;
    const char* rows[7];
};

// A 5x7 block font, enough for the words the levels spell.
constexpr Glyph FONT[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'J', {"#####", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
};

// Each word has one or two letters, which is what DrawWord has room for, and uses only letters
// found in FONT. A new word must keep to both rules, since a letter without a glyph is left blank.
constexpr const char* WORDS[] = {"HI", "GO", "OK", "UP", "YO", "OH", "NO", "SO", "A",  "B",
                                 "C",  "E",  "G",  "H",  "K",  "M",  "R",  "S",  "W",  "X",
                                 "Z",  "BE", "ME", "WE", "US", "OX", "IT", "AT", "AS", "J"};

const Glyph* FindGlyph(char c) {
    for (const Glyph& g : FONT)
        if (g.letter == c) return &g;
    return nullptr;
}

// Calls fn(u, t) for every cell: u in -1..1 across the board, t in 0..1 from the top row down.
void ForEachCell(Grid& grid, const std::function<bool(double u, double t, double px, double depth)>& inside) {
    // The floor of 1 keeps the division below valid for a grid with a single row.
    double maxDepth = std::max(1.0, grid.DepthFromTop(0));
    for (int y = 0; y < grid.rows(); ++y)
        for (int x = 0; x < Grid::COLUMNS; ++x) {
            if (!grid.Valid(x, y)) continue;
            double px = Grid::CentreX(x, y);
            double depth = grid.DepthFromTop(y);
            double u = (px - 5.5) / 5.5;
            double t = depth / maxDepth;
            if (inside(u, t, px, depth)) grid.at(x, y).used = true;
        }
}

void DrawWord(Grid& grid, const std::string& word) {
    // One letter is drawn twice the size; two letters side by side at font size.
    bool big = word.size() == 1;
    // A single letter takes two columns and two rows per font dot, so it needs 14 rows to show
    // whole; two letters need 7. On a shorter grid the bottom of the letters is cut off.
    double sx = big ? 2.0 : 1.0;
    int sy = big ? 2 : 1;
    double width = big ? 10.0 : 11.0;
    double x0 = (12.0 - width) / 2.0 - 0.25;
    for (int y = 0; y < grid.rows(); ++y)
        for (int x = 0; x < Grid::COLUMNS; ++x) {
            if (!grid.Valid(x, y)) continue;
            int row = (grid.top() - y) / sy;
            if (row >= 7) continue;
            // With two letters x0 is 0.25 and px is just the cell centre: centre 6 gives column 6,
            // the first column of the second letter, and centre 5 falls in the gap. With one
            // letter x0 is 0.75, so centre 6 gives 5.5 / 2, the middle column 2.
            double px = Grid::CentreX(x, y) + 0.25 - x0;
            if (px < 0) continue;
            int col = int(std::floor(px / sx));
            size_t letter = 0;
            if (!big) {
                letter = size_t(col / 6);
                col = col % 6;
                if (col == 5) continue;
            }
            if (letter >= word.size() || col > 4) continue;
            const Glyph* g = FindGlyph(word[letter]);
            if (g && g->rows[row][col] == '#') grid.at(x, y).used = true;
        }
}

}  // namespace

// The name is looked up by the number of the shape, so this list must keep the order of the enum.
// Shape::Count has no name and must not be passed.
const char* ShapeName(Shape s) {
    static const char* names[] = {"block", "pyramid", "funnel", "diamond", "heart", "columns", "stripes", "zigzag",
                                  "ring",  "letters", "disc",   "cross",   "arrow", "wave",    "honeycomb"};
    return names[int(s)];
}

const char* PickWord(Rng& rng) { return WORDS[rng.Range(0, int(std::size(WORDS)) - 1)]; }

void DrawShape(Shape shape, Grid& grid, Rng& rng, const std::string& word) {
    switch (shape) {
        case Shape::Block: {
            // Up to 15 percent of the depth is cut away at the sides and nothing in the middle, so
            // the lower edge bulges slightly.
            double ragged = rng.Unit() * 0.15;
            ForEachCell(grid, [&](double u, double t, double, double) { return t <= 1.0 - ragged * std::fabs(u); });
            break;
        }
        case Shape::Pyramid:
            // At the top the limit is 0.1, which lets in px 5 and 6 (u about 0.09 either way); at
            // the bottom it is 1.12, the full width.
            ForEachCell(grid, [](double u, double t, double, double) { return std::fabs(u) <= t * 1.02 + 0.1; });
            break;
        case Shape::Funnel:
            ForEachCell(grid, [](double u, double t, double, double) { return std::fabs(u) <= 1.08 - t; });
            break;
        case Shape::Diamond:
            ForEachCell(grid, [](double u, double t, double, double) { return std::fabs(u) + std::fabs(2 * t - 1) <= 1.08; });
            break;
        case Shape::Heart:
            ForEachCell(grid, [](double u, double t, double, double) {
                // This is the implicit heart curve, with Y running from 1.2 at the top to -1.15 at
                // the bottom. On the middle line a cell is inside only when Y is at most 1, which
                // leaves the notch between the two lobes.
                double X = u * 1.22, Y = 1.2 - t * 2.35;
                double a = X * X + Y * Y - 1;
                return a * a * a - X * X * Y * Y * Y <= 0;
            });
            break;
        case Shape::Columns: {
            int period = rng.Range(3, 4);
            int offset = rng.Range(0, period - 1);
            ForEachCell(grid, [&](double, double, double px, double) {
                // Leaves a gap one cell wide in each period: with period 3 and offset 0, px 0 and
                // 1 are filled and px 2 is empty.
                return std::fmod(px + offset + 0.25, double(period)) < period - 1.0;
            });
            break;
        }
        case Shape::Stripes: {
            double slope = rng.Chance(0.5) ? 0.6 : -0.6;
            ForEachCell(grid, [&](double, double, double px, double depth) {
                // Adding 40 keeps the value positive for the falling slope, as fmod of a negative
                // number is negative and would pass the test below. As a multiple of 4 it does not
                // move the pattern. The top row is always filled, so the stripes have something to
                // hang from.
                double v = std::fmod(px + slope * depth + 40.0, 4.0);
                return depth < 0.1 || v < 2.2;
            });
            break;
        }
        case Shape::ZigZag: {
            double period = rng.Range(4, 6);
            ForEachCell(grid, [&](double, double, double px, double depth) {
                // Goes from 1 at the start of a period to 0 in its middle and back, which bends
                // the bands by up to 1.8 rows of depth.
                double tri = std::fabs(std::fmod(px, period) / period * 2 - 1);  // 0..1
                double line = std::fmod(depth - tri * 1.8 + 20.0, 3.5);
                return depth < 0.1 || line < 1.9;
            });
            break;
        }
        case Shape::Ring:
            ForEachCell(grid, [](double u, double t, double, double) {
                double v = 2 * t - 1;
                double r2 = u * u + v * v;
                return r2 <= 1.1 && r2 >= 0.3;
            });
            break;
        case Shape::Letters:
            DrawWord(grid, word);
            break;
        case Shape::Disc:
            ForEachCell(grid, [](double u, double t, double, double) {
                double v = 2 * t - 1;
                return u * u + v * v <= 1.1;
            });
            break;
        case Shape::Cross:
            ForEachCell(grid, [](double u, double t, double, double) {
                return std::fabs(u) < 0.3 || std::fabs(t - 0.45) < 0.17;
            });
            break;
        case Shape::Arrow:
            ForEachCell(grid, [](double u, double t, double, double) {
                // The shaft covers px 4 to 7. The head starts at full width (0.55 * 1.9 + 0.05 is
                // about 1.1) and shrinks to 0.05 at the bottom, so the arrow points down.
                if (t < 0.45) return std::fabs(u) < 0.3;
                return std::fabs(u) <= (1.0 - t) * 1.9 + 0.05;
            });
            break;
        case Shape::Wave: {
            double phase = rng.Unit() * 6.28;
            ForEachCell(grid, [&](double, double t, double px, double) {
                // The limit swings between 0.44 and 1, so each column reaches down over at least
                // the upper 44 percent of the depth.
                return t <= 0.72 + 0.28 * std::sin(px * 0.9 + phase);
            });
            break;
        }
        case Shape::Honeycomb: {
            // Every second row of holes is shifted by two columns: with ox = 1 the holes in row 1
            // start at x = 1 and those in row 5 at x = 3. The hole rows stop short of the top, so
            // the top row stays whole and carries the rest.
            int ox = rng.Range(0, 3);
            ForEachCell(grid, [&](double, double, double, double) { return true; });
            // Holes of one cell with their six neighbours, on a regular lattice.
            for (int y = 1; y < grid.top() - 1; y += 4)
                for (int x = (y / 4) % 2 * 2 + ox; x < Grid::COLUMNS; x += 4) {
                    if (!grid.Valid(x, y)) continue;
                    grid.at(x, y).used = false;
                    for (CellPos n : grid.Neighbours({x, y}))
                        if (n.y != grid.top()) grid.at(n).used = false;
                }
            break;
        }
        case Shape::Count:
            break;
    }
}

void HangFromTop(Grid& grid, int minTopCells) {
    // A thread straight up keeps the same column index: the row shift makes it zig-zag upwards.
    auto threadUp = [&](CellPos from) {
        // The shifted rows have only 11 cells, so a thread from column 11 moves to 10, which still
        // touches it. Meeting a used cell ends the thread: the start was the highest loose cell,
        // so anything above it already hangs.
        int x = std::min(from.x, 10);
        for (int y = from.y + 1; y <= grid.top(); ++y) {
            if (grid.at(x, y).used) return;
            grid.at(x, y).used = true;
        }
    };
    for (int guard = 0; guard < 64; ++guard) {
        // Worked out again after each thread, because one thread can secure a whole cluster of
        // loose cells.
        std::vector<bool> hanging = grid.Hanging();
        CellPos loose{-1, -1};
        for (CellPos p : grid.UsedCells())  // top rows first: the highest loose cell
            if (!hanging[size_t(p.y * Grid::COLUMNS + p.x)]) {
                loose = p;
                break;
            }
        if (loose.x < 0) break;
        threadUp(loose);
    }
    int topCells = 0;
    for (int x = 0; x < Grid::COLUMNS; ++x) topCells += grid.Used(x, grid.top()) ? 1 : 0;
    if (topCells >= minTopCells) return;
    // Narrow tops get two more threads, a third of the way in from each side, down to the
    // first bubble below them (none when the column is empty).
    for (int x : {3, 8}) {
        // The highest used cell under the top row. It already hangs after the loop above, so the
        // new thread is a second support and leaves nothing loose.
        int hit = -1;
        for (int y = grid.top() - 1; y >= 0 && hit < 0; --y)
            if (grid.at(x, y).used) hit = y;
        if (hit < 0) continue;
        for (int y = grid.top(); y > hit; --y) grid.at(x, y).used = true;
    }
}

}  // namespace levelgen
