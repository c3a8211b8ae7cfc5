// Tutorials in the real game scene: shown at their moment, waiting as told, and never leaving the
// level locked.
#include <algorithm>
#include <string>

#include "PlayFixture.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bottle.h"
#include "engine/PlatformPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "play/tutorial/TutorialController.h"

namespace {

constexpr int FPS = 60;

// The shipped tutorial list, with every "seen" mark and free-booster gift of the entries used
// here cleared before and after.
struct TutorialScene : playtest::PlayScene {
  explicit TutorialScene(int level, const std::string& file = "level_1.json")
      : PlayScene((Forget(), level), file, 540, 960, false, true) {}
  ~TutorialScene() { Forget(); }
  static void Forget() {
    for (const TutorialItem& item : GlobalData::lstTutorial)
      engine::PlatformPrefs::DeleteKey(TutorialController::SeenKey(item));
    for (const char* key : {"Promo_Rainbow", "rainbow"}) engine::PlatformPrefs::DeleteKey(key);
  }
  TutorialController* tut() const { return TutorialController::instance; }
  bool TextShown() const { return tut()->helpContent->activeSelf(); }
  bool PanelShown() const { return tut()->tutorial->activeSelf(); }
  std::string Text() const { return tut()->txt->text; }
  // A touch on the board that throws only if nothing holds it back.
  void Tap() { Throw({0.3f, 1.0f, 0}); }
  // A throw may be aimed and the tutorial's first moment, when every touch is ignored, is over.
  bool WaitForTurn() {
    return WaitForAim() && harness.RunUntil([this] { return !tut()->lockingGamePlay; }, 5 * 60);
  }
};

TEST(TutorialPlay, TheFirstLevelTeachesAtReadyGoAndAfterTheFirstThrowThenPlayGoesOn) {
  TutorialScene s(1);
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.TextShown());
  EXPECT_EQ(s.Text(), "Tap where you want to throw!");  // the English text of tutorial_1_1_1
  EXPECT_TRUE(s.tut()->arrow->activeSelf());
  EXPECT_TRUE(s.tut()->isWaitingClick);
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();  // dismisses, does not throw
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 0);
  s.harness.RunFrames(2);
  EXPECT_FALSE(s.TextShown());
  EXPECT_FALSE(s.tut()->arrow->activeSelf());

  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 1);
  s.harness.RunFrames(static_cast<int>(1.2f * FPS));
  EXPECT_EQ(s.tut()->ItemShowing.text, "tutorial_1_1_2");
  ASSERT_TRUE(s.tut()->tutorial->activeSelf());  // a picture panel this time
  EXPECT_EQ(s.tut()->tutorialText->text, "Match 3 bubbles of the same color to pop them!");
  // Either a touch or six seconds: left alone, it goes after six (and half a second of closing).
  s.harness.RunFrames(8 * FPS);
  EXPECT_FALSE(s.tut()->tutorial->activeSelf());
  EXPECT_FALSE(s.tut()->IsWaiting());
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 2);
}

TEST(TutorialPlay, AShowOnceTutorialIsNotShownOnTheNextVisit) {
  {
    TutorialScene s(1);
    ASSERT_TRUE(s.WaitForPlay());
    EXPECT_TRUE(s.TextShown());
    EXPECT_EQ(engine::PlatformPrefs::GetInt("TutorialSeen_tutorial_1_1_1_0", 0), 1);
    // The mark outlives the scene; only the fixture's clean-up at its end removes it.
    s.harness.LoadScene("GameScene");
    s.harness.RunFrames(1);
    ASSERT_TRUE(s.WaitForPlay());
    EXPECT_FALSE(s.TextShown());
  }
}

TEST(TutorialPlay, TheSwapTutorialHoldsBackAimingUntilASwap) {
  TutorialScene s(3);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.PanelShown());
  EXPECT_TRUE(s.tut()->arrow->activeSelf());  // at the waiting bubble
  EXPECT_TRUE(s.tut()->isWaitingSwap);
  ASSERT_TRUE(s.tut()->PauseButton);
  EXPECT_FALSE(s.tut()->PauseButton->interactable());  // pausing is refused, and looks it
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 0);
  s.Throw(s.gc()->WaitingPosition->transform().position());  // a tap on the swap area
  s.harness.RunFrames(FPS);
  EXPECT_FALSE(s.tut()->isWaitingSwap);
  EXPECT_FALSE(s.PanelShown());
  EXPECT_TRUE(s.tut()->PauseButton->interactable());
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 1);
}

