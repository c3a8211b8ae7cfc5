// The game scene's flow: pause and resume by button and back key, the opening skip, restart and
// the next level.
#include "PlayFixture.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "play/ArrowController.h"
#include "play/GameSceneController.h"
#include "scenes/CartController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/LevelSelectController.h"
#include "bubble/Bottle.h"

namespace {

// Gives the screen point that the tests hand to Tap or PointerDown. The object must exist and
// carry a RectTransform, since neither is checked here.
engine::Vector2 CentreOf(engine::GameObject* obj) {
  return obj->GetComponent<engine::RectTransform>()->screenRect().center();
}

// Returns null when the parent has no child of that name. The callers pass the result straight to
// CentreOf, which needs a real object, so renaming the Resume button means changing these tests
// too.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  engine::Transform* t = parent->transform().Find(name);
  return t ? t->gameObject() : nullptr;
}

TEST(SceneFlow, PauseButtonPausesAndResumeButtonResumes) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController* scene = GameSceneController::instance;
  s.harness.Tap(CentreOf(scene->PauseButton->gameObject()));
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->gamePaused);
  EXPECT_TRUE(scene->PauseMenu->activeSelf());
  s.harness.RunFrames(30);
  s.harness.Tap(CentreOf(Child(scene->PauseMenu.get(), "Resume")));
  // The closing menu stays active for 0.5 s, about 30 frames at 60 a second, so 40 frames are run
  // before it is expected to be gone.
  s.harness.RunFrames(40);
  EXPECT_FALSE(s.gc()->gamePaused);
  EXPECT_FALSE(scene->PauseMenu->activeSelf());
  EXPECT_FALSE(scene->PopupBackground->activeSelf());
}

TEST(SceneFlow, AQuickClickWithinOneFrameStillPresses) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  engine::Vector2 at = CentreOf(GameSceneController::instance->PauseButton->gameObject());
  // Press and release both arrive before a frame runs. An input layer that looked only at the
  // pointer's final state would see no touch at all, so both edges have to survive until the next
  // frame.
  s.harness.PointerDown(at);
  s.harness.PointerUp(at);
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->gamePaused);
  s.harness.RunFrames(30);
  engine::Vector2 resume = CentreOf(Child(GameSceneController::instance->PauseMenu.get(), "Resume"));
  s.harness.PointerDown(resume);
  s.harness.PointerUp(resume);
  s.harness.RunFrames(40);
  EXPECT_FALSE(s.gc()->gamePaused);
}

TEST(SceneFlow, BackKeyTogglesPause) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->gamePaused);
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(40);
  EXPECT_FALSE(s.gc()->gamePaused);
  EXPECT_FALSE(GameSceneController::instance->PauseMenu->activeSelf());
}

// After the tap, the lanterns and the banner still need 1.6 s, about 96 frames, and the last wait
// allows 150. Without the skip, the rest of the scroll would have to fit in that limit as well.
TEST(SceneFlow, ATouchDuringTheScrollSkipsIt) {
  playtest::PlayScene s;
  s.harness.RunFrames(40);
  // If the scroll were already over, the tap would prove nothing, so the test stops here in that
  // case.
  ASSERT_FALSE(s.gc()->startGamePhase1Ended);
  s.harness.Tap(s.ToScreen({0, 0, 0}));
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->startGamePhase1Ended);
  // Lanterns 0.6 s and the banner 1 s follow the shortened scroll.
  EXPECT_TRUE(s.harness.RunUntil([&] { return s.gc()->gameStarted; }, 60 * 2 + 30));
}

