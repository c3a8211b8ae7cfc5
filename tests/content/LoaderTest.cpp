#include <gtest/gtest.h>

#include "ShippedLevels.h"
#include "board/MapData.h"
#include "engine/Log.h"
#include "support/BoardPicture.h"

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
