// The banners a player reads at the end of a level, and the real count on the moves-left banner.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIText.h"
#include "scenes/CartController.h"
#include "play/GameSceneController.h"
#include "services/Localisation.h"

namespace {

// Whether the named child of the banner (its text) is on screen.
bool ShowsText(engine::GameObject* banner, const char* child) {
  if (!banner || !banner->activeInHierarchy()) return false;
  // Looks at direct children only, and the first one with the name decides the answer.
  for (engine::Transform* t : banner->transform().children())
    if (t->gameObject()->name == child) return t->gameObject()->activeInHierarchy();
  return false;
}

// Gives null while the animator is not set, which ShowsText takes as "not shown", so a wait can
// start polling before the banner exists.
engine::GameObject* FinishBanner(playtest::PlayScene& s) {
  return s.gc()->FinishGameAnimator ? s.gc()->FinishGameAnimator->gameObject() : nullptr;
}

// Plays level 1 with the bot until it ends; false if it did not end.
bool PlayToEnd(playtest::PlayScene& s, bool* sawKitBanner = nullptr) {
  for (int throws = 0; throws < 40 && !s.gc()->gameEnded; ++throws) {
    if (!s.WaitForAim()) return false;
    // The level can end during the wait for aim; leaving here keeps the bot from picking a target
    // in a finished level.
    if (s.gc()->gameEnded) break;
    auto target = playtest::PickTarget(s.gc());
    if (!target) return false;
    s.Throw(*target);
  }
  // Watched only after the last throw, for up to 600 frames. A missing banner object makes the
  // wait run out and report false. The return value says that the level ended, not that it was
  // won, so callers check the state too.
  if (sawKitBanner) {
    engine::GameObject* saved = s.gm()->BabySaved.get();
    *sawKitBanner = s.harness.RunUntil([&] { return saved && saved->activeInHierarchy(); }, 60 * 10);
  }
  return s.gc()->gameEnded;
}

TEST(Banners, WinShowsKitRescuedThenWellDone) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  bool kitBanner = false;
  ASSERT_TRUE(PlayToEnd(s, &kitBanner));
  ASSERT_EQ(s.gc()->state, 5);
  EXPECT_TRUE(kitBanner) << "\"Kit rescued!\" never showed";
  EXPECT_TRUE(s.harness.RunUntil([&] { return ShowsText(FinishBanner(s), "WinText"); }, 60 * 20))
      << "\"Well done!\" never showed";
  EXPECT_FALSE(ShowsText(FinishBanner(s), "LoseText"));
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 20));
}

TEST(Banners, LossShowsOutOfBubblesAfterTheOffer) {
  playtest::PlayScene s(1, "level_1_three_moves.json");
  ASSERT_TRUE(s.WaitForPlay());
  playtest::ThrowEverythingAway(s);
  ASSERT_TRUE(s.harness.RunUntil(
      [] { return CartController::cartcontroller && CartController::cartcontroller->_10ExtraPopup->activeSelf(); },
      60 * 20));
  s.harness.RunFrames(40);
  // Turning the offer down is what lets the loss go on to its banner.
  CartController::cartcontroller->CloseAddExtraBubble();
  EXPECT_TRUE(s.harness.RunUntil([&] { return ShowsText(FinishBanner(s), "LoseText"); }, 60 * 10))
      << "\"Out of bubbles!\" never showed";
}

TEST(Banners, TapDuringTheClosingBonusReachesTheMenuSoonerWithTheSameScore) {
  // Results go out through pointers because ASSERT macros need a function returning void. A failed
  // one leaves only this lambda, and the counts then stay 0.
  auto play = [](bool tap, int* score, int* frames) {
    playtest::PlayScene s(1, "level_1.json");
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(PlayToEnd(s));
    ASSERT_EQ(s.gc()->state, 5);
    // Counting starts once the level is over, so the throws before it do not affect the
    // comparison.
    int start = engine::Time::frameCount();
    if (tap) {
      // The closing bonus: the reserve is being thrown up.
      ASSERT_TRUE(s.harness.RunUntil([&] { return s.gc()->_loadedBubble.get() == nullptr; }, 60 * 20));
      s.harness.PointerDown({270, 480});
      s.harness.RunFrames(1);
      s.harness.PointerUp({270, 480});
    }
    ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
    // Both runs wait these same 120 frames, so they cancel out when the lengths are compared.
    s.harness.RunFrames(120);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the fast-forward outlived the victory";
    *score = s.gm()->CurrentScore;
    *frames = engine::Time::frameCount() - start;
  };
  int plainScore = 0, plainFrames = 0, tapScore = 0, tapFrames = 0;
  play(false, &plainScore, &plainFrames);
  play(true, &tapScore, &tapFrames);
  EXPECT_EQ(tapScore, plainScore) << "the bonus must be counted in full";
  // The tap has to save more than 120 frames, two seconds at 60 a second: if the plain run takes
  // 900, the tapped one may take 779 at most.
  EXPECT_LT(tapFrames, plainFrames - 120);
}

TEST(Banners, MovesLeftBannerSaysTheRealCount) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  // Starts the banner's sequence directly, with no need to play down to the point where it would
  // appear.
  s.gc()->StartSequence(s.gc()->Appear10MoveLeftPopup());
  engine::GameObject* banner = s.gc()->_10moveLeft.get();
  ASSERT_TRUE(s.harness.RunUntil([&] { return banner->activeInHierarchy(); }, 60 * 3));
  auto* label = banner->GetComponentInChildren<engine::UIText>();
  ASSERT_NE(label, nullptr);
  // No bubble is thrown in between, so the count read here is the one the banner was given. The
  // expected text goes through Localisation as well, so the check does not depend on the language.
  EXPECT_EQ(label->text, Localisation::Format("Moves left: {0}", std::to_string(s.gc()->BubblesLeft())));
}

}  // namespace