TEST(SceneFlow, RestartGoesThroughTheTransitionAndNextLevelOpensTheMapOnTheNextLevel) {
  playtest::PlayScene s;
  // PlayScene registers only the level it is given, here level 1, so level 2 is added by hand
  // before NextLevel is called.
  ASSERT_TRUE(playtest::LoadLevel(2, "level_1_three_moves.json"));
  ASSERT_TRUE(s.WaitForPlay());
  // The Ref turns false once the first controller is gone. That is how the wait below tells the
  // reloaded scene's controller from the old one, which a plain non-null check on gc() could not
  // do.
  engine::Ref<GameplayController> first(s.gc());
  GameplayController::WAIT_TO_KILL = true;  // left by a slide the restart cut short
  GameSceneController::instance->RestartLevel();
  EXPECT_TRUE(s.harness.RunUntil([] { return engine::SceneManager::activeSceneName() == "TransitionScene"; }, 5));
  ASSERT_TRUE(s.harness.RunUntil([&] { return !first && s.gc(); }, 10));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "GameScene");
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
  EXPECT_FALSE(GameplayController::WAIT_TO_KILL);
  ASSERT_TRUE(s.WaitForPlay());

  // These statics outlive a scene, so they are reset first; the LastVisit and QueuedLevel read
  // below then come from this NextLevel call.
  LevelSelectController::ResetClassState();
  Bottle::isShowed = true;
  GameSceneController::instance->NextLevel();
  // Checked before any frame runs, so NextLevel itself has to clear the flag and store the level
  // being left, not the scene that opens afterwards.
  EXPECT_FALSE(Bottle::isShowed);
  EXPECT_EQ(Bottle::lastLevel, 1);
  s.harness.RunFrames(3);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelect");
  EXPECT_EQ(LevelSelectController::LastVisit, 2);
  EXPECT_EQ(LevelSelectController::QueuedLevel, 2);
  EXPECT_TRUE(GameSceneController::needShowFade);
}

TEST(SceneFlow, LeavingEndlessModeGoesHomeAndLeavingAPuzzleGoesToTheMap) {
  struct Case {
    GlobalData::GameMode mode;
    const char* scene;
  };
  for (Case c : {Case{GlobalData::PUZZLE_MODE, "LevelSelect"}, Case{GlobalData::ENDLESS_MODE, "HomeScene"}}) {
    playtest::PlayScene s;
    ASSERT_TRUE(s.WaitForPlay());
    // The mode is switched only after a puzzle level is running, so the two cases differ in
    // nothing but the way out.
    GlobalData::gameMode = c.mode;
    GameSceneController::instance->GoToHomeScene();
    s.harness.RunFrames(3);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
    // The next Play from home is a puzzle level, whatever mode was left.
    EXPECT_EQ(GlobalData::gameMode, GlobalData::PUZZLE_MODE) << c.scene;
    // A failed EXPECT does not end the test, so the static mode is put back here and cannot leak
    // into whatever runs next.
    GlobalData::gameMode = GlobalData::PUZZLE_MODE;
  }
}

TEST(SceneFlow, WhileATutorialWaitsForThePlayerThePauseToggleDoesNothing) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  TutorialController* tut = TutorialController::instance;
  ASSERT_NE(tut, nullptr);
  struct Case {
    const char* wait;
    bool* flag;
  };
  for (Case c : {Case{"click", &tut->isWaitingClick}, Case{"time", &tut->isWaitingTime},
                 Case{"swap", &tut->isWaitingSwap}, Case{"coin", &tut->isWaitingCoin}, Case{"lantern fill", nullptr}}) {
    // A null flag marks the lantern case, which waits through the number FillLantern and not
    // through a bool.
    if (c.flag) *c.flag = true;
    else tut->FillLantern = 1;
    s.harness.PressKey(engine::KeyCode::Escape);
    s.harness.RunFrames(2);
    EXPECT_FALSE(s.gc()->gamePaused) << c.wait;
    EXPECT_FALSE(GameSceneController::instance->PauseMenu->activeSelf()) << c.wait;
    // Each wait is cleared before the next case, so every one has to block the key on its own.
    if (c.flag) *c.flag = false;
    else tut->FillLantern = 0;
  }
  // With all waits cleared the same key pauses, which shows that the waits blocked it and not a
  // dead key.
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(2);
  EXPECT_TRUE(s.gc()->gamePaused);
}

TEST(SceneFlow, PausingAgainWhileThePauseMenuClosesKeepsIt) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController* scene = GameSceneController::instance;
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(30);
  ASSERT_TRUE(s.gc()->gamePaused);
  s.harness.PressKey(engine::KeyCode::Escape);  // closing: the menu goes 0.5 s later
  s.harness.RunFrames(10);
  ASSERT_FALSE(s.gc()->gamePaused);
  ASSERT_TRUE(scene->PauseMenu->activeSelf());
  s.harness.PressKey(engine::KeyCode::Escape);  // paused again before it went
  // The second press would hide the menu about 30 frames after it, and 10 have passed. Running 40
  // more goes beyond that moment, so a hide left over from the cancelled close would be caught
  // here.
  s.harness.RunFrames(40);
  EXPECT_TRUE(s.gc()->gamePaused);
  EXPECT_TRUE(scene->PauseMenu->activeSelf());
  EXPECT_TRUE(scene->PopupBackground->activeSelf());
}

