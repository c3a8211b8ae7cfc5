// A pop shows its points and a puff where it happened, and the texts go away again.
#include "PlayBot.h"
#include "PlayFixture.h"
#include "bubble/PopFeedback.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "services/Localisation.h"

#include <cmath>

namespace {

TEST(PopFeedback, APopShowsItsPointsAndAPuffThatFade) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  PopFeedback* feedback = PopFeedback::instance;
  ASSERT_NE(feedback, nullptr);
  auto* puffs = feedback->gameObject()->GetComponentInChildren<engine::ParticleEmitter>();
  ASSERT_NE(puffs, nullptr);
  int before = s.gm()->CurrentScore;
  bool sawPoints = false, sawPuff = false;
  // A throw may pop nothing, so up to ten are tried, and the first change of the score ends the
  // loop.
  for (int throws = 0; throws < 10 && s.gm()->CurrentScore == before; ++throws) {
    ASSERT_TRUE(s.WaitForAim());
    auto target = playtest::PickTarget(s.gc());
    ASSERT_TRUE(target.has_value());
    s.Throw(*target);
    // The result of RunUntil is ignored because a throw without a pop simply uses up its 180
    // frames and the loop throws again.
    s.harness.RunUntil(
        [&] {
          // Each flag stays set once it was seen, so the points and the puff may appear in
          // different frames.
          sawPoints = sawPoints || feedback->shownTexts() > 0;
          sawPuff = sawPuff || puffs->particleCount() > 0;
          return sawPoints && sawPuff;
        },
        60 * 3);
  }
  ASSERT_GT(s.gm()->CurrentScore, before) << "no throw popped anything";
  EXPECT_TRUE(sawPoints);
  EXPECT_TRUE(sawPuff);
  s.harness.RunFrames(60 * 3);
  EXPECT_EQ(feedback->shownTexts(), 0) << "floating points must fade and hide";
}

TEST(PopFeedback, ACascadeReusesItsTexts) {
  playtest::PlayScene s(1, "level_1.json");
  PopFeedback* feedback = PopFeedback::instance;
  ASSERT_NE(feedback, nullptr);
  // No frame runs between the 200 calls, so no text gets time to fade. The count can then equal
  // TEXTS only if later calls take over texts already on show.
  for (int i = 0; i < 200; ++i) feedback->Show({0, 0, 0}, 0, 10);
  EXPECT_EQ(feedback->shownTexts(), PopFeedback::TEXTS);
}

}  // namespace

namespace {

TEST(PopFeedback, TheComboPopupShowsTheCountThenFliesOff) {
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  engine::GameObject* popup = s.gc()->ComboDisplayer.get();
  ASSERT_NE(popup, nullptr);
  s.gc()->ShowComboPopup(3);
  EXPECT_TRUE(popup->activeInHierarchy());
  EXPECT_NEAR(popup->transform().position().x, 0, 0.01f);
  EXPECT_EQ(s.gc()->ComboNumText->text, Localisation::Format("Combo x{0}", "3"));
  s.harness.RunFrames(60 * 4);
  // The popup may leave on either side, so its distance from the centre is compared: x = 6 and x =
  // -6 both pass.
  EXPECT_NEAR(std::abs(popup->transform().position().x), 6, 0.01f);
}

}  // namespace
