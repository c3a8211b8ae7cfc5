// Random boards and random throws: after every resolution the grid, the bubble list and the
// neighbour links agree, nothing is left hanging from nothing, and a thrown colour bubble is never
// left inside a group it completed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

// Rows from the top down; a cell below the top row is filled only under a filled cell, so every
// bubble of the start hangs.
std::string RandomPicture(std::mt19937& rng) {
  // The picture counts r from the top down, while the row's shift depends on y, counted from the
  // bottom. With nine rows top is 8, so r = 1 is y = 7, a shifted row of 11 columns.
  std::uniform_int_distribution<int> rowsD(2, 9), pct(0, 99), colour(0, 3);
  int rows = rowsD(rng);
  int top = rows - 1;
  std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(12, "."));
  for (int r = 0; r < rows; ++r) {
    int y = top - r;
    bool shifted = y % 2 == 1;
    int columns = shifted ? 11 : 12;
    for (int x = 0; x < columns; ++x) {
      if (r > 0) {
        // The holders of a shifted cell x are x and x + 1 in the row above, those of an unshifted
        // cell x - 1 and x. So x = 0 in an unshifted row asks for -1 and 0, and the bounds test
        // throws out -1.
        int s = shifted ? 1 : 0;
        bool held = false;
        for (int ux : {x + s - 1, x + s})
          if (ux >= 0 && ux < 12 && grid[r - 1][ux] != ".") held = true;
        if (!held) continue;
      }
      if (pct(rng) >= 80) continue;
      int kind = pct(rng);
      // Of the filled cells about 4 in 100 become 10, 3 in 100 become cloud 63 and the rest one of
      // four colours.
      grid[r][x] = kind < 4 ? "10" : kind < 7 ? "63" : std::string(1, "bryg"[colour(rng)]);
    }
  }
  grid[0][0] = "b";  // the top row is never empty
  std::string out;
  for (const auto& row : grid) {
    // A shifted row is written with 12 cells too; its last stays a dot because the fill loop stops
    // at column 10.
    for (int x = 0; x < 12; ++x) out += (x ? " " : "") + row[x];
    out += '\n';
  }
  return out;
}

// A failed ASSERT leaves only this function, so the caller has to look for a fatal failure before
// it goes on.
void CheckBoard(const BubbleBoard& board, const std::string& where) {
  std::set<const Bubble*> listed;
  for (const auto& ref : board._bubbleList) {
    const Bubble* b = ref.get();
    ASSERT_NE(b, nullptr) << where;
    ASSERT_TRUE(listed.insert(b).second) << where << ": listed twice";
    ASSERT_EQ(board.GetBubbleAt(b->_positionX, b->_positionY), b) << where << ": not in its cell";
  }
  // The loop above goes from the list to the grid and this one from the grid to the list. Both are
  // needed, since a bubble taken off the list but left in its cell would pass the first.
  for (int row = 0; row < board.lengthY; ++row)
    for (int x = 0; x < 12; ++x)
      if (const Bubble* b = board._bubblesArray[static_cast<size_t>(row) * 12 + x].get()) {
        ASSERT_TRUE(listed.count(b)) << where << ": cell holds a bubble off the board";
      }

  for (const Bubble* b : listed) {
    std::set<const Bubble*> links, cells;
    for (const auto& r : b->linkedBubbles) {
      const Bubble* n = r.get();
      if (!n) continue;
      ASSERT_TRUE(listed.count(n)) << where << ": linked to a bubble off the board";
      bool back = false;
      for (const auto& rr : n->linkedBubbles) back = back || rr.get() == b;
      ASSERT_TRUE(back) << where << ": one-way link";
      links.insert(n);
    }
    for (auto [x, y] : board.NeighbourCells(b->_positionX, b->_positionY))
      if (const Bubble* n = board.GetBubbleAt(x, y)) cells.insert(n);
    // Comparing sets ignores the order of the links and still catches both a missing link and a
    // stale one.
    ASSERT_EQ(links, cells) << where << ": links differ from the occupied neighbour cells";
  }

  // Everything hangs from the top row or from a cloud.
  std::set<const Bubble*> hanging;
  std::vector<const Bubble*> queue;
  // The search starts from the bubbles that need no holder: those in the top row, whose y equals
  // mapSizeY, and the clouds, ID 63.
  for (const Bubble* b : listed)
    if (b->_positionY == board.mapData->mapSizeY || b->ID == 63) {
      hanging.insert(b);
      queue.push_back(b);
    }
  // A bubble is queued only when its insert into the set succeeds, so it enters once and the
  // search ends even though neighbours point back at each other.
  while (!queue.empty()) {
    const Bubble* c = queue.back();
    queue.pop_back();
    for (auto [x, y] : board.NeighbourCells(c->_positionX, c->_positionY))
      if (const Bubble* n = board.GetBubbleAt(x, y); n && hanging.insert(n).second) queue.push_back(n);
  }
  for (const Bubble* b : listed)
    ASSERT_TRUE(hanging.count(b)) << where << ": the bubble at (" << b->_positionX << ", " << b->_positionY
                                  << ") hangs from nothing";
}

