// The endless mode: its board's rows, creep, danger line and blasts, and the controller around it.
#include <gtest/gtest.h>

#include <set>

#include "board/BubbleBoard.h"
#include "board/BubbleBoardEndless.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "engine/World.h"
#include "play/GameSceneController.h"
#include "play/PlayFixture.h"
#include "rules/EndlessKinds.h"
#include "services/PrefKeys.h"

namespace {

using engine::Vector3;

// The game scene opened from the home screen's endless button.
class EndlessScene : public playtest::PlayScene {
 public:
  EndlessScene() : playtest::PlayScene(1, "level_1.json") {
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
}

}  // namespace