TEST(SceneFlow, WhileTheStoreIsOpenTheBackKeyClosesItsPopupAndDoesNotPause) {
  struct Case {
    const char* popup;
    void (*open)(CartController&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointer in Case; a
  // capture would not compile.
  for (Case c : {Case{"store", [](CartController& s) { s.OpenStorePopup(); }},
                 Case{"extra bubbles", [](CartController& s) { s.ShowAddExtraBubblePopup(); }},
                 Case{"lantern fill", [](CartController& s) { s.ShowBuyBoosterPopup(8, 15, "art/lantern_fill_blue", ""); }},
                 Case{"not enough coins", [](CartController& s) {
                   s.OpenStorePopup();
                   s.BuyItem(3);  // a dragon egg with no coins
                 }}}) {
    playtest::PlayScene s;
    ASSERT_TRUE(s.WaitForPlay());
    CartController* shop = CartController::cartcontroller;
    ASSERT_NE(shop, nullptr);
    c.open(*shop);
    s.harness.RunSeconds(1.2f);
    // Without this check a popup that never opened would pass the later expectation that the shop
    // is closed.
    ASSERT_TRUE(shop->IsShown()) << c.popup;
    s.harness.PressKey(engine::KeyCode::Escape);
    s.harness.RunSeconds(1.2f);
    EXPECT_FALSE(s.gc()->gamePaused) << c.popup;
    EXPECT_FALSE(GameSceneController::instance->PauseMenu->activeSelf()) << c.popup;
    // The warning hands back to the store it replaced; one more press closes that.
    if (shop->IsShown()) {
      s.harness.PressKey(engine::KeyCode::Escape);
      s.harness.RunSeconds(1.2f);
    }
    EXPECT_FALSE(shop->IsShown()) << c.popup;
    EXPECT_FALSE(s.gc()->gamePaused) << c.popup;
  }
}

// The press point is in pixels of the fixture's default 540 by 960 screen: x = 270 is the middle,
// and y = 40 lies close to the bottom edge. Another screen size or a taller panel needs a new
// point.
TEST(SceneFlow, APressOutsideThePausePanelClosesIt) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController* scene = GameSceneController::instance;
  s.harness.Tap(CentreOf(scene->PauseButton->gameObject()));
  s.harness.RunFrames(30);
  ASSERT_TRUE(s.gc()->gamePaused);
  // Below the panel, on the dimmed field.
  s.harness.PointerDown({270, 40});
  s.harness.RunFrames(3);
  s.harness.PointerUp({270, 40});
  s.harness.RunFrames(40);
  EXPECT_FALSE(s.gc()->gamePaused);
  EXPECT_FALSE(scene->PauseMenu->activeSelf());
}

}  // namespace

namespace {

TEST(SceneFlow, PausingMidAimCancelsTheAimSoNoGuideIsLeftOnScreen) {
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  GameplayController* gc = s.gc();
  engine::Vector2 aim = s.ToScreen({-1, 1, 0});
  s.harness.PointerDown(aim);
  s.harness.RunFrames(2);
  s.harness.PointerMove({aim.x + 4, aim.y});
  s.harness.RunFrames(2);
  ASSERT_TRUE(gc->displayingArrow);
  // Taken before the pause, so a throw set off by lifting the finger would show up as a different
  // count at the end.
  int left = gc->BubblesLeft();

  // Pause with the finger still down, lift it while paused, then resume.
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(2);
  ASSERT_TRUE(gc->gamePaused);
  // The release comes while the game is paused, so play never handles it as the end of an aim. The
  // pause itself therefore has to drop the aim, or the guide would still be there after the
  // resume.
  s.harness.PointerUp({aim.x + 4, aim.y});
  s.harness.RunFrames(5);
  s.harness.PressKey(engine::KeyCode::Escape);
  s.harness.RunFrames(40);
  ASSERT_FALSE(gc->gamePaused);

  EXPECT_FALSE(gc->usingArrow);
  EXPECT_FALSE(gc->displayingArrow);
  // These two are assertions, not expectations, because the next line dereferences both pointers.
  ASSERT_NE(gc->_shootArrow.get(), nullptr);
  ASSERT_NE(gc->_shootArrow->partsContainer, nullptr);
  EXPECT_FALSE(gc->_shootArrow->partsContainer->activeSelf());
  EXPECT_EQ(gc->BubblesLeft(), left);  // the lift while paused threw nothing
}

}  // namespace
