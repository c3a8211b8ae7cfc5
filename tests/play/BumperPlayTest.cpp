// Every kind of bumper met by a thrown bubble in the game scene: the turn its rule gives, and where
// a bubble sent back down ends.
#include <cmath>

#include "PlayFixture.h"
#include "board/BubbleBoard.h"

namespace {

constexpr int FPS = 60;

float Degrees(engine::Vector2 v) {
  float a = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
  return a < 0 ? a + 360 : a;
}

// The flight from the throw until the bubble rests or is gone: its first turn, and where it rested.
struct Flight {
  engine::Vector2 before, after;
  bool turned = false;
  int restX = -1, restY = -1;
  float lowestAfterTurn = 100;
};

Flight ThrowAt(playtest::PlayScene& s, engine::Vector3 at) {
  Flight f;
  GameplayController* gc = s.gc();
  s.Throw(at);
  s.harness.RunUntil([&] { return !gc->_flyingBubbles.empty(); }, FPS);
  if (gc->_flyingBubbles.empty()) return f;
  engine::Ref<Bubble> b = gc->_flyingBubbles.front();
  f.before = b->velocity;
  for (int i = 0; i < 10 * FPS && b && b->isMoving; ++i) {
    s.harness.RunFrames(1);
    if (!b) break;
    if (!f.turned && (b->velocity.x != f.before.x || b->velocity.y != f.before.y)) {
      f.turned = true;
      f.after = b->velocity;
    }
    if (f.turned) f.lowestAfterTurn = std::min(f.lowestAfterTurn, b->transform().position().y);
  }
  if (b && !b->markedToKill) {
    f.restX = b->_positionX;
    f.restY = b->_positionY;
  }
  return f;
}

enum class Turn { Flat, Sideways, Angled, IntoCornerCell };

TEST(BumperPlay, EachBumperKindTurnsAThrownBubbleByItsRule) {
  struct Case {
    const char* file;
    int x;       // the bumper's column on row 1
    float side;  // aim beside the bumper's centre
    Turn turn;
    float pivot;  // angled bumpers: t = |A - pivot|
  } cases[] = {
      {"bumpers_a.json", 1, 0.0f, Turn::Flat, 0},          // 22
      {"bumpers_a.json", 4, -0.3f, Turn::Sideways, 0},     // 23 at the end of its bar
      {"bumpers_a.json", 4, 0.0f, Turn::Flat, 0},          // 23 from below, far from its bar
      {"bumpers_b.json", 7, -0.3f, Turn::Sideways, 0},     // 41 at the end of its bar
      {"bumpers_a.json", 7, 0.0f, Turn::Angled, 120},      // 29
      {"bumpers_a.json", 10, 0.0f, Turn::Angled, 60},      // 30
      {"bumpers_b.json", 1, 0.0f, Turn::Angled, 120},      // 33
      {"bumpers_b.json", 4, 0.0f, Turn::Angled, 60},       // 34 away from the wall
      {"bumpers_b.json", 10, -0.3f, Turn::Angled, 120},    // 42 by the wall, its shape out of reach
      {"bumpers_c.json", 5, 0.0f, Turn::Angled, 60},       // 43
      {"bumpers_c.json", 0, 0.0f, Turn::IntoCornerCell, 0},   // 34 at column 0
      {"bumpers_c.json", 10, 0.0f, Turn::IntoCornerCell, 0},  // 42 at column 10
  };
  for (const Case& c : cases) {
    playtest::PlayScene s(5, c.file);
    ASSERT_TRUE(s.loaded && s.WaitForPlay() && s.WaitForAim()) << c.file;
    Bubble* bumper = s.gc()->_bubbleBoard->GetBubbleAt(c.x, 1);
    ASSERT_TRUE(bumper && bumper->IsABounce()) << c.file << " " << c.x;
    std::string what = std::string(c.file) + " bumper " + std::to_string(bumper->ID) + " aimed " + std::to_string(c.side);
    engine::Vector3 at = bumper->transform().position();
    Flight f = ThrowAt(s, {at.x + c.side, at.y, 0});
    if (c.turn == Turn::IntoCornerCell) {
      EXPECT_FALSE(f.turned) << what;
      EXPECT_EQ(f.restX, c.x == 0 ? 0 : 11) << what;
      EXPECT_EQ(f.restY, 0) << what;
      continue;
    }
    ASSERT_TRUE(f.turned) << what;
    switch (c.turn) {
      case Turn::Flat:
        EXPECT_FLOAT_EQ(f.after.x, f.before.x) << what;
        EXPECT_FLOAT_EQ(f.after.y, -f.before.y) << what;
        break;
      case Turn::Sideways:
        EXPECT_FLOAT_EQ(f.after.x, -f.before.x) << what;
        EXPECT_FLOAT_EQ(f.after.y, f.before.y) << what;
        break;
      case Turn::Angled: {
        // Met from below for the first time: N = A + 2t, or |A - 2t| past 180 degrees.
        float A = Degrees(f.before), t = std::fabs(A - c.pivot);
        float N = A + 2 * t > 180 ? std::fabs(A - 2 * t) : A + 2 * t;
        EXPECT_NEAR(Degrees(f.after), N, 0.05f) << what;
        break;
      }
      default: break;
    }
  }
}

TEST(BumperPlay, ABubbleSentBackDownFliesBackToTheLauncherBeforeItIsLost) {
  // A bumper on the lowest row, met from below: the rebound must be seen, not end under the bumper.
  playtest::PlayScene s(5, "bumpers_a.json");
  ASSERT_TRUE(s.loaded && s.WaitForPlay() && s.WaitForAim());
  GameplayController* gc = s.gc();
  int remaining = gc->BUBBLE_SHOOT - gc->SHOOT_COUNT;
  size_t onBoard = gc->_bubbleBoard->_bubbleList.size();
  Bubble* bumper = gc->_bubbleBoard->GetBubbleAt(1, 1);
  Flight f = ThrowAt(s, bumper->transform().position());
  ASSERT_TRUE(f.turned);
  EXPECT_LT(f.after.y, 0);
  float launch = gc->LoadedPosition->transform().position().y;
  EXPECT_LT(f.lowestAfterTurn, launch) << "the bubble was gone before it came back down";
  EXPECT_EQ(f.restX, -1);
  ASSERT_TRUE(s.WaitForAim());
  EXPECT_FALSE(gc->gameEnded);
  EXPECT_EQ(gc->BUBBLE_SHOOT - gc->SHOOT_COUNT, remaining - 1);
  EXPECT_EQ(gc->_bubbleBoard->_bubbleList.size(), onBoard);
}

}  // namespace
