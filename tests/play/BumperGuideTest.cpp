// Every kind of bumper, hit from below, from its left and from its right: the throw leaves the
// bumper where the aiming guide's rebound leg starts and in the direction it points.
#include <cmath>

#include "PlayFixture.h"
#include "board/BubbleBoard.h"
#include "play/ArrowController.h"

namespace {

struct Prediction {
  bool leg = false;
  engine::Vector3 leave;
  float angle = 0;
};

// Aims at the point like a finger and reads the guide before letting go.
Prediction AimAndRelease(playtest::PlayScene& s, engine::Vector3 at) {
  engine::Vector2 p = s.ToScreen(at);
  s.harness.PointerDown(p);
  s.harness.RunFrames(2);
  s.harness.PointerMove({p.x + 1, p.y});
  s.harness.RunFrames(2);
  s.harness.PointerMove(p);
  s.harness.RunFrames(2);
  Prediction r;
  ArrowController* guide = s.gc()->_shootArrow.get();
  r.leg = guide->extender->activeSelf() && guide->needExtend == 2;
  r.leave = ArrowController::punchPosition;
  r.angle = ArrowController::anglee;
  s.harness.PointerUp(p);
  return r;
}

float AngleOf(engine::Vector2 v) { return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg; }

float AngleDiff(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

// The throw's turns at its first bumper: where the last of them happened and where it went from there.
struct Flight {
  bool turned = false;
  engine::Vector3 at;
  engine::Vector2 velocity;
  bool intoCorner = false;
};

Flight FlyAndWatch(playtest::PlayScene& s) {
  Flight f;
  GameplayController* gc = s.gc();
  s.harness.RunUntil([&] { return !gc->_flyingBubbles.empty(); }, 60);
  if (gc->_flyingBubbles.empty()) return f;
  engine::Ref<Bubble> b = gc->_flyingBubbles.front();
  engine::Vector2 last = b->velocity;
  for (int i = 0; i < 600 && b && b->isMoving; ++i) {
    engine::Vector3 before = b->transform().position();
    s.harness.RunFrames(1);
    if (!b) break;
    // A change of velocity other than a side wall's is the bumper's; a wall puts the bubble at its edge.
    float x = b->transform().position().x, edge = Bubble::BUBBLE_RADIUS / 2;
    bool wall = std::fabs(x - (GameplayController::LeftWall + edge)) < 1e-4f ||
                std::fabs(x - (GameplayController::RightWall - edge)) < 1e-4f;
    bool changed = (b->velocity.x != last.x || b->velocity.y != last.y) && !wall;
    last = b->velocity;
    if (changed) {
      f.turned = true;
      f.at = before;
      f.velocity = b->velocity;
    } else if (f.turned) {
      break;  // off the first bumper; a later one is another leg than the guide's
    }
  }
  return f;
}

struct Case {
  const char* file;
  int x;  // the bumper's column on row 1
};

TEST(BumperGuide, GuideAndFlightAgreeForEveryBumperKindAndSide) {
  const Case cases[] = {{"bumpers_a.json", 1},  {"bumpers_a.json", 4}, {"bumpers_a.json", 7},
                        {"bumpers_a.json", 10}, {"bumpers_b.json", 1}, {"bumpers_b.json", 4},
                        {"bumpers_b.json", 7},  {"bumpers_b.json", 10}, {"bumpers_c.json", 0},
                        {"bumpers_c.json", 5},  {"bumpers_c.json", 10}};
  int legs = 0;
  for (const Case& c : cases) {
    for (float side : {-0.2f, 0.0f, 0.2f}) {
      playtest::PlayScene s(5, c.file);
      ASSERT_TRUE(s.loaded);
      ASSERT_TRUE(s.WaitForPlay());
      ASSERT_TRUE(s.WaitForAim());
      BubbleBoard* board = s.gc()->_bubbleBoard.get();
      Bubble* bumper = board->GetBubbleAt(c.x, 1);
      ASSERT_TRUE(bumper && bumper->IsABounce());
      std::string what = std::string(c.file) + " bumper " + std::to_string(bumper->ID) + " side " + std::to_string(side);
      engine::Vector3 at = bumper->transform().position();
      Prediction guide = AimAndRelease(s, {at.x + side, at.y, 0});
      Flight flight = FlyAndWatch(s);
      if (!guide.leg) {
        // No rebound leg: the throw met another bubble first or went into the corner cell.
        continue;
      }
      ++legs;
      ASSERT_TRUE(flight.turned) << what;
      EXPECT_LT(AngleDiff(AngleOf(flight.velocity), guide.angle), 0.01f) << what;
      EXPECT_NEAR(flight.at.x, guide.leave.x, 1e-3) << what;
      EXPECT_NEAR(flight.at.y, guide.leave.y, 1e-3) << what;
    }
  }
  EXPECT_GE(legs, 20);  // most aims meet their bumper first
}

}  // namespace