TEST(TutorialPlay, WaitsThatCannotEndDoNotLockTheLevel) {
  // Level 5 teaches the red lantern after the first throw and waits for it to be used; level 7
  // waits for the store. Neither may leave the player without a throw.
  struct Case {
    int level;
    const char* file;
    bool lanternInLevel;
  } cases[] = {{5, "level_1.json", false}, {5, "level_red_lantern.json", true}, {7, "level_1.json", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " level " + std::to_string(c.level));
    TutorialScene s(c.level, c.file);
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(s.WaitForTurn());
    int shots = 0;
    if (c.level == 5) {
      s.harness.RunFrames(7 * FPS);  // the opening tip goes by itself
      s.Tap();
      shots = 1;
      ASSERT_EQ(s.gc()->SHOOT_COUNT, 1);
      s.harness.RunFrames(2 * FPS);
      EXPECT_EQ(s.tut()->FillLantern, c.lanternInLevel ? 1 : 0);
    } else {
      EXPECT_TRUE(s.tut()->isWaitingCoin);
    }
    ASSERT_TRUE(s.WaitForTurn());
    if (s.tut()->IsWaiting()) {
      s.Tap();  // too early: it is still held back
      EXPECT_EQ(s.gc()->SHOOT_COUNT, shots);
      s.harness.RunFrames(static_cast<int>(TutorialController::GIVE_UP_AFTER * FPS));
      s.Tap();  // after a while a touch ends the wait
      s.harness.RunFrames(FPS);
      EXPECT_FALSE(s.tut()->IsWaiting());
    }
    ASSERT_TRUE(s.WaitForTurn());
    s.Tap();
    EXPECT_EQ(s.gc()->SHOOT_COUNT, shots + 1);
  }
}

TEST(TutorialPlay, TheLanternLessonFillsTheLanternWaitsForItsUseThenShowsTheFullLanternTip) {
  Bottle::lastLevel = -1;
  Bottle::isShowed = false;
  TutorialScene s(5, "level_red_lantern.json");
  ASSERT_TRUE(s.WaitForPlay());
  s.harness.RunFrames(8 * FPS);  // the opening lesson goes by itself
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();
  ASSERT_EQ(s.gc()->SHOOT_COUNT, 1);
  s.harness.RunFrames(3 * FPS);
  EXPECT_EQ(s.tut()->ItemShowing.text, "tutorial_1_5_2");
  EXPECT_TRUE(s.TextShown());
  EXPECT_EQ(s.tut()->FillLantern, 1);
  Bottle* bottle = s.gc()->bottles.get();
  const Bottle::Lantern* red = Bottle::ByColour(1);
  EXPECT_TRUE(bottle->IsFull(red->type));  // filled by the lesson
  ASSERT_TRUE(s.WaitForTurn());
  s.Tap();  // throws are held back until the lantern is used
  EXPECT_EQ(s.gc()->SHOOT_COUNT, 1);
  bottle->UseBottle(red->type);
  s.harness.RunFrames(4 * FPS);
  EXPECT_EQ(s.tut()->FillLantern, 0);
  EXPECT_EQ(s.tut()->ItemShowing.text, "tutorial_1_5_3");  // the full-lantern tip follows
  EXPECT_TRUE(Bottle::isShowed);
  EXPECT_EQ(Bottle::lastLevel, 5);
  Bottle::lastLevel = -1;
  Bottle::isShowed = false;
}

TEST(TutorialPlay, TheStoreLessonEndsWhenAnEmptyLanternOpensTheFillOffer) {
  TutorialScene s(7, "level_red_lantern.json");
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForTurn());
  ASSERT_TRUE(s.tut()->isWaitingCoin);
  s.gc()->bottles->UseBottle(Bottle::ByColour(1)->type);  // empty: the store offers to fill it
  s.harness.RunFrames(FPS);
  EXPECT_FALSE(s.tut()->isWaitingCoin);
  EXPECT_FALSE(s.TextShown());
}

