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

// Both devices offer the same two actions, so one routine can play the level with either. A call
// only injects a press or a release; the caller has to run a frame after each for the game to see
// it.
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
  // keyAimAngle grows to the left, so a positive difference asks for a left press. With want at 30
  // and the aim at 28, diff is 2 and left is tapped; at 29.5 it is 0.5, inside the 0.8 tolerance,
  // and the loop stops. The difference is read again on each pass because the last tap moved the
  // aim.
  float want = s.gc()->AimAngle(target);
  for (int step = 0; step < 400; ++step) {
    float diff = want - s.gc()->keyAimAngle;
    if (std::abs(diff) < 0.8f) break;
    c.turn(diff > 0, true);
    // Press and release each get their own frame, which keeps every step a short tap. A key left
    // down would speed up and could carry the aim past the target.
    s.harness.RunFrames(1);
    c.turn(diff > 0, false);
    s.harness.RunFrames(1);
  }
  c.fire(true);
  s.harness.RunFrames(1);
  c.fire(false);
  s.harness.RunFrames(1);
}

// A failed ASSERT leaves only this function, not the test that called it, so callers should do
// nothing after it that relies on the win.
void WinLevelOne(const Controls& c) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  for (int throws = 0; throws < 40 && !s.gc()->gameEnded; ++throws) {
    ASSERT_TRUE(s.WaitForAim());
    // The level may end during the wait for the aim, and then there is nothing left to throw at.
    if (s.gc()->gameEnded) break;
    auto target = playtest::PickTarget(s.gc());
    ASSERT_TRUE(target.has_value());
    // Taken before the key press, so that a rise in the count proves this throw went off. The end
    // of the level is accepted too, and 120 frames without either fails the test.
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

// Compares two spans of six frames within one hold: the first six, and six more after 30 frames in
// between. Equal spans make the angles comparable without knowing the turning speed.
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
  // The release gets a frame of its own so that the next press starts a new hold.
  engine::Input::InjectKey(engine::KeyCode::Left, false);
  s.harness.RunFrames(1);
  EXPECT_GT(late, early * 2) << "a held key accelerates";
  // It stops at the steepest allowed angle.
  engine::Input::InjectKey(engine::KeyCode::Left, true);
  // Long enough to run into the limit and keep pushing; the equality holds only if the angle stops
  // there instead of passing it.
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
    // Identity is compared, not colour, since two bubbles of one colour would hide a swap that did
    // nothing. Each pass starts from the pair the previous one left.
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

// The pause has to outlast a second focus loss and 180 more frames; only the resume action lifts
// it, and that must also clear pausedByFocusLoss.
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

#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/PlatformPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocus.h"
#include "scenes/CartController.h"

namespace {

void Press(engine::KeyCode k, playtest::PlayScene& s) {
  engine::Input::InjectKey(k, true);
  s.harness.RunFrames(1);
  engine::Input::InjectKey(k, false);
  s.harness.RunFrames(1);
}

engine::GameObject* FocusedObject() {
  engine::UIButton* b = engine::UIFocus::focused();
  return b ? b->gameObject() : nullptr;
}

// The booster bar's slot whose button (the slot or its icon) has the focus.
bool FocusIn(engine::GameObject* slot) {
  // Only the slot itself or its direct child counts; the parent is tested first because a root
  // object has none.
  engine::GameObject* f = FocusedObject();
  return f && (f == slot || (f->transform().parent() && f->transform().parent()->gameObject() == slot));
}

TEST(KeyboardPlay, ABoosterIsBoughtWithKeysOnly) {
  namespace Item = Configurations::BoosterItem;
  playtest::PlayScene s(1, "level_1.json", 540, 960, true);
  // Known starting amounts make the final checks exact: one item owned, and 500 less its price in
  // coins. Owning none is also what makes Return open the store instead of using the booster.
  engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, 500);
  engine::PlatformPrefs::SetInt(CoinManager::KEYITEM[Item::RAINBOW], 0);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  BoosterManager* bar = s.gc()->booster.get();
  ASSERT_NE(bar, nullptr);

  Press(engine::KeyCode::Down, s);  // from aiming to the booster bar
  ASSERT_TRUE(engine::UIFocus::navigating());
  engine::GameObject* rainbow = bar->Button(Item::RAINBOW);
  // The limit on presses turns an unreachable slot into a failed check rather than an endless
  // loop; the Tab loop below is bounded likewise.
  for (int i = 0; i < 8 && !FocusIn(rainbow); ++i) Press(engine::KeyCode::Left, s);
  ASSERT_TRUE(FocusIn(rainbow)) << "the rainbow booster is reachable with the arrows";
  Press(engine::KeyCode::Return, s);  // none owned: the store opens
  CartController* cart = CartController::cartcontroller;
  ASSERT_TRUE(s.harness.RunUntil([&] { return cart->StorePopup->activeSelf(); }, 120));
  s.harness.RunFrames(45);
  const std::string row = "Row" + std::to_string(Item::RAINBOW);
  // Looks the focus up again at each call, as every Tab may move it.
  auto onRow = [&] { return FocusedObject() && FocusedObject()->name == row; };
  for (int i = 0; i < 12 && !onRow(); ++i) Press(engine::KeyCode::Tab, s);
  ASSERT_TRUE(onRow()) << "the focus went into the store and reaches its row";
  s.Screenshot("keyboard_store_focus.png");
  Press(engine::KeyCode::Return, s);
  s.harness.RunFrames(60);
  EXPECT_EQ(engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[Item::RAINBOW], 0), 1);
  EXPECT_EQ(engine::PlatformPrefs::GetInt(CoinManager::KEY_COIN, 0), 500 - CoinManager::BOOSTER_PRICE[Item::RAINBOW]);
}

}  // namespace
