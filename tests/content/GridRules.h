#pragma once
// The grid rules the content is checked against, written here from the game's rules rather than
// taken from the generator, so a fault in the generator cannot hide itself.
#include <array>
#include <vector>

#include "ShippedLevels.h"

namespace content_test {

constexpr int COLUMNS = 12;

inline bool IsColour(int id) { return (id >= 0 && id <= 3) || id == 69 || id == 70; }
inline int RandomSlot(int id) {
    constexpr std::array<int, 13> ids = {27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return int(i);
    return -1;
}
inline bool IsLock(int id) { return (id >= 19 && id <= 21) || (id >= 44 && id <= 49); }
inline bool IsChain(int id) { return (id >= 16 && id <= 18) || (id >= 35 && id <= 40); }
inline bool IsBumper(int id) {
    for (int b : {22, 23, 29, 30, 33, 34, 41, 42, 43})
        if (b == id) return true;
    return false;
}
inline bool IsSmoke(int id) { return id == 72 || id == 73 || id == 76 || id == 77; }
inline bool IsCannon(int id) { return id >= 78 && id <= 83; }
inline bool IsGift(int id) { return id >= 65 && id <= 68; }

// Identifiers a level file may hold (the board's table, without the display-only keys).
inline bool IsListed(int id) {
    if (IsColour(id) || RandomSlot(id) >= 0 || IsLock(id) || IsChain(id) || IsBumper(id) || IsSmoke(id) ||
        IsCannon(id) || IsGift(id))
        return true;
    for (int k : {5, 6, 7, 8, 10, 11, 12, 13, 26, 63, 64})
        if (k == id) return true;
    return false;
}

// Cells of one level keyed by position, with the board's neighbour rule: odd rows are shifted.
class LevelGrid {
public:
    explicit LevelGrid(const ShippedLevel& lv) : lv_(lv), cells_(size_t((lv.mapSizeY + 1) * COLUMNS), -1) {
        for (size_t i = 0; i < lv.bubbles.size(); ++i) {
            const Record& r = lv.bubbles[i];
            if (r.x >= 0 && r.x < COLUMNS && r.y >= 0 && r.y <= lv.mapSizeY) cells_[Index(r.x, r.y)] = int(i);
        }
    }
    int At(int x, int y) const {
        if (x < 0 || x >= COLUMNS || y < 0 || y > lv_.mapSizeY) return -1;
        return cells_[Index(x, y)];
    }
    static std::array<std::array<int, 2>, 6> Neighbours(int x, int y) {
        int s = (y & 1) ? 1 : 0;
        return {{{x - 1, y}, {x + s - 1, y + 1}, {x + s, y + 1}, {x + 1, y}, {x + s, y - 1}, {x + s - 1, y - 1}}};
    }
    const ShippedLevel& level() const { return lv_; }

private:
    size_t Index(int x, int y) const { return size_t(y * COLUMNS + x); }
    const ShippedLevel& lv_;
    std::vector<int> cells_;
};

}  // namespace content_test
