// The endless mode: its board's rows, creep, danger line and blasts, and the controller around it.
#include <gtest/gtest.h>

#include <set>

#include "board/BubbleBoard.h"
#include "board/BubbleBoardEndless.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "play/GameSceneController.h"
#include "play/PlayFixture.h"
#include "play/tutorial/TutorialController.h"
#include "bubble/BoosterManager.h"
#include "rules/NumberFormat.h"
#include "rules/EndlessKinds.h"
#include "services/PrefKeys.h"

namespace {

using engine::Vector3;

// The game scene opened from the home screen's endless button.
class EndlessScene : public playtest::PlayScene {
 public:
  // With the tutorial list read, as the game reads it at launch.
  EndlessScene() : playtest::PlayScene(1, "level_1.json", 540, 960, false, true) {
    // Reload in endless mode: the base opened a puzzle level first.
    GlobalData::gameMode = GlobalData::ENDLESS_MODE;
    harness.LoadScene("GameScene");
    harness.RunFrames(1);
  }
  ~EndlessScene() { GlobalData::gameMode = GlobalData::PUZZLE_MODE; }
  BubbleBoardEndless* board() const { return gc() ? gc()->_endlessBoard.get() : nullptr; }
  // Moves the board so that its lowest bubble stands at height y.
  void PlaceLowestAt(float y) {
    BubbleBoardEndless* b = board();
    b->UpdateBoardedBubbles();
    Vector3 p = b->transform().position();
    b->transform().SetPosition({p.x, p.y + (y - b->lowestBubblePos), p.z});
    b->UpdateBoardedBubbles();
  }
  float BoardY() const { return board()->transform().position().y; }
};

TEST(Endless, TheFirstTenRowsHoldOnlyTheFirstFourColours) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_NE(s.board(), nullptr);
  EXPECT_EQ(s.gc()->_bubbleBoard.get(), nullptr);
  std::set<int> allowed{EndlessKinds::ColourID(1), EndlessKinds::ColourID(2), EndlessKinds::ColourID(3),
                        EndlessKinds::ColourID(4)};
  int firstRows = 0;
  for (auto& r : s.board()->_bubbleList) {
    if (!r || r->_positionY >= s.board()->initBubbleRow) continue;
    ++firstRows;
    EXPECT_TRUE(allowed.count(r->ID)) << "row " << r->_positionY << " holds " << r->ID;
  }
  EXPECT_EQ(firstRows, 10 * BubbleBoardEndless::COLUMNS);
  EXPECT_FALSE(s.gc()->txtRemain->gameObject()->activeSelf());
  EXPECT_TRUE(s.gc()->txtEndlessBest->gameObject()->activeSelf());
  // The run is opened as level 1 but is no level: no level label, no tutorial, no boosters.
  for (auto& label : s.gc()->txtLevelLabels) EXPECT_EQ(label->text, "Endless Mode");
  ASSERT_FALSE(GlobalData::lstTutorial.empty());
  EXPECT_TRUE(TutorialController::instance->list.empty());
  EXPECT_FALSE(s.gc()->booster->gameObject()->activeInHierarchy());
}

TEST(Endless, TheCreepMovesItsPerFrameStepsPerSecond) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  struct Case {
    float lowest, timeScale, expected;
  } cases[] = {{0.5f, 1, 0.001f}, {2.0f, 1, 0.005f}, {0.5f, 0.5f, 0.0005f}, {2.0f, 0.5f, 0.0025f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lowest " << c.lowest << " time scale " << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    s.harness.RunFrames(1);
    s.board()->pullDownTime = 0;
    s.PlaceLowestAt(c.lowest);
    float before = s.BoardY();
    s.board()->UpdateMoving();
    EXPECT_NEAR(before - s.BoardY(), c.expected, 1e-5f);
  }
  engine::Time::SetTimeScale(1);
}

TEST(Endless, TenSecondsBelowTheDangerLineEndTheRunAndRisingResetsTheTimer) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  BubbleBoardEndless* b = s.board();
  b->pullDownTime = 0;
  s.PlaceLowestAt(-1.5f);
  float held = s.BoardY();
  s.harness.RunFrames(60 * 5);
  EXPECT_TRUE(b->onWarning);
  EXPECT_NEAR(b->dangerTimer, 5.0f, 0.05f);
  EXPECT_FLOAT_EQ(s.BoardY(), held);  // held still
  EXPECT_TRUE(s.gc()->DangerWarning->activeSelf());
  // One frame above the line resets the timer.
  s.PlaceLowestAt(-0.5f);
  s.harness.RunFrames(1);
  EXPECT_FALSE(b->onWarning);
  EXPECT_FLOAT_EQ(b->dangerTimer, BubbleBoardEndless::DANGER_TIME);
  s.PlaceLowestAt(-1.5f);
  s.harness.RunFrames(60 * 10 - 30);
  EXPECT_FALSE(s.gc()->gameEnded);
  s.harness.RunFrames(40);
  EXPECT_TRUE(s.gc()->gameEnded);
  // No extra bubbles are offered: the lose menu follows, and the score is the best one stored.
  s.gm()->CurrentScore = 1234;
  EXPECT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->LoseMenu->activeSelf(); }, 60 * 20));
  EXPECT_FALSE(s.gc()->CoinShopShown());
  // The last drop of the grid pays its points too; the best is the final score.
  EXPECT_GT(s.gm()->CurrentScore, 1234);
  EXPECT_EQ(Progress::GetEndlessBestScore(), s.gm()->CurrentScore);
  EXPECT_EQ(s.gc()->txtLoseScore->text, NumberFormat::Thousands(s.gm()->CurrentScore));
  EXPECT_EQ(s.gc()->txtLoseBest->text, "New best score!");
}

