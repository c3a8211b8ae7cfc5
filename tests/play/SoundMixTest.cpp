// Shipped levels played to their end by the test bot, mixed by the recording back end: the busiest
// moments (a won level's drop of every bubble and its fireworks over the music) stay below full
// scale. The last 30 s of each (the end of play and the closing sequence) are written as WAVs next
// to the test program, to be listened to.
#include <cmath>
#include <cstdio>

#include "PlayBot.h"
#include "PlayFixture.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/SoundRecorder.h"

namespace {

double Db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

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
    const double end = engine::Time::unscaledTime();
    auto mix = sound.backend->Mix(0, end);
    std::printf("level %d, %.0f s, %zu sounds: peak %.1f dBFS, rms %.1f dBFS, %d clipped samples\n", level, end,
                sound.backend->starts().size(), Db(mix.peak), Db(mix.rms), mix.clipped);
    EXPECT_EQ(mix.clipped, 0);
    EXPECT_LT(mix.peak, 1.0);

    const double from = std::max(0.0, end - 30);
    auto last = sound.backend->Mix(from, end);
    std::string wav = testsupport::ScreenshotPath("level_" + std::to_string(level) + "_last_30s.wav").string();
    EXPECT_TRUE(engine::RecordingAudioBackend::WriteWav(wav, last));
    std::printf("  %.0f s to %.0f s: peak %.1f dBFS, rms %.1f dBFS -> %s\n", from, end, Db(last.peak), Db(last.rms),
                wav.c_str());
  }
}

}  // namespace
