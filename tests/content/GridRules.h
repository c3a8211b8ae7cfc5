#pragma once
// The grid rules the content is checked against: the game's identifier table (rules/BubbleIds.h)
// and its neighbour rule, so the levels are checked against what the game reads.
#include <array>
#include <vector>

#include "ShippedLevels.h"
#include "rules/BubbleIds.h"

namespace content_test {

constexpr int COLUMNS = 12;

inline bool IsColour(int id) { return BubbleIds::IsNormalID(id); }
inline int RandomSlot(int id) { return BubbleIds::RandomIndex(id); }
inline bool IsLock(int id) { return BubbleIds::IsLockID(id); }
inline bool IsChain(int id) { return BubbleIds::IsChainID(id); }
inline bool IsBumper(int id) { return BubbleIds::IsBumperID(id); }
inline bool IsSmoke(int id) { return BubbleIds::IsSmokeID(id); }
inline bool IsCannon(int id) { return BubbleIds::IsCannonID(id); }
inline bool IsGift(int id) { return BubbleIds::IsGiftID(id); }
inline bool IsListed(int id) { return BubbleIds::IsLevelFileID(id); }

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
