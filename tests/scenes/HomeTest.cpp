// The start-up scene, the home screen's buttons, states and back key, and the transition scene.
#include "SceneFixture.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "play/LoadingSceneController.h"
#include "scenes/CartController.h"
#include "services/Localisation.h"

namespace {

using scenetest::Game;

// The home screen with the panel of the first visit closed.
void OpenHome(Game& g) {
  g.Start("HomeScene");
  g.harness.RunFrames(2);
  HomeScene::home->CloseFullScreen();
}

TEST(Home, TheStartUpSceneShowsTheOpeningPictureForFourSecondsThenGoesHome) {
  Game g;
  g.Start(content::STARTUP_SCENE);
  EXPECT_EQ(engine::SceneManager::activeSceneBuildIndex(), content::STARTUP_SCENE_INDEX);
  g.harness.RunSeconds(3.9f);
  EXPECT_EQ(g.scene(), content::STARTUP_SCENE);
  g.harness.RunSeconds(0.2f);
  EXPECT_EQ(g.scene(), "HomeScene");
  EXPECT_EQ(engine::SceneManager::activeSceneBuildIndex(), content::HOME_SCENE_INDEX);
  EXPECT_TRUE(GlobalData::DataLoaded);
  EXPECT_TRUE(GlobalData::IsLevelPlayable(1));
  EXPECT_TRUE(GlobalData::IsLevelPlayable(300));
  EXPECT_TRUE(g.Shown("UIs"));
}

TEST(Home, PlayGoesStraightIntoLevelOneUntilLevelOneIsWonThenOpensTheMap) {
  struct Case {
    int won;
    const char* passesThrough;
    const char* endsIn;
  };
  for (Case c : {Case{0, "TransitionScene", "GameScene"}, Case{1, "HomeScene", "LevelSelect"}}) {
    Game g;
    g.WinLevels(c.won, 2);
    g.Start("HomeScene");
    g.harness.RunFrames(2);
    g.harness.PressKey(engine::KeyCode::Escape);  // the panel of the first visit
    g.harness.RunFrames(2);
    GlobalData::gameMode = GlobalData::ENDLESS_MODE;  // as a run of endless mode leaves it
    ASSERT_TRUE(g.Press("Play"));
    EXPECT_TRUE(g.RunUntilScene(c.passesThrough, 5)) << c.won;
    EXPECT_TRUE(g.RunUntilScene(c.endsIn, 30)) << c.won;
    EXPECT_EQ(GlobalData::gameMode, GlobalData::PUZZLE_MODE) << "Play started an endless run";
    if (c.won == 0) {
      EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
    }
  }
}

TEST(Home, EndlessModeStartsLevelOneInEndlessModeDirectly) {
  Game g;
  OpenHome(g);
  ASSERT_TRUE(g.Press("Endless"));
  g.harness.RunFrames(2);
  EXPECT_EQ(g.scene(), "GameScene");
  EXPECT_EQ(GlobalData::gameMode, GlobalData::ENDLESS_MODE);
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
}

TEST(Home, TheBackKeyActsOnWhatIsOpen) {
  Game g;
  g.Start("HomeScene");
  g.harness.RunFrames(2);
  HomeScene* home = HomeScene::home;
  ASSERT_NE(home, nullptr);
  // The full-screen panel of the first visit closes first.
  ASSERT_EQ(home->state, HomeScene::FULLSCREEN);
  EXPECT_TRUE(home->fullScreen->activeSelf());
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_FALSE(home->fullScreen->activeSelf());
  EXPECT_FALSE(home->QuitMenu->activeSelf());
  // Nothing open: the quit menu, and a second press hides it.
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_TRUE(home->QuitMenu->activeSelf());
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_FALSE(home->QuitMenu->activeSelf());
  // Settings: the back key closes them; closed by their button, the back key opens the quit menu.
  ASSERT_TRUE(g.Press("btnSettings"));
  EXPECT_EQ(home->state, HomeScene::SETTING);
  EXPECT_TRUE(home->OptionMenu->activeSelf());
  EXPECT_FALSE(home->btnSettings->activeSelf());
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_FALSE(home->OptionMenu->activeSelf());
  EXPECT_EQ(home->state, HomeScene::NOTHING);
  ASSERT_TRUE(g.Press("btnSettings"));
  ASSERT_TRUE(g.Press("btnClose"));
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_TRUE(home->QuitMenu->activeSelf());
  // Delays and the store's states leave the back key alone.
  ASSERT_TRUE(g.Press("No"));
  home->state = HomeScene::DELAY;
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunFrames(1);
  EXPECT_FALSE(home->QuitMenu->activeSelf());
}

TEST(Home, TheStoreOwnsTheBackKeyWhileItIsOpen) {
  Game g;
  OpenHome(g);
  ASSERT_TRUE(g.Press("btnStore"));
  EXPECT_EQ(HomeScene::home->state, HomeScene::DELAY);
  g.harness.RunSeconds(0.6f);
  EXPECT_EQ(HomeScene::home->state, HomeScene::SHOPPING);
  g.harness.PressKey(engine::KeyCode::Escape);
  g.harness.RunSeconds(0.6f);
  EXPECT_EQ(HomeScene::home->state, HomeScene::NOTHING);
  EXPECT_FALSE(HomeScene::home->shop->IsShown());
  EXPECT_FALSE(HomeScene::home->QuitMenu->activeSelf());
}

TEST(Home, TheFullScreenPanelIsShownOncePerRun) {
  Game g;
  g.Start("HomeScene");
  g.harness.RunFrames(2);
  EXPECT_TRUE(HomeScene::home->fullScreen->activeSelf());
  HomeScene::home->CloseFullScreen();
  g.Start("HomeScene");
  g.harness.RunFrames(2);
  EXPECT_FALSE(HomeScene::home->fullScreen->activeSelf());
  HomeScene::home->ShowFullScreen();
  EXPECT_FALSE(HomeScene::home->fullScreen->activeSelf());
  EXPECT_EQ(HomeScene::home->state, HomeScene::NOTHING);
}

TEST(Home, TheSettingsSwitchesAreStoredAndTheLanguageIsKept) {
  Game g;
  OpenHome(g);
  ASSERT_TRUE(g.Press("btnSettings"));
  ASSERT_TRUE(g.Press("Sound"));
  ASSERT_TRUE(g.Press("Music"));
  ASSERT_TRUE(g.Press("Music"));
  Utilities::PlayerPrefs::Reload();
  EXPECT_FALSE(Progress::IsAudioEnabled());
  EXPECT_TRUE(Progress::IsMusicEnabled());

  ASSERT_TRUE(g.Press("German"));
  g.harness.RunFrames(2);
  EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::German);
  EXPECT_NE(Localisation::GetString("Play"), "Play");
  // The screen is built again in the language, the settings still open over it.
  EXPECT_TRUE(HomeScene::home->OptionMenu->activeSelf());
  EXPECT_EQ(HomeScene::home->state, HomeScene::SETTING);
  // A new run reads the choice back.
  Localisation::ResetForTesting();
  Utilities::PlayerPrefs::Reload();
  EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::German);
  Utilities::PlayerPrefs::DeleteKey(Localisation::CHOSEN_LANGUAGE_KEY);
  Utilities::PlayerPrefs::Flush();
  Localisation::ResetForTesting();
}

