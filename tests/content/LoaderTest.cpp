#include <gtest/gtest.h>

#include <set>

#include "GridRules.h"
#include "ShippedLevels.h"
#include "engine/Log.h"
#include "rules/MapData.h"
#include "support/BoardRules.h"

using namespace content_test;
using engine::LogLevel;

// The game's own reader takes every shipped level as playable, without a line in the log, and
// reads the same kit target and top row that the format says.
TEST(GameLoader, ReadsEveryShippedLevelWithoutComplaint) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        engine::LogCapture log;
        MapData map;
        EXPECT_TRUE(map.LoadFromText(ReadFile(LevelPath(lv.number)), LevelPath(lv.number))) << map.loadError;
        EXPECT_EQ(log.lines().size(), 0u) << LevelPath(lv.number) << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
        int kits = 0;
        for (const Record& r : lv.bubbles) kits += r.subType == 51 ? 1 : 0;
        EXPECT_EQ(map.target, kits) << LevelPath(lv.number);
        EXPECT_EQ(map.mapSizeY, lv.mapSizeY) << LevelPath(lv.number);
    }
}

// The board builds each level's whole starting grid: every record becomes a bubble, and no
// identifier is unknown to the catalogue (that would log a warning and turn into a random colour).
TEST(GameLoader, BoardBuildsEveryShippedLevel) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        MapData map;
        ASSERT_TRUE(map.LoadFromText(ReadFile(LevelPath(lv.number)), LevelPath(lv.number)));
        boardtest::BoardScene scene(uint64_t(lv.number));
        scene.harness.log().Clear();
        BubbleBoard* board = scene.Build(std::move(map), lv.number);
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isDoneLoading()) << LevelPath(lv.number);
        EXPECT_EQ(board->GetBubbleList()->size(), lv.bubbles.size()) << LevelPath(lv.number);
        EXPECT_EQ(scene.harness.log().Count(LogLevel::Warning) + scene.harness.log().Count(LogLevel::Error), 0)
            << LevelPath(lv.number) << ": " << (scene.harness.log().lines().empty() ? "" : scene.harness.log().lines()[0].text);
    }
}

// With the real board's drop check: a blocker stuck under the lowest bubble of each level makes
// nothing fall and no cloud burst, so every bubble hangs from the top row or from its own cloud.
TEST(GameLoader, FirstDropCheckKeepsEveryShippedBubble) {
    for (const ShippedLevel& lv : ShippedLevels()) {
        MapData map;
        ASSERT_TRUE(map.LoadFromText(ReadFile(LevelPath(lv.number)), LevelPath(lv.number)));
        boardtest::RulesScene scene(uint64_t(lv.number));
        BubbleBoard* board = scene.Build(std::move(map), lv.number);
        scene.controller->_bubbleBoard = board;
        scene.manager->targetVoved = board->mapData->target;
        // An empty cell beside the grid whose neighbours do nothing when touched (spikes, death,
        // clouds, smoke, lantern drains and power bubbles all act on a touching bubble).
        LevelGrid grid(lv);
        auto quiet = [](int id) {
            return !(id == 11 || id == 13 || id == 63 || id == 64 || IsSmoke(id) || (id >= 5 && id <= 8));
        };
        int x = -1, y = -1;
        for (int cy = 0; cy <= lv.mapSizeY && x < 0; ++cy)
            for (int cx = 0; cx < COLUMNS && x < 0; ++cx) {
                if (grid.At(cx, cy) >= 0 || ((cy & 1) && cx == 11)) continue;
                int touching = 0;
                bool calm = true;
                for (auto [nx, ny] : LevelGrid::Neighbours(cx, cy)) {
                    int n = grid.At(nx, ny);
                    if (n < 0) continue;
                    ++touching;
                    calm = calm && quiet(lv.bubbles[size_t(n)].typeID);
                }
                if (touching > 0 && calm) x = cx, y = cy;
            }
        ASSERT_GE(x, 0) << LevelPath(lv.number) << ": no quiet cell beside the grid";
        scene.Throw(10, x, y);  // metal: it matches nothing and pops nothing
        board->needUpdateDrop = true;
        board->UpdateProcessList();
        EXPECT_EQ(scene.Kills(), 0) << LevelPath(lv.number);
        EXPECT_EQ(scene.Drops(), 0) << LevelPath(lv.number);
    }
}

// Every chain link of a shipped level is held by a lock, as the board walks a lock's line: when
// the lock pops, all its links come free, and no link stays chained for ever.
TEST(GameLoader, EveryChainLinkBelongsToALock) {
    size_t heldInAll = 0;
    for (const ShippedLevel& lv : ShippedLevels()) {
        int links = 0;
        for (const Record& r : lv.bubbles) links += IsChain(r.typeID) ? 1 : 0;
        if (links == 0) continue;
        MapData map;
        ASSERT_TRUE(map.LoadFromText(ReadFile(LevelPath(lv.number)), LevelPath(lv.number)));
        boardtest::BoardScene scene(uint64_t(lv.number));
        BubbleBoard* board = scene.Build(std::move(map), lv.number);
        std::set<const Bubble*> held;
        for (const auto& ref : *board->GetBubbleList()) {
            Bubble* b = ref.get();
            if (!b || !IsLock(b->ID)) continue;
            b->ChainList.clear();
            board->GetLockedChainList(b);
            for (const auto& c : b->ChainList) held.insert(c.get());
        }
        int free = 0;
        for (const auto& ref : *board->GetBubbleList())
            if (ref && IsChain(ref->ID) && !held.count(ref.get())) ++free;
        EXPECT_EQ(free, 0) << LevelPath(lv.number) << ": chain links no lock holds";
        heldInAll += held.size();
    }
    EXPECT_GT(heldInAll, 20u);  // the levels do hold locks with chains
}
