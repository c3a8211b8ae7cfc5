// The shipped level files against this loader and board: each must load and build as it stands.
#include <gtest/gtest.h>

#include "support/BoardPicture.h"

namespace {

TEST(ShippedLevelsTest, EveryLevelLoadsPlayableAndBuildsItsWholeGrid) {
  boardtest::BoardScene s;
  GlobalData::LoadLevelData();
  for (int n = 1; n <= GlobalData::LEVEL_COUNT; ++n) {
    MapData* map = GlobalData::FindMapData(n);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isPlayable) << n << ": " << map->loadError;
    GlobalData::SetCurrentLevel(n);
    BubbleBoard* board = nullptr;
    s.harness.Build([&] { board = engine::Instantiate(content::PuzzleBoardPrefab())->GetComponent<BubbleBoard>(); });
    board->InitBubbleBoard();
    EXPECT_TRUE(board->isDoneLoading()) << n;
    EXPECT_EQ(board->GetBubbleList()->size(), map->bubbleData.size()) << n;
    engine::Destroy(board->gameObject());
    s.harness.RunFrames(1);
  }
  // No unlisted identifiers, no missing art, no broken templates.
  EXPECT_EQ(s.harness.log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(s.harness.log().Count(engine::LogLevel::Warning), 0);
}

}  // namespace
