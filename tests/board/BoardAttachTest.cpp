// Attaching a flying bubble: meeting, bumpers, the cell choice and the neighbour rules.
#include <gtest/gtest.h>

#include <cmath>

#include "support/BoardRules.h"

using boardtest::RulesScene;

namespace {

// A flight velocity of length 0.25 at an angle measured from the positive x axis: 90 degrees gives
// (0, 0.25), the straight upward flight used by other tests here.
engine::Vector2 Velocity(float degrees) {
  float a = degrees * engine::Mathf::Deg2Rad;
  return engine::Vector2(std::cos(a), std::sin(a)) / 4.0f;
}

void ExpectVelocity(engine::Vector2 got, engine::Vector2 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

// The start point is slightly off the board's origin, and the bubble must still snap to column 0
// of row 0. Attaching only raises needUpdateBoard; no match is resolved in this step.
TEST(BoardAttachTest, BubbleAboveTheBoardAttachesToTheTopRow) {
  RulesScene s;
  s.Make(". . . r");
  Bubble* b = s.NewBubble(2);
  s.StartFlight(b, s.board->transform().position() + engine::Vector3(0.1f, 0.2f, 0), {0, 0.25f});
  s.board->UpdateFlyingBubble();
  EXPECT_FALSE(b->isMoving);
  EXPECT_TRUE(s.controller->_flyingBubbles.empty());
  EXPECT_EQ(s.Grid(), "y . . r");
  EXPECT_EQ(s.board->_lastFlyingBubble.get(), b);
  EXPECT_TRUE(s.board->needUpdateBoard);
}

// The first point is 0.95 C away on both axes, about 1.34 C in a straight line, so a circle test
// would miss it.
TEST(BoardAttachTest, MeetingIsASquareTestAndABubbleIsMetOnce) {
  RulesScene s;
  s.Make("r");
  Bubble* r = s.board->GetBubbleAt(0, 0);
  engine::Vector3 at = r->transform().position();
  float C = Bubble::BUBBLE_COLLIDE_RADIUS;
  // The corner of the square lies outside the circle of radius C, and still meets.
  EXPECT_EQ(s.board->MeetAnyBubble(at + engine::Vector3(0.95f * C, 0.95f * C, 0), true, nullptr), r);
  // The limit itself is outside: a distance of exactly C on one axis no longer meets.
  EXPECT_EQ(s.board->MeetAnyBubble(at + engine::Vector3(C, 0, 0), true, nullptr), nullptr);
  // Nothing is met below the lowest bubble's reach.
  EXPECT_EQ(s.board->MeetAnyBubble(at + engine::Vector3(0, -0.3f, 0), true, nullptr), nullptr);
  Bubble* flying = s.NewBubble(1);
  EXPECT_EQ(s.board->MeetAnyBubble(at, true, flying), r);
  EXPECT_EQ(flying->touchedBubble.get(), r);
  // The same point gives nothing the second time, because touchedBubble already names this bubble.
  EXPECT_EQ(s.board->MeetAnyBubble(at, true, flying), nullptr);
}

// With a column step of 0.5, x = 1.25 lies at column 2.5 and x = 1.75 at column 3.5. They must go
// to 2 and 4, so a tie is neither always rounded up nor always down.
TEST(BoardAttachTest, TieBetweenTwoColumnsTakesTheEvenOne) {
  for (auto [between, want] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
    Bubble::BUBBLE_RADIUS = 0.5f;
    RulesScene s;
    // Set again so that 0.5 holds here even if building the scene changed it; the positions below
    // depend on it.
    Bubble::BUBBLE_RADIUS = 0.5f;
    s.Make("10");
    s.board->transform().SetPosition({0, 3, 0});  // local equals world, so the tie is exact
    Bubble* b = s.NewBubble(1);
    s.StartFlight(b, {between * 0.5f, 3, 0}, {0, 0.25f});
    s.board->AddFlyingBubble(b, nullptr);
    EXPECT_EQ(b->_positionX, want) << between;
    EXPECT_EQ(b->_positionY, 0);
  }
}

// Rows below the top one have negative numbers, so stepping back from an upward flight ends in row
// -1. The column is read from the bubble, since the test leaves open which one is chosen.
TEST(BoardAttachTest, TakenCellStepsBackAlongThePath) {
  RulesScene s;
  s.Make("r r r");
  Bubble* b = s.NewBubble(2);
  // Arrives on the middle cell of the full top row, flying straight up.
  engine::Vector3 cell = s.board->CellLocalPosition(1, 0);
  s.StartFlight(b, s.board->transform().position() + engine::Vector3(cell.x, cell.y, 0), {0, 0.25f});
  s.board->AddFlyingBubble(b, s.board->GetBubbleAt(1, 0));
  EXPECT_TRUE(s.harness.log().Contains(engine::LogLevel::Info, "_bubblesArray: cell taken"));
  EXPECT_EQ(b->_positionY, -1);
  EXPECT_EQ(s.board->GetBubbleAt(b->_positionX, -1), b);
}

TEST(BoardAttachTest, BubbleFlyingDownIntoAFullTopRowStillFindsACell) {
  RulesScene s;
  s.Make("r r r r r r r r r r r r");
  Bubble* b = s.NewBubble(2);
  engine::Vector3 cell = s.board->CellLocalPosition(3, 0);
  // Deflected downwards: stepping back along its path only climbs above the full top row.
  s.StartFlight(b, s.board->transform().position() + engine::Vector3(cell.x, cell.y, 0), {0, -0.25f});
  s.board->AddFlyingBubble(b, s.board->GetBubbleAt(3, 0));
  EXPECT_EQ(b->_positionY, -1);
  EXPECT_EQ(s.board->GetBubbleAt(b->_positionX, -1), b);
}

// With a length of 5, row -5 is the first row past the end. Placing a bubble there must grow the
// array to 7, not just to the 6 rows it needs.
TEST(BoardAttachTest, ArrayGrowsByTwoRowsBelowItsEnd) {
  RulesScene s;
  s.Make("r");
  ASSERT_EQ(s.board->lengthY, 5);
  Bubble* b = s.Throw(2, 0, -5);
  EXPECT_EQ(s.board->lengthY, 7);
  EXPECT_EQ(s.board->GetBubbleAt(0, -5), b);
}

TEST(BoardAttachTest, FlatBumperReversesTheVerticalStep) {
  RulesScene s;
  s.Make("22 41");
  Bubble* b = s.NewBubble(1);
  s.StartFlight(b, {0, -3, 0}, {0.1f, 0.2f});
  s.board->CalculateVelocity(b, s.board->GetBubbleAt(0, 0));
  ExpectVelocity(b->velocity, {0.1f, -0.2f}, "22");
  // The first call has already turned the velocity downwards, so it is set back before the second
  // bumper is tried.
  b->velocity = {0.1f, 0.2f};
  s.board->CalculateVelocity(b, s.board->GetBubbleAt(1, 0));
  ExpectVelocity(b->velocity, {0.1f, -0.2f}, "41 far from its bar");
}

TEST(BoardAttachTest, BumpersWithASidewaysRuleTurnABubbleAtTheEndOfTheirBar) {
  // The bar of the display is the shape: a bubble that reaches it at its end goes back sideways,
  // one that comes from below (too far from the thin bar) rebounds downwards.
  for (int id : {23, 41, 22}) {
    RulesScene s;
    s.Make(". " + std::to_string(id));
    Bubble* bumper = s.board->GetBubbleAt(1, 0);
    engine::Vector3 at = bumper->transform().position();
    // Half the bar's drawn width, 0.253 times the bubble scale. The flight starts 0.15 to the left
    // of that end, at the bumper's own height.
    float halfBar = 0.5f * 108 * 0.6f / 128 * Bubble::BUBBLE_SCALE;
    Bubble* b = s.NewBubble(1);
    s.StartFlight(b, {at.x - halfBar - 0.15f, at.y, 0}, {0.2f, 0.1f});
    s.board->CalculateVelocity(b, bumper);
    // Bumper 22 has no sideways rule, so even at its end it flips the vertical part; 23 and 41
    // flip the horizontal part instead.
    engine::Vector2 side = id == 22 ? engine::Vector2{0.2f, -0.1f} : engine::Vector2{-0.2f, 0.1f};
    ExpectVelocity(b->velocity, side, std::to_string(id) + " at the end of its bar");
    b->transform().SetPosition({at.x, at.y - Bubble::BUBBLE_COLLIDE_RADIUS - 0.05f, 0});
    b->velocity = {0.05f, 0.2f};
    s.board->CalculateVelocity(b, bumper);
    ExpectVelocity(b->velocity, {0.05f, -0.2f}, std::to_string(id) + " from below");
  }
}

// The turn is twice t: bumper 30 takes 45 to 45 + 2 x 15 = 75. A bubble with isBounced set follows
// other formulas, so bumper 29 takes 45 to 105 the first time and to 15 after a bounce. In the row
// from 20, w is 160: 20 + 360 - 160 = 220.
TEST(BoardAttachTest, AngledBumpersTurnTheFlight) {
  struct Case {
    int bumper;
    bool bounced;
    float from, to;  // flight directions in degrees
  } cases[] = {
      {29, false, 45, 105},   // t = 75, 45 + 150 passes 180: |45 - 150|
      {30, false, 45, 75},    // t = 15
      {29, false, 300, 300},  // flying down: unchanged
      {29, true, 250, 350},   // 600 - A
      {30, true, 250, 230},   // A + 180 - 2|A - 150|
      {29, true, 45, 15},     // w = 150, 195 less 180
      {29, true, 20, 220},    // A <= 30: A + 360 - w
      {30, true, 160, 360},   // t = 100, w = 160, A >= 150: (360 - A) + w
  };
  for (const Case& c : cases) {
    RulesScene s;
    s.Make(std::to_string(c.bumper));
    Bubble* b = s.NewBubble(1);
    s.StartFlight(b, {0, -3, 0}, Velocity(c.from));
    b->isBounced = c.bounced;
    s.board->CalculateVelocity(b, s.board->GetBubbleAt(0, 0));
    ExpectVelocity(b->velocity, Velocity(c.to), std::to_string(c.bumper) + " from " + std::to_string(c.from));
  }
}

// Here CalculateVelocity does more than turn the flight: it puts the bubble into the grid itself,
// in the free cell of row 0 under the bumper.
TEST(BoardAttachTest, CornerBumperByTheWallDropsTheBubbleBelowIt) {
  RulesScene s;
  s.Make("34\n. 10");  // bumper 34 at column 0 of odd row 1
  Bubble* bumper = s.board->GetBubbleAt(0, 1);
  Bubble* b = s.NewBubble(1);
  s.StartFlight(b, bumper->transform().position() - engine::Vector3(0, 0.15f, 0), {0.1f, 0.2f});
  s.board->CalculateVelocity(b, bumper);
  EXPECT_EQ(b->_positionX, 0);
  EXPECT_EQ(b->_positionY, 0);
  EXPECT_EQ(s.board->GetBubbleAt(0, 0), b);
}

TEST(BoardAttachTest, ThrownBubbleTouchingASpikePopsAloneAndTheSpikeStays) {
  RulesScene s;
  s.Make("11 . b");
  Bubble* b = s.ThrowAndResolve(1, 1, 0);
  ASSERT_EQ(s.Kills(), 1);
  EXPECT_EQ(s.controller->KillList[0].get(), b);
  EXPECT_EQ(s.Grid(), "11 . b");
  EXPECT_EQ(s.sound.Count("spike_hit"), 1);
}

// The throw completes three reds in a row, which would otherwise be a match, yet nothing may be
// killed: the neighbour 13 decides first. The defeat follows within a second and is announced
// once.
TEST(BoardAttachTest, DeathNeighbourEndsTheLevelWithoutAMatch) {
  RulesScene s;
  s.Make("r r . 13");
  s.manager->targetVoved = 1;
  s.ThrowAndResolve(1, 2, 0);
  EXPECT_EQ(s.Kills(), 0);
  EXPECT_EQ(s.Grid(), "r r r 13");
  EXPECT_EQ(s.sound.Count("death_active"), 1);
  s.harness.RunSeconds(1.0f);
  EXPECT_EQ(s.controller->defeatAnnounced, 1);
  EXPECT_TRUE(s.controller->gameEnded);
}

// The thrown colour differs from the blue bubble, so no colour match can explain the kill. The
// single entry must be the neighbour in column 1, not the thrown bubble.
TEST(BoardAttachTest, CloudSmokeAndEmptiedNeighboursPopWithTheThrow) {
  for (const char* picture : {"b 63 .", "b 72 .", "b 77 .", "b r+14 ."}) {
    RulesScene s;
    s.Make(picture);
    s.board->ResetBadBubbles(1, 14);
    Bubble* n = s.board->GetBubbleAt(1, 0);
    s.ThrowAndResolve(2, 2, 0);
    ASSERT_EQ(s.Kills(), 1) << picture;
    EXPECT_EQ(s.controller->KillList[0].get(), n) << picture;
    EXPECT_TRUE(n->isInSpecialList) << picture;
  }
}

// Both 64 bubbles beside the throw are killed, but the drain counts once per throw, not once per
// neighbour.
TEST(BoardAttachTest, TwoLanternDrainNeighboursDrainTheLanternsOnce) {
  RulesScene s;
  s.Make("64 . 64");
  s.ThrowAndResolve(1, 1, 0);
  EXPECT_EQ(s.bottle->drainCount, 1);
  EXPECT_EQ(s.Kills(), 2);
}

// Each throw pushes the touched bubble 0.25 / 6, about 0.042, to the left, away from the thrown
// one. The offset doubles to about 0.083 before the bubble returns. The final comparisons are
// exact, so a position that only comes close to home fails.
TEST(BoardAttachTest, TouchedBubbleIsNudgedTwiceAndPutBack) {
  RulesScene s;
  s.Make("b . 22 . 72");
  Bubble* b = s.board->GetBubbleAt(0, 0);
  Bubble* bumper = s.board->GetBubbleAt(2, 0);
  engine::Vector3 home = b->transform().localPosition, bumperHome = bumper->transform().localPosition;
  s.Throw(1, 1, 0);
  EXPECT_NEAR(b->transform().localPosition.x, home.x - 0.25f / 6, 1e-4);
  s.Throw(2, 3, 0);  // between the bumper and the smoke: neither moves
  s.harness.RunFrames(2);
  EXPECT_NEAR(b->transform().localPosition.x, home.x - 2 * 0.25f / 6, 1e-4);
  s.harness.RunSeconds(0.1f);
  EXPECT_EQ(b->transform().localPosition, home);
  EXPECT_EQ(bumper->transform().localPosition, bumperHome);
  EXPECT_EQ(s.board->GetBubbleAt(4, 0)->transform().localPosition, s.board->CellLocalPosition(4, 0));
}

// TopWall is set by hand to a known height, so the expected scroll distance is simply the board's
// height above 2.5.
TEST(BoardAttachTest, PowerBubbleAboveTheTopWallSetsTheScrollDistance) {
  RulesScene s;
  s.Make("r");
  GameplayController::TopWall = 2.5f;
  s.Throw(5, 1, 0);
  EXPECT_NEAR(s.board->distance, s.board->transform().position().y - 2.5f, 1e-5);
  EXPECT_TRUE(BubbleBoard::needUpdateMoving);
}

// Three reds now lie in a row, but needUpdateBoard stays false, so they are not resolved as a
// match. The links are still made on both sides: the new bubble has one neighbour, and the middle
// one now has two.
TEST(BoardAttachTest, CannonShotJoinsTheGridWithoutAResolution) {
  RulesScene s;
  s.Make("r r");
  Bubble* b = s.NewBubble(1);
  s.board->AddCannonBubble(b, 2, 0);
  EXPECT_EQ(s.Grid(), "r r r");
  EXPECT_FALSE(s.board->needUpdateBoard);
  EXPECT_EQ(b->linkedBubbles.size(), 1u);
  EXPECT_EQ(s.board->GetBubbleAt(1, 0)->linkedBubbles.size(), 2u);
}

// The flight starts three rows below the full top row and goes straight up. It must stop in row
// -1, touching a bubble of row 0; either of two adjacent columns is accepted, as the test fixes
// only the row.
TEST(BoardAttachTest, BubbleFlownAtTheGridMeetsItAndAttachesBeside) {
  RulesScene s;
  s.Make("r r r r r r r r r r r r");
  Bubble* b = s.NewBubble(2);
  engine::Vector3 below = s.board->transform().position() + s.board->CellLocalPosition(4, -3);
  s.StartFlight(b, {below.x, below.y, 0}, {0, 0.25f});
  ASSERT_TRUE(s.FlyUntilAttached());
  EXPECT_EQ(b->_positionY, -1);
  EXPECT_TRUE(b->_positionX == 3 || b->_positionX == 4) << b->_positionX;
  EXPECT_EQ(b->touchedBubble->_positionY, 0);
}

}  // namespace
