// A player's way through the game, end to end and headless: from the opening picture through the
// home screen and the map into levels and back out, and the map as a save with progress opens it.
#include "../scenes/SceneFixture.h"
#include "bubble/Bubble.h"
#include "engine/Input.h"
#include "engine/ui/UIText.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "play/PlayBot.h"
#include "play/tutorial/TutorialController.h"

namespace {

using scenetest::Game;

LevelSelectMap* Map() { return LevelSelectMap::instance; }

void PressChild(Game& g, engine::GameObject* parent, const char* name) {
  ASSERT_NE(parent, nullptr);
  engine::Transform* t = parent->transform().Find(name);
  ASSERT_NE(t, nullptr) << name;
  g.harness.Tap(t->gameObject()->GetComponent<engine::RectTransform>()->screenRect().center());
  g.harness.RunFrames(1);
}

bool MapSettled(Game& g) {
  return g.harness.RunUntil(
      [] { return Map() && LevelSelectController::FinishedSetup && Map()->FinishedPositioning; }, 240);
}

// Throws at what the bot picks until the level ends.
void PlayToTheEnd(Game& g) {
  ASSERT_TRUE(g.harness.RunUntil([] { return GameplayController::Instance && GameplayController::Instance->gameStarted; },
                                 60 * 20));
  for (int throws = 0; throws < 60 && !GameplayController::Instance->gameEnded; ++throws) {
    ASSERT_TRUE(g.harness.RunUntil(
        [] {
          GameplayController* gc = GameplayController::Instance;
          return gc->gameEnded || playtest::ReadyToThrow(gc);
        },
        60 * 20));
    std::optional<engine::Vector2> aim = playtest::NextAimOnScreen(GameplayController::Instance);
    if (!aim) continue;
    g.harness.PointerDown(*aim);
    g.harness.RunFrames(2);
    g.harness.PointerMove({aim->x + 1, aim->y});
    g.harness.RunFrames(2);
    g.harness.PointerMove(*aim);
    g.harness.RunFrames(2);
    g.harness.PointerUp(*aim);
    g.harness.RunFrames(1);
  }
}

TEST(Journey, FromTheOpeningPictureThroughTwoLevelsAndTheMapToQuitting) {
  Game g(540, 960, true);
  g.Start(content::STARTUP_SCENE);
  g.harness.RunFrames(2);
  g.Screenshot("startup");
  ASSERT_TRUE(g.RunUntilScene("HomeScene", 60 * 5));
  g.harness.RunFrames(30);
  g.harness.PressKey(engine::KeyCode::Escape);  // the panel of the first visit
  g.harness.RunFrames(2);
  g.Screenshot("home");

  // Home -> map -> level 1.
  ASSERT_TRUE(g.Press("Map"));
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 10));
  ASSERT_TRUE(MapSettled(g));
  g.TapLevel(1);
  ASSERT_TRUE(g.harness.RunUntil([] { return Map()->ConfirmPlayMenu->activeSelf(); }, 60));
  g.harness.RunFrames(20);
  g.Screenshot("play_dialog_1");
  ASSERT_TRUE(g.Press("PlayButton"));
  ASSERT_TRUE(g.RunUntilScene("TransitionScene", 60));
  g.Screenshot("transition");
  ASSERT_TRUE(g.RunUntilScene("GameScene", 10));
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);

  // Win level 1.
  PlayToTheEnd(g);
  ASSERT_TRUE(GameplayController::Instance->gameEnded);
  ASSERT_EQ(GameplayController::Instance->state, 5) << "level 1 was lost";
  ASSERT_TRUE(g.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
  g.harness.RunFrames(120);
  int stars = Progress::GetLevelStar(1);
  EXPECT_GE(stars, 1);
  EXPECT_TRUE(Progress::IsLevelUnlocked(2));

  // Next: the map, where the marker walks from level 1 to level 2, then level 2's dialog.
  PressChild(g, GameSceneController::instance->WinMenu.get(), "Next");
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 10));
  g.harness.RunFrames(45);
  EXPECT_FALSE(Map()->FinishedMoveSquirrelIcon);
  EXPECT_FALSE(Map()->ConfirmPlayMenu->activeSelf());
  g.Screenshot("marker_walk");
  engine::Vector3 two = Map()->branches->GetButton(2)->transform().position() + LevelSelectMap::ICON_OFFSET;
  ASSERT_TRUE(g.harness.RunUntil([] { return Map()->ConfirmPlayMenu->activeSelf(); }, 120));
  EXPECT_LT(engine::Vector3::Distance(Map()->SquirrelIcon->transform().position(), two), 0.05f);
  EXPECT_EQ(Map()->LevelText->text, "Level 2");
  EXPECT_EQ(LevelSelectController::CurrentID, 2);
  g.harness.RunFrames(20);
  EXPECT_EQ(Map()->StarCounterDisplay->text, std::to_string(stars) + "/900");

  // Level 2, left by the pause menu's home button: back on the map.
  ASSERT_TRUE(g.Press("PlayButton"));
  ASSERT_TRUE(g.RunUntilScene("GameScene", 70));
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 2);
  ASSERT_TRUE(g.harness.RunUntil([] { return GameplayController::Instance->gameStarted; }, 60 * 20));
  // The level's tip holds the pause back until it has gone (six seconds, or a touch).
  ASSERT_TRUE(g.harness.RunUntil([] { return !TutorialController::instance->IsWaiting(); }, 60 * 10));
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(30);
  ASSERT_TRUE(GameplayController::Instance->gamePaused);
  PressChild(g, GameSceneController::instance->PauseMenu.get(), "Home");
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 10));
  ASSERT_TRUE(MapSettled(g));

  // The back key goes home, and there to the quit menu; yes ends the program.
  g.harness.RunFrames(40);
  g.harness.PressKey(engine::KeyCode::Escape);
  ASSERT_TRUE(g.RunUntilScene("HomeScene", 5));
  g.harness.RunFrames(2);
  EXPECT_FALSE(HomeScene::home->fullScreen->activeSelf()) << "the panel shows once a run";
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(2);
  ASSERT_TRUE(HomeScene::home->QuitMenu->activeSelf());
  g.Screenshot("quit_menu");
  ASSERT_TRUE(g.Press("Yes"));
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ResetQuit();

  // What was won is on disk.
  Utilities::PlayerPrefs::Reload();
  EXPECT_EQ(Progress::GetLevelStar(1), stars);
  EXPECT_TRUE(Progress::IsLevelUnlocked(2));
}

