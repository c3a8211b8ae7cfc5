// The arithmetic of a level: launch velocity, thrower poses, branch angles, points, star bar,
// star marks, stars and coins, and the HUD's number format.
#include <gtest/gtest.h>

#include "play/ArrowController.h"
#include "play/GameplayController.h"
#include "rules/NumberFormat.h"
#include "rules/ScoreRules.h"

namespace {

TEST(Aiming, VelocityIsAQuarterStepInTheAimedDirection) {
  // A bare controller without a scene is enough, because the velocity depends on the angle alone.
  GameplayController gc;
  engine::Vector2 up = gc.GetVelocity(90);
  EXPECT_NEAR(up.x, 0, 1e-6);
  EXPECT_NEAR(up.y, 0.25f, 1e-6);
  engine::Vector2 v = gc.GetVelocity(30);
  // Angles are in degrees from the right, counter-clockwise: 0.25 * cos 30 = 0.2165 and 0.25 * sin
  // 30 = 0.125.
  EXPECT_NEAR(v.x, 0.2165f, 1e-4);
  EXPECT_NEAR(v.y, 0.125f, 1e-4);
}

TEST(Aiming, PoseIndexAndBranchAngles) {
  struct Case { float angle; int pose; };
  // The cases sit on both sides of each limit: below 85 is pose 3, 85 to 105 with both ends
  // included is pose 2, above 105 is pose 1.
  for (Case c : {Case{20, 3}, Case{84.9f, 3}, Case{85, 2}, Case{105, 2}, Case{105.1f, 1}, Case{170, 1}})
    EXPECT_EQ(GameplayController::GetStateIndex(c.angle), c.pose) << c.angle;
  EXPECT_EQ(GameplayController::GetArrow1Angle(150), 160);  // clamped
  // The second branch lies 30 degrees lower: 150 gives 120. From 40 the same step would give 10,
  // so the expected 20 is the lower limit.
  EXPECT_EQ(GameplayController::GetArrow2Angle(150), 120);
  EXPECT_EQ(GameplayController::GetArrow2Angle(40), 20);
}

TEST(Aiming, DotColours) {
  EXPECT_EQ(ArrowController::ColorIndex(69, 0), 6);
  EXPECT_EQ(ArrowController::ColorIndex(70, 0), 5);
  EXPECT_EQ(ArrowController::ColorIndex(2, 0), 2);
  EXPECT_EQ(ArrowController::ColorIndex(2, 8), 4);  // a powered bubble aims white
  EXPECT_EQ(ArrowController::ColorIndex(9, 0), 4);
}

TEST(Scoring, PointsFollowTheStreaks) {
  EXPECT_EQ(3 * ScoreRules::PopPoints(8, false), 210);
  EXPECT_EQ(3 * ScoreRules::PopPoints(1, false) + 4 * ScoreRules::DropPoints(1, false), 270);
  // Pop points stop growing at 70: a streak of 7 and one of 8 pay the same per bubble.
  EXPECT_EQ(ScoreRules::PopPoints(7, false), 70);
  EXPECT_EQ(ScoreRules::PopPoints(0, false), 0);
  EXPECT_EQ(ScoreRules::PopPoints(0, true), 500);
  // The flag adds a flat 500 on top of the capped points: 70 + 500 = 570. With a streak of 0 it
  // pays the 500 alone.
  EXPECT_EQ(ScoreRules::PopPoints(9, true), 570);
  EXPECT_EQ(ScoreRules::DropPoints(2, true), 590);
}

TEST(Scoring, StarBarTargetAndMarks) {
  std::array<int, 3> targets{1000, 2000, 3000};
  EXPECT_NEAR(ScoreRules::StarBarTarget(1000, 3000), 1000 / 3216.0f + 0.055f, 1e-4);
  EXPECT_NEAR(ScoreRules::StarBarTarget(1000, 3000), 0.366f, 1e-3);
  EXPECT_EQ(ScoreRules::StarBarTarget(0, 3000), 0);
  EXPECT_EQ(ScoreRules::StarBarTarget(9000, 3000), 1);
  EXPECT_NEAR(ScoreRules::StarMarkX(targets, 0), -16.67f, 0.01f);
  EXPECT_NEAR(ScoreRules::StarMarkX(targets, 1), 16.67f, 0.01f);
  EXPECT_NEAR(ScoreRules::StarMarkX(targets, 2), ScoreRules::STAR_MARK_LAST, 0.01f);  // off the end cap
  EXPECT_EQ(ScoreRules::StarMarkX({0, 0, 0}, 1), 0);  // a level without star scores
}

TEST(Scoring, StarMarksNeverOverlap) {
  // Star two at 96 % and star one at 93 % of star three (as on level 41), and all three equal.
  for (std::array<int, 3> targets : {std::array<int, 3>{2800, 2880, 3000}, std::array<int, 3>{3000, 3000, 3000},
                                     std::array<int, 3>{100, 2990, 3000}}) {
    for (int i = 0; i < 2; ++i)
      EXPECT_GE(ScoreRules::StarMarkX(targets, i + 1) - ScoreRules::StarMarkX(targets, i),
                ScoreRules::STAR_MARK_GAP - 0.01f)
          << targets[0] << "/" << targets[1] << "/" << targets[2] << " mark " << i;
    EXPECT_GE(ScoreRules::StarMarkX(targets, 0), -50);
  }
}

TEST(Scoring, StarsAndCoinsOfRepeatedWins) {
  std::array<int, 3> targets{1000, 2000, 3000};
  EXPECT_EQ(ScoreRules::StarsFor(500, targets), 1);  // a win below the one-star score still has one
  EXPECT_EQ(ScoreRules::StarsFor(2000, targets), 2);
  EXPECT_EQ(ScoreRules::StarsFor(3000, targets), 3);
  // First win with 2 stars, then 3, then 1: 50, 25 and 0 coins.
  EXPECT_EQ(ScoreRules::NewlyEarned(2, 0) * GameplayController::coinRateForWin, 50);
  // Only stars above the earlier best pay: 3 after 2 is one new star, and 1 after 3 gives 0, not a
  // negative amount.
  EXPECT_EQ(ScoreRules::NewlyEarned(3, 2) * GameplayController::coinRateForWin, 25);
  EXPECT_EQ(ScoreRules::NewlyEarned(1, 3) * GameplayController::coinRateForWin, 0);
}

TEST(Hud, ThousandsSeparators) {
  EXPECT_EQ(NumberFormat::Thousands(0), "0");
  EXPECT_EQ(NumberFormat::Thousands(999), "999");
  EXPECT_EQ(NumberFormat::Thousands(1000), "1,000");
  EXPECT_EQ(NumberFormat::Thousands(1234567), "1,234,567");
  // The sign stays outside the grouping, so it does not count as a digit.
  EXPECT_EQ(NumberFormat::Thousands(-2500), "-2,500");
}

}  // namespace
