/*
 * Checks how a board is laid out and built from a level picture, by reading back its cells, links,
 * world positions and the objects it registers. Each board test creates a BoardScene, lets
 * BuildPicture or Build turn MapData into a finished board, then queries board and controller.
 * Statics and scene objects that affect the result, such as the bubble radius, the camera or the
 * booster bar, must be in place before the build. Grid rows count upward: the last picture row is
 * row 0, the first is mapSizeY, and rows below the picture are negative.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/CannonBubbleManager.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "support/BoardPicture.h"

using boardtest::BoardScene;
using engine::Vector3;

namespace {

// Keeps the list's order, so a comparison also checks the order in which links were made. Every
// reference is followed without a null check, so the list must hold living bubbles.
std::vector<std::pair<int, int>> Cells(const std::vector<engine::Ref<Bubble>>& list) {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : list) out.push_back({r->_positionX, r->_positionY});
  return out;
}

// Ten rows with one bubble in the top row (grid row 9).
MapData TenRows() {
  // The line break that opens the raw string does not count as a row. The b therefore lands in (0,
  // 9), the r in (0, 0), and mapSizeY becomes 9, the index of the top row and not the number of
  // rows.
  return boardtest::MapFromPicture(R"(
    b
    .
    .
    .
    .
    .
    .
    .
    .
    r)");
}

TEST(BoardGridTest, ShiftedRowsAndRestingHeight) {
  BoardScene s;
  // The expected numbers below hold for this radius: columns 0.5 apart, rows 0.44 apart.
  Bubble::BUBBLE_RADIUS = 0.5f;
  BubbleBoard* board = s.Build(TenRows());
  ASSERT_EQ(board->mapData->mapSizeY, 9);
  Vector3 top = board->CellLocalPosition(0, 9);  // odd row: shifted half a cell
  EXPECT_FLOAT_EQ(top.x, 0.25f);
  EXPECT_FLOAT_EQ(top.y, 0.0f);
  EXPECT_FLOAT_EQ(top.z, -0.5f);
  Vector3 below = board->CellLocalPosition(0, 8);
  EXPECT_FLOAT_EQ(below.x, 0.0f);
  EXPECT_NEAR(below.y, -0.44f, 1e-6);
  EXPECT_NEAR(board->TopDest, 4.4f, 1e-5);  // max(10 x 0.44, 3.0)
  EXPECT_NEAR(board->transform().position().x, GameplayController::LeftWall - 0.05f + 0.25f, 1e-6);
  EXPECT_NEAR(board->transform().position().y, 4.4f, 1e-5);
  // Column 3 gives 3 x 0.5, the shift of odd row 7 adds 0.25, and two rows below the top give 2 x
  // -0.44. The z of -1 differs from the -0.5 of CellLocalPosition.
  EXPECT_EQ(board->IndexToPosition(3, 7), Vector3(1.75f, 2 * -0.44f, -1));
  Bubble* b = board->GetBubbleAt(0, 9);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->transform().localPosition, top);
  EXPECT_EQ(board->lengthY, 14);
}

// Two rows are too low for their own height to win the maximum, so the limit decides.
TEST(BoardGridTest, LowBoardRestsAtTheTopLimit) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r r\nb b");
  EXPECT_FLOAT_EQ(board->TopDest, GameplayController::TopLimit);
}

TEST(BoardGridTest, EndlessBoardShiftsTheEvenRows) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r");
  board->mapData->isStartWithLeft = false;
  // The flag swaps the parity: false shifts even rows, true shifts odd ones. Negative rows need
  // checking because in C++ -1 % 2 is -1, so a remainder compared with 1 would miss row -1.
  EXPECT_TRUE(board->IsShiftedRow(0));
  EXPECT_FALSE(board->IsShiftedRow(1));
  EXPECT_TRUE(board->IsShiftedRow(-2));
  board->mapData->isStartWithLeft = true;
  EXPECT_TRUE(board->IsShiftedRow(-1));
}

TEST(BoardGridTest, NeighboursInTheirFixedOrder) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("r\n.\n.\n.\n.");  // rows 4..0
  using P = std::vector<std::pair<int, int>>;
  // The order is left, upper left, upper right, right, lower right, lower left. Row 3 is shifted,
  // so its diagonals use columns x and x + 1; row 2 is not, so they use x - 1 and x.
  auto cells = board->NeighbourCells(4, 3);
  EXPECT_EQ(P(cells.begin(), cells.end()), (P{{3, 3}, {4, 4}, {5, 4}, {5, 3}, {5, 2}, {4, 2}}));
  cells = board->NeighbourCells(4, 2);
  EXPECT_EQ(P(cells.begin(), cells.end()), (P{{3, 2}, {3, 3}, {4, 3}, {5, 2}, {4, 1}, {3, 1}}));

  // A bubble created among six others lists them in that order, and each lists it back once.
  P around{{5, 2}, {4, 2}, {5, 3}, {3, 3}, {5, 4}, {4, 4}};
  // The six are created in a different order from the expected one, so the centre's list shows the
  // order of the neighbour search and not that of creation.
  for (auto [x, y] : around) board->CreateBubbleAt(x, y, 1, 0, -1, -1);
  Bubble* centre = board->CreateBubbleAt(4, 3, 0, 0, -1, -1);
  EXPECT_EQ(Cells(centre->linkedBubbles), (P{{3, 3}, {4, 4}, {5, 4}, {5, 3}, {5, 2}, {4, 2}}));
  for (auto [x, y] : around) {
    Bubble* n = board->GetBubbleAt(x, y);
    EXPECT_EQ(std::count_if(n->linkedBubbles.begin(), n->linkedBubbles.end(),
                            [&](const engine::Ref<Bubble>& r) { return r.get() == centre; }),
              1);
  }
  // The pair is already linked from the creation of the centre. Linking it again must leave the
  // back link single, or the neighbour would list the centre twice.
  board->AddLinkedBubbles(centre, board->GetBubbleAt(5, 2));  // no second back link
  EXPECT_EQ(std::count_if(board->GetBubbleAt(5, 2)->linkedBubbles.begin(), board->GetBubbleAt(5, 2)->linkedBubbles.end(),
                          [&](const engine::Ref<Bubble>& r) { return r.get() == centre; }),
            1);
}

TEST(BoardGridTest, NeighboursStopAtTheGridEdges) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture(R"(
    r r . . . . . . . . . r
     r . . . . . . . . . . r)");
  // (0,0) unshifted row 0: its upper neighbours are (-1,1) (off) and (0,1).
  Bubble* corner = board->GetBubbleAt(0, 0);
  using P = std::vector<std::pair<int, int>>;
  // The red at (1, 1) is near but no neighbour: from an unshifted row the upper cells are x - 1
  // and x, here -1 and 0.
  EXPECT_EQ(Cells(corner->linkedBubbles), (P{{0, 1}}));
  Bubble* right = board->GetBubbleAt(11, 1);  // top row is grid row 1 (odd, shifted)
  // Seen from shifted row 1, the upper right, right and lower right cells would be in column 12,
  // outside the grid. The lower left (11, 0) is what remains.
  EXPECT_EQ(Cells(right->linkedBubbles), (P{{11, 0}}));
}

TEST(BoardGridTest, IsValidPositionKeepsTheGridAndItsRightEdge) {
  struct Case {
    int mapTop;  // top grid row of the level
    int x, y;
    bool valid;
  } cases[] = {
      {2, -1, 1, false}, {2, 12, 1, false}, {2, 0, 3, false},   // outside the array
      {2, 11, 1, false},                                         // shifted row: column 11 hangs over the edge
      {2, 11, 0, true},  {2, 11, 2, true},  {2, 10, 1, true},
      {3, 11, 3, false}, {3, 11, 2, true},  {3, 11, 1, false},  // odd top row: still the shifted rows
      {2, 0, 2, false},                                          // occupied
      {2, 3, -4, true},  {2, 3, -5, false},                      // lengthY = top + 5 rows
  };
  for (const auto& c : cases) {
    BoardScene s;
    std::string picture = "r";
    // Each added row pushes the red one row up, so it ends at (0, mapTop), which is why (0, 2) is
    // occupied when the top is 2. Its lengthY is then 2 + 5 = 7, covering rows 2 down to -4.
    for (int i = 0; i < c.mapTop; ++i) picture += "\n.";
    BubbleBoard* board = s.BuildPicture(picture);
    ASSERT_EQ(board->mapData->mapSizeY, c.mapTop);
    EXPECT_EQ(board->IsValidPosition(c.x, c.y), c.valid) << c.mapTop << ": " << c.x << ", " << c.y;
  }
}

TEST(BoardGridTest, LowestBubbleIsTheLeftmostOfTheLowestRow) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture(R"(
    r r r r
     . . b . g
    . . . . .)");
  // Row 0 exists in the picture but is empty, so the search must stop at row 1, where columns 2
  // and 4 are filled.
  EXPECT_EQ(board->lowestBubbleY, 1);
  Bubble* leftmost = board->GetBubbleAt(2, 1);
  EXPECT_FLOAT_EQ(board->lowestBubblePos, leftmost->transform().position().y);
  EXPECT_FLOAT_EQ(s.controller->LowestBubblePos, board->lowestBubblePos);
  EXPECT_FLOAT_EQ(s.controller->LowestBubblePosY, 1.0f);
}

TEST(BoardBuildTest, BuildsThePictureAndFinishes) {
  BoardScene s;
  const char* picture = R"(
    r r b . g
     b y+51 19/g 10
    k p)";
  BubbleBoard* board = s.BuildPicture(picture);
  EXPECT_TRUE(board->isDoneLoading());
  EXPECT_EQ(board->currentLoadState, 10);
  // Dots create no bubble: the three rows give 4 + 4 + 2.
  EXPECT_EQ(board->GetBubbleList()->size(), 10u);
  EXPECT_EQ(boardtest::PictureOf(*board), boardtest::NormalizePicture(picture));
  Bubble* lock = board->GetBubbleAt(2, 1);
  EXPECT_EQ(lock->Lock, 1);
  EXPECT_EQ(lock->dataValue, 3);
  EXPECT_EQ(lock->gameplayController.get(), s.controller);
  EXPECT_EQ(lock->transform().parent(), &board->transform());
  // The list and the cells are separate stores. Emptying the list neither destroys the bubbles nor
  // frees their cells.
  board->ClearBubbleList();
  EXPECT_TRUE(board->GetBubbleList()->empty());
  EXPECT_NE(board->GetBubbleAt(2, 1), nullptr);  // the cells stay
}

TEST(BoardBuildTest, PowerBubblesKeepTheirTemplateScale) {
  BoardScene s;
  Bubble::BUBBLE_SCALE = 0.8f;
  BubbleBoard* board = s.BuildPicture("5 r 8");
  EXPECT_EQ(board->GetBubbleAt(0, 0)->transform().localScale, Vector3(1, 1, 1));
  EXPECT_EQ(board->GetBubbleAt(2, 0)->transform().localScale, Vector3(1, 1, 1));
  // An ordinary bubble takes BUBBLE_SCALE in x and y while z stays 1.
  EXPECT_EQ(board->GetBubbleAt(1, 0)->transform().localScale, Vector3(0.8f, 0.8f, 1));
  EXPECT_EQ(board->GetBubbleAt(0, 0)->effectID, 1);
  EXPECT_EQ(board->GetBubbleAt(2, 0)->effectID, 8);
}

TEST(BoardBuildTest, RandomIdentifiersDrawPerBubble) {
  BoardScene s;
  // 28 uses entry 1; a lock whose inner value is 50 uses entry 2.
  BubbleBoard* board = s.BuildPicture("28 28 28 28 28 28 28 28 28 28 28 28\n"
                                      "44/50 44/50 44/50 44/50 44/50 44/50 44/50 44/50 44/50 44/50 44/50",
                                      {{0}, {1, 3}, {69, 70}});
  // Both values must turn up in each row. One draw shared by a whole row would leave a single
  // value in the set.
  std::set<int> outer, inner;
  for (int x = 0; x < 12; ++x) outer.insert(board->GetBubbleAt(x, 1)->ID);
  for (int x = 0; x < 11; ++x) {
    Bubble* lock = board->GetBubbleAt(x, 0);
    EXPECT_EQ(lock->ID, 44);
    inner.insert(lock->dataValue);
  }
  EXPECT_EQ(outer, (std::set<int>{1, 3}));
  EXPECT_EQ(inner, (std::set<int>{69, 70}));
}

TEST(BoardBuildTest, CannonsTakeTheirOwnEntry) {
  BoardScene s;
  MapData map = boardtest::MapFromPicture("78 79 80 81 82 83");
  // The fields are range, freq and then the list that becomes randomrange. Entry 4, for example,
  // is {14, 5, 0, 70} and belongs to identifier 82. Since range and freq differ for every k, a
  // cannon reading another's entry would fail.
  for (int k = 0; k < 6; ++k) map.canon[k] = {10 + k, 1 + k, k % 4, 70};
  BubbleBoard* board = s.Build(map);
  ASSERT_EQ(s.controller->lstCannon.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    Bubble* b = board->GetBubbleAt(k, 0);
    EXPECT_FLOAT_EQ(b->transform().localEulerAngles.z, 180);
    auto* cannon = b->ShowingPart->GetComponentInChildren<CannonBubbleManager>(true);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(s.controller->lstCannon[k].get(), cannon);
    EXPECT_EQ(cannon->_OrgPositionX, k);
    EXPECT_EQ(cannon->_OrgPositionY, 0);
    EXPECT_EQ(cannon->range, 10 + k);
    EXPECT_EQ(cannon->freq, 1 + k);
    EXPECT_EQ(cannon->randomrange, (std::vector<int>{k % 4, 70}));
  }
}

TEST(BoardBuildTest, SmokeCloudsBySmokeKind) {
  BoardScene s;
  BubbleBoard* board = s.BuildPicture("72 73 76 77");
  struct Case {
    int x;
    bool shown;
    float scale;
  } cases[] = {{0, true, 1}, {1, false, 1}, {2, true, 0.65f}, {3, false, 0.65f}};
  // The cloud is the first child of ShowingPart. 73 and 77 keep theirs, switched off, and 76 and
  // 77 shrink it to 0.65; all four still register as smoke bubbles.
  for (const auto& c : cases) {
    Bubble* b = board->GetBubbleAt(c.x, 0);
    engine::Transform* cloud = b->ShowingPart->transform().GetChild(0);
    EXPECT_EQ(cloud->gameObject()->activeSelf(), c.shown) << c.x;
    EXPECT_FLOAT_EQ(cloud->localScale.x, c.scale) << c.x;
  }
  EXPECT_EQ(s.controller->lstSmokeBubble.size(), 4u);
}

TEST(BoardBuildTest, HazardsRegisterWithControllerAndBoosterBar) {
  BoardScene s;
  engine::GameObject *dragon = nullptr, *antiDeath = nullptr, *antiZaviruz = nullptr, *antiDrain = nullptr;
  s.harness.Build([&] {
    dragon = engine::GameObject::Create("dragonBubble");
    antiDeath = engine::GameObject::Create("antiDeath");
    antiZaviruz = engine::GameObject::Create("antiZaviruz");
    antiDrain = engine::GameObject::Create("antiLaternDrain");
  });
  // Switched off beforehand, so that finding them active later proves the build did it. The dragon
  // object goes the opposite way and is not switched off here.
  for (auto* o : {antiDeath, antiZaviruz, antiDrain}) o->SetActive(false);
  s.booster->dragonBubble = dragon;
  s.booster->antiDeath = antiDeath;
  s.booster->antiZaviruz = antiZaviruz;
  s.booster->antiLaternDrain = antiDrain;
  BubbleBoard* board = s.BuildPicture("26 63 13 r+14 64 26");
  EXPECT_EQ(s.controller->lstQuestion.size(), 2u);
  ASSERT_EQ(board->_CloudBubbles.size(), 1u);
  EXPECT_EQ(board->_CloudBubbles[0].get(), board->GetBubbleAt(1, 0));
  EXPECT_FALSE(dragon->activeSelf());
  EXPECT_TRUE(antiDeath->activeSelf());
  EXPECT_TRUE(antiZaviruz->activeSelf());
  EXPECT_TRUE(antiDrain->activeSelf());
}

TEST(BoardBuildTest, CameraOpensAboveTheBoard) {
  BoardScene s;
  engine::Camera* camera = nullptr;
  s.harness.Build([&] { camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>(); });
  camera->transform().SetPosition({0.5f, 0, -10});
  BubbleBoard* board = s.Build(TenRows());
  // The build changes the height and keeps the camera's own x and z. With a TopDest of 4.4 and a
  // limit of 3 the height is 8.9.
  EXPECT_EQ(camera->transform().position(),
            Vector3(0.5f, board->TopDest + GameplayController::TopLimit + 1.5f, -10));
}

TEST(BoardBuildTest, UnplayableLevelBuildsNothing) {
  BoardScene s;
  MapData broken = boardtest::MapFromPicture("r");
  // The picture itself is valid, so the flag alone has to stop the build. The board then keeps no
  // map data, and the refusal appears in the error log.
  broken.isPlayable = false;
  broken.loadError = "key \"@star1\" is missing";
  BubbleBoard* board = s.Build(broken);
  EXPECT_FALSE(board->isDoneLoading());
  EXPECT_EQ(board->GetMapData(), nullptr);
  EXPECT_TRUE(s.harness.log().Contains(engine::LogLevel::Error, "level 1 is not available"));
}

}  // namespace

namespace {

// The endless board relies on these bodies for what it does not override.
TEST(BubbleBoardInterfaceTest, DefaultBodies) {
  engine::Harness h;
  IBubbleBoard* board = nullptr;
  h.Build([&] { board = engine::GameObject::Create("board")->AddComponent<IBubbleBoard>(); });
  EXPECT_FALSE(board->isDoneLoading());
  EXPECT_EQ(board->GetMapData(), nullptr);
  // The default is a null list and not an empty one, so callers holding the interface must check
  // before using it.
  EXPECT_EQ(board->GetBubbleList(), nullptr);
  EXPECT_FALSE(board->IsMoving());
  EXPECT_EQ(board->GetRandomColor(), 0);
  EXPECT_FALSE(board->IsValidPosition(0, 0));
  EXPECT_EQ(board->IndexToPosition(3, 4), Vector3::zero());
  // It meets nothing and makes nothing: no new scene object per call.
  int objects = engine::World::Get().objectCount();
  EXPECT_EQ(board->MeetAnyBubble({1, 2, 0}, false, nullptr), nullptr);
  EXPECT_EQ(board->MeetAnyBubble({1, 2, 0}, false, nullptr), nullptr);
  EXPECT_EQ(engine::World::Get().objectCount(), objects);
}

}  // namespace
