#include <gtest/gtest.h>

#include <map>

#include "support/BoardPicture.h"

using boardtest::BoardScene;

namespace {

std::vector<int> Ids(const std::vector<Bubble*>& list) {
  std::vector<int> out;
  for (Bubble* b : list) out.push_back(b->ID);
  return out;
}

TEST(BoardColorTest, NormalListHasColoursAndLocksButNotChains) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r 4 19/g 16/b 10 k 47/p 9 p 35/r");
  EXPECT_EQ(Ids(board->GetNormalList()), (std::vector<int>{1, 19, 70, 47, 69}));
}

TEST(BoardColorTest, LockCountsAsItsInnerColour) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("19/g 16/r 10");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(board->GetRandomColor(), 3);
}

TEST(BoardColorTest, SingleColourBoardAlwaysDealsIt) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r r r\n r r");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(board->GetRandomColor(), 1);
  EXPECT_EQ(board->oldId, 1);
  EXPECT_EQ(board->count, 11);
}

TEST(BoardColorTest, EmptyBoardDealsBlue) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("10 11");
  EXPECT_EQ(board->GetRandomColor(), 0);
  EXPECT_EQ(board->oldId, -1);  // "no colour" is remembered, not blue
  EXPECT_EQ(board->GetRandomColor(), 0);
  EXPECT_EQ(board->count, 2);
}

TEST(BoardColorTest, AfterThreeInARowTheFourthLooksForAnotherColour) {
  BoardScene s(7);
  BubbleBoard* board = s.BuildPicture("r b");
  // Once the same colour came three times, the next call keeps drawing (up to 10 times) for another.
  int fourth = 0, afterStreak = 0;
  int last = -1, run = 0;
  for (int i = 0; i < 4000; ++i) {
    int c = board->GetRandomColor();
    if (run >= 3) {
      ++afterStreak;
      if (c == last) ++fourth;
    }
    run = c == last ? run + 1 : 1;
    last = c;
  }
  ASSERT_GT(afterStreak, 100);
  // Only ten red draws in a row let a fourth one through: 1 in 1024.
  EXPECT_LE(fourth, 3);
  // Without the rule half of these would be red again.
  int blue = 0;
  for (int i = 0; i < 50; ++i) {
    board->oldId = 1;
    board->count = 2;
    if (board->GetRandomColor() == 0) ++blue;
  }
  EXPECT_GE(blue, 49);
}

TEST(BoardColorTest, DealsInProportionToWhatIsLeft) {
  BoardScene s(3);
  BubbleBoard* board = s.BuildPicture("r r r r r r r r r g");
  std::map<int, int> dealt;
  for (int i = 0; i < 3000; ++i) ++dealt[board->GetRandomColor()];
  EXPECT_EQ(dealt.size(), 2u);
  EXPECT_GT(dealt[1], dealt[3]);
  EXPECT_GT(dealt[3], 300);  // the streak rule lifts the rare colour above its 10 %
}

TEST(BoardColorTest, RandomIdentifiersAndTheirLists) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r", {{0}, {1, 3}, {}, {69}});
  for (int id : {27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}) EXPECT_TRUE(board->isRandomID(id)) << id;
  for (int id : {51, 26, 0, 62, 29}) EXPECT_FALSE(board->isRandomID(id)) << id;
  EXPECT_EQ(board->GetRandomNormalBubble(27), 0);
  EXPECT_EQ(board->GetRandomNormalBubble(52), 69);
  // A list the level lacks cannot be drawn from: logged, and an ordinary colour instead.
  s.harness.log().Clear();
  int c = board->GetRandomNormalBubble(50);
  EXPECT_GE(c, 0);
  EXPECT_LE(c, 3);
  EXPECT_EQ(s.harness.log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
