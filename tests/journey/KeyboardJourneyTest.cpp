// A player without a mouse: from the home screen through the map into level 1 and to its win, with
// key presses only (the focus ring on the buttons, the map's own walk over its levels).
#include <cmath>
#include <string>

#include "../play/PlayBot.h"
#include "../scenes/SceneFixture.h"
#include "engine/Input.h"
#include "engine/ui/UIFocus.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "scenes/MapKeys.h"

namespace {

using engine::KeyCode;
using scenetest::Game;

LevelSelectMap* Map() { return LevelSelectMap::instance; }

std::string FocusedName() {
  engine::UIButton* b = engine::UIFocus::focused();
  return b ? b->gameObject()->name : "";
}

// Tabs through the reachable buttons until the named one has the focus.
bool TabTo(Game& g, const std::string& name) {
  for (int i = 0; i < 40; ++i) {
    g.harness.PressKey(KeyCode::Tab);
    g.harness.RunFrames(1);
    if (FocusedName() == name) return true;
  }
  return false;
}

MapKeys* Keys() { return LevelSelectMap::instance ? LevelSelectMap::instance->GetComponent<MapKeys>() : nullptr; }

void AimAndThrow(Game& g, GameplayController* gc, engine::Vector3 target) {
  float want = gc->AimAngle(target);
  for (int step = 0; step < 400 && std::abs(want - gc->keyAimAngle) >= 0.8f; ++step) {
    KeyCode k = want > gc->keyAimAngle ? KeyCode::Left : KeyCode::Right;
    engine::Input::InjectKey(k, true);
    g.harness.RunFrames(1);
    engine::Input::InjectKey(k, false);
    g.harness.RunFrames(1);
  }
  g.harness.PressKey(KeyCode::Space);
  g.harness.RunFrames(1);
}

TEST(KeyboardPlay, FromTheHomeScreenThroughTheMapToAWinOnLevelOne) {
  Game g(540, 960, true);
  g.Start(content::STARTUP_SCENE);
  ASSERT_TRUE(g.RunUntilScene("HomeScene", 60 * 5));
  g.harness.RunFrames(30);
  g.harness.PressKey(KeyCode::Escape);  // the panel of the first visit
  g.harness.RunFrames(2);

  ASSERT_TRUE(TabTo(g, "Map")) << "the map button is not reachable with Tab";
  g.Screenshot("keys_home");
  g.harness.PressKey(KeyCode::Return);
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 60));
  ASSERT_TRUE(g.harness.RunUntil([] { return LevelSelectController::FinishedSetup && Map()->FinishedPositioning; }, 240));
  g.harness.RunFrames(40);

  // The first arrow shows the ring on the marker's level; level 2 is locked, so Right stays.
  ASSERT_NE(Keys(), nullptr);
  g.harness.PressKey(KeyCode::Right);
  g.harness.RunFrames(1);
  EXPECT_EQ(Keys()->chosen(), 1);
  g.harness.PressKey(KeyCode::Right);
  g.harness.RunFrames(1);
  EXPECT_EQ(Keys()->chosen(), 1) << "a locked level cannot be chosen";
  engine::Rect ring;
  EXPECT_TRUE(engine::UIFocus::RingRect(ring));
  g.Screenshot("keys_map");
  g.harness.PressKey(KeyCode::Return);
  ASSERT_TRUE(g.harness.RunUntil([] { return Map()->ConfirmPlayMenu->activeSelf(); }, 60));
  g.harness.RunFrames(20);
  ASSERT_TRUE(TabTo(g, "PlayButton"));
  g.Screenshot("keys_play_dialog");
  g.harness.PressKey(KeyCode::Return);
  ASSERT_TRUE(g.RunUntilScene("GameScene", 120));

  GameplayController* gc = nullptr;
  ASSERT_TRUE(g.harness.RunUntil([&] { return (gc = GameplayController::Instance) && gc->gameStarted; }, 60 * 20));
  for (int throws = 0; throws < 40 && !gc->gameEnded; ++throws) {
    ASSERT_TRUE(g.harness.RunUntil([&] { return gc->gameEnded || playtest::ReadyToThrow(gc); }, 60 * 20));
    if (gc->gameEnded) break;
    auto target = playtest::PickTarget(gc);
    ASSERT_TRUE(target.has_value());
    AimAndThrow(g, gc, *target);
  }
  ASSERT_EQ(gc->state, 5) << "level 1 was not won";
  ASSERT_TRUE(g.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
  g.harness.RunFrames(120);
  ASSERT_TRUE(TabTo(g, "Next"));
  g.Screenshot("keys_win");
  g.harness.PressKey(KeyCode::Return);
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 60));
  EXPECT_TRUE(Progress::IsLevelUnlocked(2));
}

// A save with forty levels won: the ring starts on the marker's level 41 and walks only open levels.
TEST(KeyboardPlay, TheMapIsWalkedWithArrowsPagesHomeAndEnd) {
  Game g(540, 960, true);
  g.WinLevels(40, 2);
  g.Start("LevelSelect");
  ASSERT_TRUE(g.harness.RunUntil([] { return LevelSelectController::FinishedSetup && Map() && Map()->FinishedPositioning; }, 240));
  g.harness.RunFrames(40);
  ASSERT_NE(Keys(), nullptr);
  struct Case {
    KeyCode key;
    int held;  // frames the key stays down
    int chosen;
  } cases[] = {
      {KeyCode::Right, 1, 41},    // the first key shows the ring where the marker is
      {KeyCode::Right, 1, 41},    // 42 is locked
      {KeyCode::Home, 1, 1},      {KeyCode::PageUp, 1, 8},  {KeyCode::Left, 1, 7},
      {KeyCode::Up, 1, 8},        {KeyCode::PageDown, 1, 1}, {KeyCode::Left, 1, 1},
      {KeyCode::End, 1, 41},      {KeyCode::PageUp, 1, 41},  {KeyCode::Home, 1, 1},
  };
  for (const Case& c : cases) {
    engine::Input::InjectKey(c.key, true);
    g.harness.RunFrames(c.held);
    engine::Input::InjectKey(c.key, false);
    g.harness.RunFrames(1);
    // A long jump covers the map with clouds while its pieces are laid out again.
    ASSERT_TRUE(g.harness.RunUntil([] { return LevelSelectController::FinishedSetup; }, 240));
    EXPECT_EQ(Keys()->chosen(), c.chosen) << "after key " << static_cast<int>(c.key);
  }
  // Held, a key repeats: one step, then after 0.35 s one every 0.07 s (a second: about 11 steps,
  // fewer when the map stops to lay out pieces).
  engine::Input::InjectKey(KeyCode::Right, true);
  g.harness.RunFrames(60);
  engine::Input::InjectKey(KeyCode::Right, false);
  g.harness.RunFrames(1);
  EXPECT_GT(Keys()->chosen(), 4);
  EXPECT_LE(Keys()->chosen(), 12);
  // The map scrolled after the ring: the chosen level is on screen.
  engine::Rect ring;
  ASSERT_TRUE(engine::UIFocus::RingRect(ring));
  EXPECT_GT(ring.min.y, 0);
  EXPECT_LT(ring.max.y, 960);
  g.Screenshot("keys_map_level31");
}

}  // namespace
