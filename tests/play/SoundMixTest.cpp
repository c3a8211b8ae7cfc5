// Shipped levels played to their end by the test bot, mixed by the recording back end: the busiest
// moments (a won level's drop of every bubble and its fireworks over the music) stay below full scale.
#include <cmath>
#include <cstdio>

#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/SoundRecorder.h"

namespace {

TEST(SoundEvents, ShippedLevelsPlayedToTheEndMixWithoutClipping) {
  // The loudest of eight levels tried (12 to 299), won and lost.
  for (int level : {90, 260, 299}) {
    SCOPED_TRACE(level);
    SoundRecorder sound;
    playtest::PlayScene s;
    GlobalData::DataLoaded = false;
    GlobalData::LoadLevelData();
    GlobalData::SetCurrentLevel(level);
    engine::SceneManager::LoadScene("GameScene");
    ASSERT_TRUE(s.WaitForPlay());
    for (int throws = 0; throws < 60 && !s.gc()->gameEnded; ++throws) {
      ASSERT_TRUE(s.WaitForAim());
      if (s.gc()->gameEnded) break;
      auto target = playtest::PickTarget(s.gc());
      ASSERT_TRUE(target.has_value());
      s.Throw(*target);
    }
    s.harness.RunSeconds(12);
    auto mix = sound.backend->Mix(0, engine::Time::unscaledTime());
    std::printf("level %d, %zu sounds: peak %.1f dBFS, rms %.1f dBFS, %d clipped samples\n", level,
                sound.backend->starts().size(), 20 * std::log10(std::max(mix.peak, 1e-9)),
                20 * std::log10(std::max(mix.rms, 1e-9)), mix.clipped);
    EXPECT_EQ(mix.clipped, 0);
    EXPECT_LT(mix.peak, 1.0);
  }
}

}  // namespace