// Counts the start bubble and those of its ID joined to it through neighbour cells. A bubble with
// an effect neither counts nor passes the search on. A lone pair gives 2.
int SameColourGroup(const BubbleBoard& board, const Bubble* start) {
  std::set<const Bubble*> seen{start};
  std::vector<const Bubble*> queue{start};
  while (!queue.empty()) {
    const Bubble* c = queue.back();
    queue.pop_back();
    for (auto [x, y] : board.NeighbourCells(c->_positionX, c->_positionY)) {
      const Bubble* n = board.GetBubbleAt(x, y);
      if (n && n->ID == start->ID && n->effectID == 0 && seen.insert(n).second) queue.push_back(n);
    }
  }
  return static_cast<int>(seen.size());
}

// One seed drives both the picture and the scene, and the failure text names it with the throw and
// the grid, so a failing run can be repeated alone.
TEST(BoardPropertyTest, RandomThrowsKeepTheBoardConsistent) {
  int throws = 0, popped = 0, dropped = 0;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    RulesScene s(seed);
    std::string picture = RandomPicture(rng);
    s.Make(picture);
    s.manager->targetVoved = 1;  // the level never ends on its own
    std::uniform_real_distribution<float> angle(15, 165), along(-1.8f, 1.8f);
    std::uniform_int_distribution<int> colour(0, 3), pct(0, 99);
    for (int t = 0; t < 6; ++t) {
      std::string where = "seed " + std::to_string(seed) + " throw " + std::to_string(t) + "\n" + s.Grid();
      // Of 100 values, 0 to 7 give the IDs 5 to 8 (6 gives 5 + 2 = 7), 8 to 10 give a rainbow and
      // the remaining 89 an ordinary colour.
      int kind = pct(rng);
      Bubble* b = kind < 8 ? s.NewBubble(5 + kind % 4) : kind < 11 ? s.NewBubble(9, Bubble::EFFECT_RAINBOW)
                                                                   : s.NewBubble(colour(rng));
      bool plain = b->effectID == 0;
      // Between 15 and 165 degrees the sine is at least 0.25, so the bubble climbs towards the
      // board from its start 1.5 below the lowest bubble. The speed is 0.25 whatever the angle.
      float a = angle(rng) * engine::Mathf::Deg2Rad;
      engine::Vector2 v = engine::Vector2(std::cos(a), std::sin(a)) / 4.0f;
      s.StartFlight(b, {along(rng), s.board->lowestBubblePos - 1.5f, 0}, v);
      ASSERT_TRUE(s.FlyUntilAttached()) << where;
      ASSERT_TRUE(s.board->needUpdateBoard) << where;
      // The test takes the request down and resolves the board itself, so the checks below see the
      // state straight after the resolution.
      s.board->needUpdateBoard = false;
      s.board->UpdateProcessList();
      ++throws;
      popped += s.Kills();
      dropped += s.Drops();
      CheckBoard(*s.board, where + "\nafter\n" + s.Grid());
      if (::testing::Test::HasFatalFailure()) return;
      // The thrown bubble may have popped, so the group is measured only if its cell still holds
      // it. Two of a colour may stay, three may not.
      if (plain && s.board->GetBubbleAt(b->_positionX, b->_positionY) == b) {
        ASSERT_LT(SameColourGroup(*s.board, b), 3) << where << "\nafter\n" << s.Grid();
      }
      s.controller->KillList.clear();
      s.controller->DropList.clear();
      // An emptied board ends this seed's throws early, which is why the total can fall short of
      // 300 * 6 = 1800.
      if (s.board->_bubbleList.empty()) break;
    }
  }
  // The runs must actually pop and drop, or they prove nothing.
  EXPECT_GT(throws, 1000);
  // This counts popped bubbles, not popping throws: 1500 throws need more than 750 bubbles, which
  // 251 groups of three would give.
  EXPECT_GT(popped, throws / 2);
  EXPECT_GT(dropped, 0);
}

}  // namespace
