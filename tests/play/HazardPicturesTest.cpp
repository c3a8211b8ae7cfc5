// Pictures of the tutorials and the per-turn hazards in shipped levels, for looking at them; run
// with --gtest_also_run_disabled_tests (they take a while and check nothing but that they ran).
#include "PlayFixture.h"
#include "board/BubbleBoard.h"
#include "engine/PlatformPrefs.h"
#include "play/tutorial/TutorialController.h"
#include "rules/MapData.h"

namespace {

constexpr int FPS = 60;

std::string Shipped(int level) { return "../../../data/" + MapData::ResourcePath(level) + ".json"; }

struct Picture : playtest::PlayScene {
  explicit Picture(int level) : PlayScene((Forget(), level), Shipped(level), 540, 960, true, true) {}
  static void Forget() {
    for (const TutorialItem& item : GlobalData::lstTutorial)
      engine::PlatformPrefs::DeleteKey(TutorialController::SeenKey(item));
  }
  void ThrowUp(float x = 0.3f) { Throw({x, 1.0f, 0}); }
};

TEST(HazardPictures, DISABLED_TutorialsAndHazards) {
  struct Tutorial {
    int level;
    const char* file;
    bool afterThrow;
  } tutorials[] = {{3, "tutorial_swap.png", false},   {4, "tutorial_bounce.png", false},
                   {5, "tutorial_lantern.png", true}, {12, "tutorial_booster.png", false},
                   {41, "tutorial_bumper.png", false}, {51, "tutorial_question.png", false}};
  for (const Tutorial& t : tutorials) {
    Picture s(t.level);
    ASSERT_TRUE(s.loaded) << t.level;
    ASSERT_TRUE(s.WaitForPlay());
    if (t.afterThrow) {
      s.harness.RunFrames(8 * FPS);
      ASSERT_TRUE(s.WaitForAim());
      s.ThrowUp();
      s.harness.RunFrames(static_cast<int>(1.6f * FPS));
    } else {
      s.harness.RunFrames(FPS / 2);
    }
    EXPECT_TRUE(s.Screenshot(t.file));
  }

  {  // a question bubble turning, a quarter of a second into its fade
    Picture s(51);
    ASSERT_TRUE(s.WaitForPlay());
    s.harness.RunFrames(8 * FPS);
    ASSERT_TRUE(s.WaitForAim());
    s.ThrowUp();
    s.harness.RunFrames(5 * FPS);  // the moves-left banner goes by
    ASSERT_TRUE(s.WaitForAim());
    s.ThrowUp(-0.4f);
    s.harness.RunUntil([&] { return s.gc()->NeedUpdateQuestionBubble; }, 5 * FPS);
    s.harness.RunFrames(static_cast<int>(1.05f * FPS));
    EXPECT_TRUE(s.Screenshot("question_fade.png"));
  }
  {  // smoke clouds, after one throw has toggled them
    Picture s(141);
    ASSERT_TRUE(s.WaitForPlay());
    s.harness.RunFrames(8 * FPS);
    ASSERT_TRUE(s.WaitForAim());
    s.ThrowUp();
    s.harness.RunFrames(3 * FPS);
    EXPECT_TRUE(s.Screenshot("smoke.png"));
  }
  {  // a cannon's shot on its way to its cell
    Picture s(161);
    ASSERT_TRUE(s.WaitForPlay());
    s.harness.RunFrames(8 * FPS);
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(s.WaitForAim());
      size_t before = s.gc()->_bubbleBoard->_bubbleList.size();
      s.ThrowUp(-0.6f + 0.25f * i);
      int frames = 0;
      bool fired = s.harness.RunUntil(
          [&] { return ++frames > 50 && s.gc()->_bubbleBoard->_bubbleList.size() > before; }, 3 * FPS);
      if (fired) {
        s.harness.RunFrames(4);
        EXPECT_TRUE(s.Screenshot("cannon_firing.png"));
        break;
      }
    }
  }
}

}  // namespace