TEST(Endless, ARunBelowTheBestScoreShowsTheBestOnItsEndMenu) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  Progress::RecordEndlessScore(900000);
  s.gc()->endlessBestBefore = 900000;
  s.board()->pullDownTime = 0;
  s.PlaceLowestAt(-1.5f);
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->LoseMenu->activeSelf(); }, 60 * 30));
  EXPECT_EQ(s.gc()->txtLoseBest->text, "Best: 900,000");
  EXPECT_EQ(Progress::GetEndlessBestScore(), 900000);
}

TEST(Endless, MoreColoursStopAtNineAndRowsDrawOnlyColoursWithPictures) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  BubbleBoardEndless* b = s.board();
  EXPECT_EQ(b->bubbleTypes, 4);
  for (int i = 0; i < 6; ++i) b->increaseBubbleType();
  EXPECT_EQ(b->bubbleTypes, 9);
  EXPECT_EQ(b->ColoursInPlay(), EndlessKinds::COLOUR_PICTURES);
}

TEST(Endless, ABombTakesEveryBubbleWithinTwoStepsWhateverItsColour) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  BubbleBoardEndless* b = s.board();
  s.gc()->KillList.clear();
  // A bomb in the middle of row 5, in place of the bubble there.
  Bubble* centre = b->GetBubbleAtGrid(4, 5);
  ASSERT_NE(centre, nullptr);
  centre->SetBubbleColor(EndlessKinds::BOMB_ID, 0, false, 0, -1);
  std::set<Bubble*> withinTwo, three;
  for (auto [x1, y1] : b->NeighbourCells(4, 5)) {
    withinTwo.insert(b->GetBubbleAtGrid(x1, y1));
    for (auto [x2, y2] : b->NeighbourCells(x1, y1)) withinTwo.insert(b->GetBubbleAtGrid(x2, y2));
  }
  withinTwo.erase(nullptr);
  b->_lastFlyingBubble = centre;
  b->UpdateProcessList();
  std::set<Bubble*> popped;
  for (auto& r : s.gc()->KillList) popped.insert(r.get());
  EXPECT_TRUE(popped.count(centre));
  for (Bubble* n : withinTwo) EXPECT_TRUE(popped.count(n)) << n->_positionX << "," << n->_positionY;
  EXPECT_EQ(popped.size(), withinTwo.size());  // the bomb is among its own two-step ring
  EXPECT_EQ(s.gm()->ComboCount, 1);
}

TEST(Endless, APopPaysItsPointsAndTheStreakGrowsThrowAfterThrow) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  BubbleBoardEndless* b = s.board();
  // Three of a colour at the bottom of the grid: popping them drops nothing.
  for (int throwNo = 1; throwNo <= 2; ++throwNo) {
    SCOPED_TRACE(testing::Message() << "throw " << throwNo);
    int row = b->lowestBubbleY;
    Bubble* centre = b->GetBubbleAtGrid(4 * throwNo - 2, row);
    ASSERT_NE(centre, nullptr);
    for (int dx : {-1, 1})
      if (Bubble* n = b->GetBubbleAtGrid(centre->_positionX + dx, row)) n->SetBubbleColor(centre->ID, 0, false, 0, -1);
    std::vector<engine::Ref<Bubble>> group{engine::Ref<Bubble>(centre)};
    centre->rootDelay = nullptr;
    b->GetConnectedBubble(centre, group, -1, 0);
    int popped = static_cast<int>(group.size());
    ASSERT_GE(popped, 3);
    int before = s.gm()->CurrentScore;
    b->_lastFlyingBubble = centre;
    b->needUpdateBoard = true;
    s.harness.RunFrames(60);
    EXPECT_EQ(b->GetBubbleAtGrid(centre->_positionX, row), nullptr);
    EXPECT_EQ(s.gc()->shootScoredCount, throwNo);
    EXPECT_EQ(s.gm()->CurrentScore - before, popped * 10 * throwNo);
  }
}

TEST(Endless, TheMeetingTestAndTheColourDrawMakeNothingAndAlwaysEnd) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  BubbleBoardEndless* b = s.board();
  int objects = engine::World::Get().objectCount();
  EXPECT_EQ(b->MeetAnyBubble({0, -4, 0}, true, nullptr), nullptr);
  Bubble* any = b->_bubbleList.front().get();
  EXPECT_EQ(b->MeetAnyBubble(any->transform().position(), true, nullptr), any);
  EXPECT_EQ(engine::World::Get().objectCount(), objects);
  // A grid without a colour bubble still gives a colour.
  for (auto& r : b->_bubbleList) r->ID = EndlessKinds::IRON_ID;
  EXPECT_TRUE(EndlessKinds::IsColourID(b->GetRandomColor()));
  b->ClearBubbleList();
  EXPECT_EQ(b->GetRandomColor(), -1);
}

TEST(Endless, GoingHomeEndsTheEndlessMode) {
  EndlessScene s;
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController::instance->GoToHomeScene();
  EXPECT_EQ(GlobalData::gameMode, GlobalData::PUZZLE_MODE);
}

}  // namespace