TEST(TutorialPlay, ATutorialDoesNotReleaseAThrowThatHasNotSettled) {
  TutorialScene s(2);
  ASSERT_TRUE(s.WaitForPlay());
  s.harness.RunFrames(7 * FPS);
  ASSERT_TRUE(s.WaitForAim());
  s.gc()->isShooting = true;  // a throw still on its way
  s.tut()->ShowTutorial(2, TutorialAppear::afterFirstThrow);
  ASSERT_TRUE(s.TextShown());
  s.harness.RunFrames(2 * FPS);
  EXPECT_TRUE(s.gc()->isShooting);
  s.gc()->isShooting = false;
}

TEST(TutorialPlay, ABoosterTutorialGivesItsBoosterOnce) {
  TutorialScene s(12);
  ASSERT_TRUE(s.WaitForPlay());
  EXPECT_EQ(engine::PlatformPrefs::GetInt("rainbow", 0), 1);
  EXPECT_EQ(engine::PlatformPrefs::GetInt("Promo_Rainbow", 0), 1);
  ASSERT_TRUE(s.gc()->booster);
  EXPECT_EQ(s.gc()->booster->rainBowCount, 1);  // the bar can use it at once
  engine::PlatformPrefs::DeleteKey(TutorialController::SeenKey(s.tut()->ItemShowing));
  s.tut()->ShowTutorial(12, TutorialAppear::afterReadyGo);  // shown again: no second gift
  EXPECT_EQ(engine::PlatformPrefs::GetInt("rainbow", 0), 1);
}

TEST(TutorialPlay, TheControllerFindsItsObjectsByName) {
  TutorialScene s(1);
  TutorialController* tut = s.tut();
  ASSERT_NE(tut, nullptr);
  EXPECT_EQ(tut->GetTutorialWithName("tutorial"), tut->tutorial.get());
  EXPECT_EQ(tut->GetTutorialWithName("helpContent"), tut->helpContent.get());
  EXPECT_EQ(tut->GetTutorialWithName("arrow"), tut->arrow.get());
  for (const char* none : {"", "txt", "list", "nothing"}) EXPECT_EQ(tut->GetTutorialWithName(none), nullptr) << none;
  engine::GameObject* presenter = tut->transform().GetChild(0)->gameObject();
  EXPECT_EQ(tut->FindChildByName(presenter->name), presenter);
  EXPECT_EQ(tut->FindChildByName("nothing"), nullptr);
}

// The paw that presents a picture lesson never covers an arrow of the lesson (the walls of the
// bounce lesson, the lantern, the swap), however the arrows bob.
TEST(TutorialPlay, ThePresentingPawStandsClearOfTheLessonsArrows) {
  struct Box {
    float x0, y0, x1, y1;
  };
  auto boxOf = [](engine::SpriteRenderer* r) {
    engine::Vector2 size = r->baseSize();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float u : {0.0f, 1.0f})
      for (float v : {0.0f, 1.0f}) {
        engine::Vector3 c = r->transform().TransformPoint({(u - r->pivot.x) * size.x, (v - r->pivot.y) * size.y, 0});
        b = {std::min(b.x0, c.x), std::min(b.y0, c.y), std::max(b.x1, c.x), std::max(b.y1, c.y)};
      }
    return b;
  };
  for (int level : {3, 4, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    TutorialScene s(level);
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(s.PanelShown());
    auto* paw = s.tut()->transform().GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(paw, nullptr);
    ASSERT_TRUE(s.harness.RunUntil([paw] { return paw->gameObject()->activeInHierarchy(); }, 3 * FPS));
    int arrows = 0;
    for (int frame = 0; frame < FPS; ++frame) {
      s.harness.RunFrames(1);
      Box p = boxOf(paw);
      engine::Transform& holder = *s.tut()->arrow->transform().parent();
      for (int i = 0; i < holder.childCount(); ++i) {
        engine::GameObject* a = holder.GetChild(i)->gameObject();
        auto* r = a->GetComponent<engine::SpriteRenderer>();
        if (a == s.tut()->helpContent || !r || !a->activeInHierarchy()) continue;
        ++arrows;
        Box b = boxOf(r);
        bool apart = b.x1 <= p.x0 || p.x1 <= b.x0 || b.y1 <= p.y0 || p.y1 <= b.y0;
        ASSERT_TRUE(apart) << "arrow " << i << " at (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1
                           << "), paw at (" << p.x0 << ", " << p.y0 << ")-(" << p.x1 << ", " << p.y1 << ")";
      }
    }
    EXPECT_GT(arrows, 0) << "the lesson shows its arrows";
  }
}

}  // namespace
