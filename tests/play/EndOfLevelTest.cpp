// Running out of bubbles: the offer of ten more, then the lose menu; buying them plays on.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/PlatformPrefs.h"
#include "engine/ui/UIButton.h"
#include "play/GameSceneController.h"
#include "services/PrefKeys.h"
#include "bubble/CoinManager.h"
#include "scenes/CartController.h"

namespace {

CartController* Cart() { return CartController::cartcontroller; }
bool OfferShown() { return Cart() && Cart()->_10ExtraPopup->activeSelf(); }
bool LoseMenuShown() { return GameSceneController::instance->LoseMenu->activeSelf(); }

TEST(EndOfLevel, OutOfBubblesOffersTenMoreThenShowsTheLoseMenu) {
  playtest::PlayScene s(1, "level_1_three_moves.json", 540, 960, true);
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  playtest::ThrowEverythingAway(s);
  ASSERT_TRUE(s.harness.RunUntil([&] { return s.gc()->gameEnded; }, 60 * 20));
  EXPECT_EQ(s.gc()->state, 4);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 10));
  EXPECT_TRUE(s.gc()->CoinShopShown());
  s.harness.RunFrames(40);
  s.Screenshot("play_extra_offer.png");
  Cart()->CloseAddExtraBubble();
  ASSERT_TRUE(s.harness.RunUntil(LoseMenuShown, 60 * 15));
  EXPECT_FALSE(Cart()->IsShown());
  s.harness.RunFrames(30);
  s.Screenshot("play_lose_menu.png");
  EXPECT_FALSE(Utilities::PlayerPrefs::GetBool(PrefKeys::LevelUnlocked(2), false));
  EXPECT_EQ(Utilities::PlayerPrefs::GetInt(PrefKeys::LevelStar(1), 0), 0);
}

TEST(EndOfLevel, BuyingTenBubblesPlaysOn) {
  playtest::PlayScene s(1, "level_1_three_moves.json");
  engine::PlatformPrefs::SetInt(PrefKeys::COIN, 100);
  ASSERT_TRUE(s.WaitForPlay());
  playtest::ThrowEverythingAway(s);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 20));
  s.harness.RunFrames(40);
  Cart()->Buy10Extra();
  EXPECT_EQ(engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0), 100 - CoinManager::COST_10EXTRA);
  // The confirmation follows the offer; the level plays on once it is closed.
  ASSERT_TRUE(s.harness.RunUntil([] { return Cart()->ConfirmPopup->activeSelf(); }, 60 * 2));
  EXPECT_TRUE(s.gc()->gameEnded);
  s.harness.RunFrames(40);
  Cart()->CloseConfirmPopup();
  ASSERT_TRUE(s.harness.RunUntil([&] { return !s.gc()->gameEnded; }, 60 * 5));
  EXPECT_EQ(s.gc()->state, 0);
  ASSERT_TRUE(s.WaitForAim());
  EXPECT_EQ(s.gc()->BubblesLeft(), 10);
  EXPECT_FALSE(GameSceneController::instance->LoseMenu->activeSelf());
}

TEST(EndOfLevel, WithoutCoinsTheBuyButtonWarnsAndClosingTheWarningLosesTheLevel) {
  playtest::PlayScene s(1, "level_1_three_moves.json");
  engine::PlatformPrefs::SetInt(PrefKeys::COIN, CoinManager::COST_10EXTRA - 1);
  ASSERT_TRUE(s.WaitForPlay());
  playtest::ThrowEverythingAway(s);
  ASSERT_TRUE(s.harness.RunUntil(OfferShown, 60 * 20));
  s.harness.RunFrames(40);
  Cart()->Buy10Extra();
  EXPECT_EQ(engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0), CoinManager::COST_10EXTRA - 1);
  ASSERT_TRUE(s.harness.RunUntil([] { return Cart()->NotEnoughPopup->activeSelf(); }, 60 * 2));
  EXPECT_FALSE(Cart()->_10ExtraPopup->activeSelf());
  EXPECT_EQ(Cart()->IndexPopup, PopupIndex::ExtraPopup);
  s.harness.RunFrames(40);
  Cart()->CloseWarning();
  ASSERT_TRUE(s.harness.RunUntil(LoseMenuShown, 60 * 15));
  EXPECT_FALSE(Cart()->IsShown());
  EXPECT_EQ(s.gc()->BubblesLeft(), 0);
}

// A level file with a plus overlay or a Zaviruz on a power bubble, played: the blast pops it and
// the board counts the overlay, so its trigger must still give or take the two bubbles and count
// back down; otherwise the level waits for the plus for ever, and a raised Zaviruz count keeps a
// later Zaviruz that takes the last bubbles from announcing the loss.
TEST(EndOfLevel, AnOverlayOnAPowerBubbleGivesOrTakesItsBubblesAndTheLevelStillEnds) {
  struct Case {
    const char* file;
    int leftAfter;  // three moves: one thrown, two in the slots
  } cases[] = {{"power_with_plus.json", 4}, {"power_with_zaviruz.json", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    playtest::PlayScene s(1, c.file);
    ASSERT_TRUE(s.loaded);
    ASSERT_TRUE(s.WaitForPlay());
    ASSERT_TRUE(s.WaitForAim());
    Bubble* power = s.gc()->_bubbleBoard->GetBubbleAt(6, 1);
    ASSERT_TRUE(power && power->effectID > 0);
    engine::Ref<Bubble> popped(power);
    s.Throw(power->transform().position());
    ASSERT_TRUE(s.harness.RunUntil([&] { return !popped || !popped->gameObject()->activeSelf(); }, 60 * 10));
    s.harness.RunFrames(60 * 2);
    EXPECT_EQ(s.gc()->AddedShootBubble, 0);
    EXPECT_EQ(s.gc()->ReduedShootBubble, 0);
    EXPECT_EQ(s.gc()->BubblesLeft(), c.leftAfter);
    // Whatever is left is thrown away: the level ends (these throws free the kit of the plus
    // level), and says so once.
    playtest::ThrowEverythingAway(s);
    EXPECT_TRUE(s.harness.RunUntil([&] { return s.gc()->gameEnded; }, 60 * 20));
    EXPECT_EQ(s.gc()->victoryAnnounced + s.gc()->defeatAnnounced, 1);
  }
}

}  // namespace
