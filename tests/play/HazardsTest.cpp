// The bubbles that change on their own as the turns go by, played in the real game scene.
#include <cmath>
#include <set>

#include "PlayFixture.h"
#include "board/BubbleBoard.h"
#include "bubble/SpriteManager.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "bubble/BoosterManager.h"
#include "play/CheckIOSDevices.h"

namespace {

constexpr int FPS = 60;

engine::Vector3 CellWorld(BubbleBoard* board, int x, int y) {
  return board->transform().position() + board->CellLocalPosition(x, y);
}

std::string SpriteOf(engine::GameObject* obj) {
  auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->name() : std::string();
}

// Throws straight at the bottom of column x, far below the grid so the aim is steep.
void ThrowAtColumn(playtest::PlayScene& s, int x) {
  engine::Vector3 cell = CellWorld(s.gc()->_bubbleBoard.get(), x, 0);
  s.Throw({cell.x, -0.5f, 0});
}

TEST(Hazards, QuestionBubblesTakeALevelColourAfterEveryResolutionAndTheQueueFollows) {
  playtest::PlayScene s(5, "hazards.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  ASSERT_EQ(gc->lstQuestion.size(), 3u);
  const std::set<int> levelColours{0, 1, 3};  // yellow is only in the queue, never on the board

  std::set<int> seen;
  for (int turn = 0; turn < 4 && !gc->gameEnded; ++turn) {
    ThrowAtColumn(s, 10);
    ASSERT_TRUE(s.WaitForAim());
    s.harness.RunFrames(3 * FPS);
    for (auto& q : gc->lstQuestion) {
      ASSERT_TRUE(q);
      EXPECT_TRUE(levelColours.count(q->ID)) << q->ID;
      EXPECT_EQ(q->dataValue, 26);
      // The picture changes with the colour.
      EXPECT_EQ(SpriteOf(q->ShowingPart.get()), engine::Sprite::Load(SpriteManager::GetSprite(q->ID, 0))->name());
      seen.insert(q->ID);
    }
  }
  EXPECT_GT(seen.size(), 1u) << "the question bubbles never changed colour";

  // A waiting bubble whose colour is not on the board is recoloured once the question bubbles
  // have turned: 0.8 s plus 0.48 s for each of the three.
  ASSERT_TRUE(s.WaitForAim());
  gc->_waitingBubble->SetBubbleColor(70);
  gc->NeedUpdateQuestionBubble = true;
  s.harness.RunFrames(static_cast<int>((0.8f + 1.44f) * FPS) - 6);
  EXPECT_EQ(gc->_waitingBubble->ID, 70);
  s.harness.RunFrames(12);
  EXPECT_TRUE(gc->ExistInBubbleBoard(gc->_waitingBubble->ID)) << gc->_waitingBubble->ID;
}

TEST(Hazards, SmokeCloudsToggleAtEveryThrow) {
  playtest::PlayScene s(5, "hazards.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  BubbleBoard* board = gc->_bubbleBoard.get();
  ASSERT_EQ(gc->lstSmokeBubble.size(), 2u);
  auto cloud = [&](int x) { return board->GetBubbleAt(x, 1)->s_transform->GetChild(0)->gameObject(); };
  ASSERT_TRUE(cloud(8)->activeSelf());   // 72 starts with its smoke
  ASSERT_FALSE(cloud(9)->activeSelf());  // 73 without
  for (int turn = 1; turn <= 3; ++turn) {
    ThrowAtColumn(s, 1);
    ASSERT_TRUE(s.WaitForAim());
    s.harness.RunFrames(2 * FPS);
    bool odd = turn % 2 == 1;
    EXPECT_EQ(cloud(8)->activeSelf(), !odd) << "turn " << turn;
    EXPECT_EQ(cloud(9)->activeSelf(), odd) << "turn " << turn;
  }
  auto* rig = cloud(9)->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->AnimationName(), "smoke_bubble");  // after its appearance, the idle cloud

  // A throw that touches a smoke bubble pops it: it leaves the list, and the next throw's turn
  // passes it by.
  engine::Ref<Bubble> touched = board->GetBubbleAt(8, 1);
  s.Throw(CellWorld(board, 8, 0));
  ASSERT_TRUE(s.WaitForAim());
  s.harness.RunFrames(2 * FPS);  // the other cloud's turn of this throw is over
  EXPECT_TRUE(!touched || touched->markedToKill);
  ASSERT_LT(gc->lstSmokeBubble.size(), 2u);
  for (auto& b : gc->lstSmokeBubble) EXPECT_NE(b.get(), touched.get());
  if (gc->gameEnded || gc->lstSmokeBubble.empty()) return;
  engine::Ref<Bubble> left = gc->lstSmokeBubble.front();
  bool shown = left->s_transform->GetChild(0)->gameObject()->activeSelf();
  ThrowAtColumn(s, 1);
  ASSERT_TRUE(s.WaitForAim());
  s.harness.RunFrames(2 * FPS);
  ASSERT_TRUE(left);
  EXPECT_NE(left->s_transform->GetChild(0)->gameObject()->activeSelf(), shown) << "the other cloud stopped turning";
}

TEST(Hazards, ACannonFiresIntoTheNearestFreeCellOneSecondAfterEachThrow) {
  playtest::PlayScene s(5, "hazards.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  BubbleBoard* board = gc->_bubbleBoard.get();
  ASSERT_EQ(gc->lstCannon.size(), 1u);
  ASSERT_EQ(board->GetBubbleAt(3, 0), nullptr);
  ThrowAtColumn(s, 10);
  s.harness.RunFrames(static_cast<int>(1.2f * FPS) - 3);
  EXPECT_EQ(board->GetBubbleAt(3, 0), nullptr) << "fired before its second";
  s.harness.RunFrames(12);
  // The left neighbour of the cannon at (4, 0) is the first cell its search looks at.
  Bubble* shot = board->GetBubbleAt(3, 0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->ID, 1);  // the cannon's only colour
  s.harness.RunFrames(FPS / 2);
  engine::Vector3 at = shot->transform().localPosition, cell = board->CellLocalPosition(3, 0);
  EXPECT_NEAR(at.x, cell.x, 1e-3);
  EXPECT_NEAR(at.y, cell.y, 1e-3);
  // The next throw fills the next cell of the search: the upper left is taken, so the upper right
  // is also taken, the right free.
  ASSERT_TRUE(s.WaitForAim());
  ThrowAtColumn(s, 10);
  ASSERT_TRUE(s.WaitForAim());
  s.harness.RunFrames(FPS);
  EXPECT_NE(board->GetBubbleAt(5, 0), nullptr);
}

TEST(Hazards, ACannonDoesNotFireAfterItsThrowEndedTheLevel) {
  playtest::PlayScene s(5, "cannon_win.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  BubbleBoard* board = gc->_bubbleBoard.get();
  ThrowAtColumn(s, 5);  // the blue pair with the only kit: the first throw wins
  s.harness.RunFrames(3 * FPS);
  ASSERT_TRUE(gc->gameEnded);
  EXPECT_EQ(board->GetBubbleAt(1, 0), nullptr);
  for (auto& b : board->_bubbleList) {
    if (b) {
      EXPECT_NE(b->ID, 1) << "a cannon shot at (" << b->_positionX << ", " << b->_positionY << ")";
    }
  }
}

TEST(Hazards, TheBoosterBarMakesRoomOnlyOnTheTwoDeviceFamiliesThatNeedIt) {
  struct Case {
    const char* device;
    float y;  // NAN: where the scene put it
  } cases[] = {{"iPad", -5.0f}, {"iphone", -4.8f}, {"", NAN}, {"Android", NAN}};
  for (const Case& c : cases) {
    CheckIOSDevices::deviceType = c.device;
    playtest::PlayScene s(5, "hazards.json");
    ASSERT_TRUE(s.loaded);
    BoosterManager* bar = s.gc()->booster.get();
    ASSERT_NE(bar, nullptr);
    engine::Vector3 before = bar->transform().position();
    ASSERT_TRUE(s.WaitForPlay());
    s.harness.RunFrames(FPS);  // the half-second slide
    engine::Vector3 after = bar->transform().position();
    EXPECT_FLOAT_EQ(after.x, before.x) << c.device;
    EXPECT_NEAR(after.y, std::isnan(c.y) ? before.y : c.y, 1e-4) << c.device;
  }
  CheckIOSDevices::deviceType.clear();
}

}  // namespace