TEST(Journey, ASaveWithFortyLevelsWonOpensTheMapOnLevelFortyOneWithItsStars) {
  Game g(540, 960, true);
  for (int n = 1; n <= 40; ++n) Progress::RecordWin(n, 1 + n % 3, 1000, 0);
  Utilities::PlayerPrefs::Reload();
  int stored = 0;
  for (int n = 1; n <= 40; ++n) stored += 1 + n % 3;

  g.Start(content::STARTUP_SCENE);
  ASSERT_TRUE(g.RunUntilScene("HomeScene", 60 * 5));
  g.harness.RunFrames(2);
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(2);
  ASSERT_TRUE(g.Press("Play"));
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 10));
  ASSERT_TRUE(MapSettled(g));
  g.harness.RunFrames(40);
  g.Screenshot("map_level_41");

  LevelSelectMap* map = Map();
  EXPECT_EQ(map->StarCounterDisplay->text, std::to_string(stored) + "/900");
  EXPECT_EQ(LevelSelectController::CurrentID, 41);
  SelectLevel* b41 = map->branches->GetButton(41);
  EXPECT_TRUE(b41->interactable());
  EXPECT_EQ(b41->icon->sprite, map->branches->CurrentIcon[0]);
  EXPECT_FALSE(map->branches->GetButton(42)->interactable());
  EXPECT_NEAR(map->CameraY(), b41->transform().position().y + 1, 1e-3);
  for (int n : {39, 40}) {
    SelectLevel* b = map->branches->GetButton(n);
    EXPECT_EQ(b->StarContainer->sprite, b->starOn[1 + n % 3]) << n;
  }
}

}  // namespace
