// Cannon shots, the anti-bubble boosters' emptying and the re-dealing of gift bubbles.
#include <gtest/gtest.h>

#include "board/CannonBubbleManager.h"
#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

// A level whose first cannon fires red at every throw.
MapData CannonLevel(std::string_view picture) {
  // Range 0, freq 1 and a list holding just red make the shot predictable. Entry 0 belongs to
  // identifier 78.
  MapData map = boardtest::MapFromPicture(picture);
  map.canon[0] = {0, 1, 1};
  return map;
}

CannonBubbleManager* FirstCannon(RulesScene& s) {
  return s.controller->lstCannon.empty() ? nullptr : s.controller->lstCannon[0].get();
}

// The cases follow the order of NeighbourCells and skip cells that are taken or off the grid. In
// the third, the cannon at (0, 0) has no left or upper left cell and a blue at (0, 1), so the red
// goes to (1, 0).
TEST(CannonGiftTest, CannonFiresIntoTheNearestFreeCellInSearchOrder) {
  struct Case {
    const char* picture;
    const char* after;
  } cases[] = {
      {". 78 . 10", "r 78 . 10"},            // the left cell
      {". . . 10\nb 78 .", "r . . 10\nb 78"},  // left taken: upper left (row 0 is even)
      {"b . . 10\n78 .", "b . . 10\n78 r"},    // column 0: upper right taken, so the right cell
      {". . . 10\nb 78 .\n10", ". r . 10\nb 78\n10"},  // odd row: upper left is (x, y + 1)
  };
  for (const Case& c : cases) {
    RulesScene s;
    s.Make(CannonLevel(c.picture));
    CannonBubbleManager* cannon = FirstCannon(s);
    ASSERT_NE(cannon, nullptr) << c.picture;
    cannon->Randomchance();
    EXPECT_EQ(s.Grid(), c.after) << c.picture;
    EXPECT_FALSE(s.board->needUpdateBoard);
    EXPECT_EQ(cannon->count, 0);
    EXPECT_EQ(s.sound.Count("bomb"), 1);
  }
}

TEST(CannonGiftTest, CannonFiresEveryFreqThrows) {
  RulesScene s;
  MapData map = CannonLevel(". 78 . 10");
  map.canon[0] = {0, 3, 1};
  s.Make(std::move(map));
  CannonBubbleManager* cannon = FirstCannon(s);
  // With freq 3 the first two calls just count and the third fires.
  cannon->Randomchance();
  cannon->Randomchance();
  EXPECT_EQ(s.Grid(), ". 78 . 10");
  cannon->Randomchance();
  EXPECT_EQ(s.Grid(), "r 78 . 10");
}

TEST(CannonGiftTest, CannonWithNoFreeCellStopsSearching) {
  RulesScene s;
  s.Make(CannonLevel("b 78 b"));
  // Fill every free cell of the array.
  for (int y = 0; y >= -(s.board->lengthY - 1); --y)
    for (int x = 0; x < 12; ++x)
      if (s.board->IsValidPosition(x, y)) s.board->AddCannonBubble(s.NewBubble(2), x, y);
  size_t before = s.board->_bubbleList.size();
  FirstCannon(s)->Randomchance();
  EXPECT_EQ(s.board->_bubbleList.size(), before);
  EXPECT_EQ(s.sound.Count("bomb"), 0);
}

TEST(CannonGiftTest, AntiBoostersEmptyTheirBubbles) {
  struct Case {
    int typeID, ID;
    const char* after;
  } cases[] = {
      {1, 14, "999 999 13 64"},
      {0, 13, "r+14 b+14 999 64"},
      {0, 64, "r+14 b+14 13 999"},
      {2, 14, "r+14 b+14 13 64"},
  };
  // Type 1 matches the overlay after the plus, type 0 the bubble's own ID, and type 2 changes
  // nothing here. A match becomes 999 and still fills its cell.
  for (const Case& c : cases) {
    RulesScene s;
    s.Make("r+14 b+14 13 64");
    s.board->ResetBadBubbles(c.typeID, c.ID);
    EXPECT_EQ(s.Grid(), c.after) << c.typeID << " " << c.ID;
  }
}

TEST(CannonGiftTest, GiftIsReDealtFromItsSection) {
  RulesScene s;
  MapData map = boardtest::MapFromPicture("67 66 65 68");
  // Colons part the sections, commas the entries, and a last field of 0 disables an entry. Gifts
  // 65 to 68 use sections 1 to 4 in turn. For 67 the entry 51|1|1 remains, giving overlay 51 on
  // colour 1. One enabled entry per section leaves nothing to chance.
  map.gift = "5|-1|1:6|-1|1:0|-1|0,51|1|1:8|-1|1";
  s.Make(std::move(map));
  Bubble* kit = s.board->GetBubbleAt(0, 0);
  s.board->ResetGiftBubble(kit);
  EXPECT_EQ(kit->ID, 1);  // the first entry of its section is disabled
  EXPECT_EQ(kit->subID, 51);
  Bubble* water = s.board->GetBubbleAt(1, 0);
  s.board->ResetGiftBubble(water);
  EXPECT_EQ(water->ID, 6);
  EXPECT_EQ(water->effectID, Bubble::EFFECT_WATER);
  EXPECT_EQ(water->transform().localScale, engine::Vector3::one());
}

TEST(CannonGiftTest, GiftWithoutItsSectionStaysAsItIs) {
  RulesScene s;
  MapData map = boardtest::MapFromPicture("68 r");
  // Gift 68 needs the fourth section and the string has two, so the bubble keeps its ID and an
  // error is logged.
  map.gift = "5|-1|1:6|-1|0";
  s.Make(std::move(map));
  Bubble* gift = s.board->GetBubbleAt(0, 0);
  s.board->ResetGiftBubble(gift);
  EXPECT_EQ(gift->ID, 68);
  EXPECT_TRUE(s.harness.log().Contains(engine::LogLevel::Error, "gift section 4"));
}

TEST(CannonGiftTest, PoppingBesideAGiftOpensIt) {
  RulesScene s;
  MapData map = boardtest::MapFromPicture("r r . 65");
  map.gift = "2|-1|1:0|-1|1:0|-1|1:0|-1|1";
  s.Make(std::move(map));
  // The red lands at (2, 0), completing the group and touching the gift at (3, 0), which then
  // takes colour 2 from section 1.
  s.ThrowAndResolve(1, 2, 0);
  s.harness.RunSeconds(0.5f);
  EXPECT_EQ(s.Grid(), ". . . y");
}

}  // namespace
