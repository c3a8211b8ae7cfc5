// Level 1 won without a pointer: keys only, then a game pad only.
#include <cmath>
#include <functional>

#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/Input.h"
#include "play/GameSceneController.h"
#include "rules/GlobalData.h"
#include "services/PrefKeys.h"

namespace {

struct Controls {
  std::function<void(bool left, bool down)> turn;
  std::function<void(bool down)> fire;
};

Controls Keys() {
  return {[](bool left, bool down) { engine::Input::InjectKey(left ? engine::KeyCode::Left : engine::KeyCode::Right, down); },
          [](bool down) { engine::Input::InjectKey(engine::KeyCode::Space, down); }};
}

Controls Pad() {
  return {[](bool left, bool down) {
            engine::Input::InjectPad(left ? engine::PadButton::DpadLeft : engine::PadButton::DpadRight, down);
          },
          [](bool down) { engine::Input::InjectPad(engine::PadButton::A, down); }};
}

// Turns the aim onto the bot's target a press at a time, then throws.
void AimAndThrow(playtest::PlayScene& s, const Controls& c, engine::Vector3 target) {
  float want = s.gc()->AimAngle(target);
  for (int step = 0; step < 400; ++step) {
    float diff = want - s.gc()->keyAimAngle;
    if (std::abs(diff) < 0.8f) break;
    c.turn(diff > 0, true);
    s.harness.RunFrames(1);
    c.turn(diff > 0, false);
    s.harness.RunFrames(1);
  }
  c.fire(true);
  s.harness.RunFrames(1);
  c.fire(false);
  s.harness.RunFrames(1);
}

void WinLevelOne(const Controls& c) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  for (int throws = 0; throws < 40 && !s.gc()->gameEnded; ++throws) {
    ASSERT_TRUE(s.WaitForAim());
    if (s.gc()->gameEnded) break;
    auto target = playtest::PickTarget(s.gc());
    ASSERT_TRUE(target.has_value());
    int before = s.gc()->SHOOT_COUNT;
    AimAndThrow(s, c, *target);
    ASSERT_TRUE(s.harness.RunUntil([&] { return s.gc()->SHOOT_COUNT > before || s.gc()->gameEnded; }, 60 * 2))
        << "the throw key did not throw";
  }
  ASSERT_EQ(s.gc()->state, 5) << "the level was not won";
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
  EXPECT_GE(Utilities::PlayerPrefs::GetInt(PrefKeys::LevelStar(1), 0), 1);
}

TEST(KeyboardPlay, LevelOneIsWonWithKeysOnly) { WinLevelOne(Keys()); }

TEST(GamepadPlay, LevelOneIsWonWithAPadOnly) { WinLevelOne(Pad()); }

TEST(KeyboardPlay, AHeldKeyTurnsFasterAndShowsTheGuide) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  float start = s.gc()->keyAimAngle;
  engine::Input::InjectKey(engine::KeyCode::Left, true);
  s.harness.RunFrames(6);
  float early = s.gc()->keyAimAngle - start;
  EXPECT_TRUE(s.gc()->usingArrow) << "turning shows the guide";
  s.harness.RunFrames(30);
  float mid = s.gc()->keyAimAngle;
  s.harness.RunFrames(6);
  float late = s.gc()->keyAimAngle - mid;
  engine::Input::InjectKey(engine::KeyCode::Left, false);
  s.harness.RunFrames(1);
  EXPECT_GT(late, early * 2) << "a held key accelerates";
  // It stops at the steepest allowed angle.
  engine::Input::InjectKey(engine::KeyCode::Left, true);
  s.harness.RunFrames(300);
  EXPECT_FLOAT_EQ(s.gc()->keyAimAngle, GameplayController::KEY_AIM_MAX);
}

TEST(KeyboardPlay, TabAndSAndPadXSwap) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  for (auto press : std::vector<std::function<void(bool)>>{
           [](bool d) { engine::Input::InjectKey(engine::KeyCode::Tab, d); },
           [](bool d) { engine::Input::InjectKey(engine::KeyCode::S, d); },
           [](bool d) { engine::Input::InjectPad(engine::PadButton::X, d); }}) {
    ASSERT_TRUE(s.WaitForAim());
    ASSERT_TRUE(s.harness.RunUntil([&] { return !s.gc()->bubbleSwapping && s.gc()->_waitingBubble; }, 120));
    Bubble* loaded = s.gc()->_loadedBubble.get();
    Bubble* waiting = s.gc()->_waitingBubble.get();
    press(true);
    s.harness.RunFrames(1);
    press(false);
    ASSERT_TRUE(s.harness.RunUntil([&] { return !s.gc()->bubbleSwapping; }, 120));
    EXPECT_EQ(s.gc()->_loadedBubble.get(), waiting);
    EXPECT_EQ(s.gc()->_waitingBubble.get(), loaded);
  }
}

}  // namespace

namespace {

TEST(WindowFocus, LosingTheWindowPausesUntilThePlayerResumes) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController* scene = GameSceneController::instance;
  engine::Input::InjectFocusLost();
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->gamePaused);
  EXPECT_TRUE(scene->PauseMenu->activeSelf());
  // Coming back to the window is not a resume; a second loss does not unpause either.
  engine::Input::InjectFocusLost();
  s.harness.RunFrames(60 * 3);
  EXPECT_TRUE(s.gc()->gamePaused);
  scene->ResumeButtonAction();
  s.harness.RunFrames(60);
  EXPECT_FALSE(s.gc()->gamePaused);
  EXPECT_FALSE(scene->pausedByFocusLoss);
}

}  // namespace
