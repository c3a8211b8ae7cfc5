// The lantern powers heard: each tap of a lantern, and each blast's sounds in the order its steps
// play them (the bubbles the blast pops add their own pops, left out here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BubbleBoard.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "PlayFixture.h"
#include "support/SoundRecorder.h"

namespace {

using Clips = std::vector<std::string>;

struct Case {
  std::vector<int> lanterns;  // tapped before the throw: 1 fire, 2 water, 3 vine, 4 sun
  Clips sounds;               // the power sounds, in order
};

const Case kCases[] = {
    {{1}, {"power_fire"}},
    {{2}, {"power_water"}},
    {{3}, {"power_vine"}},
    {{4}, {"power_sun"}},
    {{1, 2}, {"power_fire", "power_water"}},
    {{1, 3}, {"power_fire", "power_vine"}},
    {{2, 3}, {"power_water", "power_vine"}},
    {{1, 2, 3}, {"power_vine", "power_water", "power_fire"}},
    {{1, 4}, {"power_fire", "power_sun"}},
    {{2, 4}, {"power_sun", "power_water"}},
    {{1, 2, 4}, {"power_sun", "power_water", "power_fire"}},
    {{3, 4}, {"power_sun", "power_vine"}},
    {{1, 3, 4}, {"power_sun", "power_vine", "power_fire"}},
    {{2, 3, 4}, {"power_sun", "power_vine", "power_water"}},
    {{1, 2, 3, 4}, {"power_dragon_1", "power_dragon_2", "power_dragon_2"}},  // the blast, then its second wave
};

TEST(SoundEvents, EachPowerSoundsItsBlastInOrder) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::PrintToString(c.lanterns));
    SoundRecorder sound;
    // Ten full rows and all four lanterns.
    playtest::PlayScene s(50, "level_lanterns.json");
    ASSERT_TRUE(s.loaded);
    ASSERT_TRUE(s.WaitForAim());
    sound.backend->ClearLog();
    for (int type : c.lanterns) {
      s.gc()->UpdateBottleStatus(Bottle::ByType(type)->colour, true);
      s.harness.RunFrames(1);
      s.gc()->bottles->UseBottle(type);
    }
    s.harness.RunSeconds(3);
    EXPECT_EQ(sound.Count("lantern_tap"), static_cast<int>(c.lanterns.size()));

    // The powered bubble lands in the hole at (5, 3) as a flight would end there.
    BubbleBoard* board = s.gc()->_bubbleBoard.get();
    Bubble* b = s.gc()->_loadedBubble.get();
    s.gc()->_loadedBubble = nullptr;
    engine::Vector3 cell = board->CellLocalPosition(5, 3);
    b->transform().SetPosition(board->transform().position() + engine::Vector3(cell.x, cell.y, 0));
    b->isMoving = true;
    s.gc()->isShooting = true;
    s.gc()->_flyingBubbles.emplace_back(b);
    board->AddFlyingBubble(b, 5, 3);
    s.harness.RunSeconds(8);

    Clips powers;
    for (const std::string& clip : sound.backend->StartedClips())
      if (clip.starts_with("audio/power_")) powers.push_back(clip.substr(6));
    EXPECT_EQ(powers, c.sounds);
  }
}

}  // namespace