TEST(Home, TheQuitMenuEndsTheProgram) {
  Game g;
  OpenHome(g);
  ASSERT_TRUE(g.Press("btnQuit"));
  EXPECT_TRUE(HomeScene::home->QuitMenu->activeSelf());
  ASSERT_TRUE(g.Press("Yes"));
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ResetQuit();
}

TEST(Home, TheTransitionShowsThePictureWhenAskedAndLoadsTheSceneInTheBackground) {
  for (bool picture : {true, false}) {
    Game g;
    g.Start("HomeScene");
    g.harness.RunFrames(2);
    LoadingSceneController::AsyncLoadScene("LevelSelect", picture);
    g.harness.RunFrames(1);
    ASSERT_EQ(g.scene(), "TransitionScene");
    g.harness.RunFrames(1);
    EXPECT_EQ(g.Shown("LoadingCanvas"), picture);
    EXPECT_TRUE(g.RunUntilScene("LevelSelect", 10));
  }
}

}  // namespace

namespace {

// With not one readable level file, the home screen says so (one error, one screen) instead of
// Play opening a level that cannot start.
TEST(Home, WithNoReadableLevelFileOneErrorScreenReplacesTheMenu) {
  Game g;
  for (int n = 1; n <= GlobalData::LEVEL_COUNT; ++n) GlobalData::PreloadedMapData[n] = MapData();
  GlobalData::DataLoaded = true;
  engine::LogCapture log;
  g.Start("HomeScene");
  g.harness.RunFrames(3);
  EXPECT_TRUE(g.Shown("NoLevels"));
  EXPECT_FALSE(g.Shown("UIs"));
  EXPECT_FALSE(g.Shown("fullScreen"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "No level file could be read (data/levels/json/); the game has nothing to play"), 1);
  HomeScene::home->PlayHome();
  g.harness.RunFrames(30);
  EXPECT_EQ(g.scene(), "HomeScene");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
