// Running out of bubbles: the offer of ten more, then the lose menu; buying them plays on.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/PlatformPrefs.h"
#include "engine/ui/UIButton.h"
#include "play/ExtraBubblesOffer.h"
#include "play/GameSceneController.h"
#include "services/PrefKeys.h"

namespace {

// Throws every bubble away at the left wall, high up, so nothing the kit hangs from pops.
void ThrowEverything(playtest::PlayScene& s) {
  for (int i = 0; i < 10 && !s.gc()->gameEnded; ++i) {
    ASSERT_TRUE(s.WaitForAim());
    if (s.gc()->gameEnded) break;
    s.Throw({-2.5f, -1.8f, 0});
  }
}

bool OfferShown() { return ExtraBubblesOffer::instance && ExtraBubblesOffer::instance->shown(); }

TEST(EndOfLevel, OutOfBubblesOffersTenMoreThenShowsTheLoseMenu) {
  playtest::PlayScene s(1, "level_1_three_moves.json", 540, 960, true);
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  ThrowEverything(s);
  ASSERT_TRUE(s.harness.RunUntil([&] { return s.gc()->gameEnded; }, 60 * 20));
  EXPECT_EQ(s.gc()->state, 4);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 10));
  EXPECT_TRUE(s.gc()->coinShopShown);
  s.harness.RunFrames(20);
  s.Screenshot("play_extra_offer.png");
  ExtraBubblesOffer::instance->CloseAddExtraBubble();
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->LoseMenu->activeSelf(); }, 60 * 15));
  s.harness.RunFrames(30);
  s.Screenshot("play_lose_menu.png");
  EXPECT_FALSE(Utilities::PlayerPrefs::GetBool(PrefKeys::LevelUnlocked(2), false));
  EXPECT_EQ(Utilities::PlayerPrefs::GetInt(PrefKeys::LevelStar(1), 0), 0);
}

TEST(EndOfLevel, BuyingTenBubblesPlaysOn) {
  playtest::PlayScene s(1, "level_1_three_moves.json");
  engine::PlatformPrefs::SetInt(PrefKeys::COIN, 100);
  ASSERT_TRUE(s.WaitForPlay());
  ThrowEverything(s);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 20));
  ExtraBubblesOffer::instance->Buy10Extra();
  EXPECT_EQ(engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0), 100 - ExtraBubblesOffer::COST_10EXTRA);
  ASSERT_TRUE(s.harness.RunUntil([&] { return !s.gc()->gameEnded; }, 60 * 5));
  EXPECT_EQ(s.gc()->state, 0);
  ASSERT_TRUE(s.WaitForAim());
  EXPECT_EQ(s.gc()->BubblesLeft(), 10);
  EXPECT_FALSE(GameSceneController::instance->LoseMenu->activeSelf());
}

TEST(EndOfLevel, WithoutCoinsTheBuyButtonLosesTheLevel) {
  playtest::PlayScene s(1, "level_1_three_moves.json");
  ASSERT_TRUE(s.WaitForPlay());
  ThrowEverything(s);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 20));
  ExtraBubblesOffer::instance->Buy10Extra();
  EXPECT_EQ(engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0), 0);
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->LoseMenu->activeSelf(); }, 60 * 15));
}

}  // namespace
