// The loudness of the synthesised set, measured the way the tool masters it: every effect strikes
// at one level, a sound that goes on is held below the ceiling, the music sits under the effects.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Loudness.h"
#include "tools/sfxgen/Master.h"
#include "tools/sfxgen/Music.h"

namespace {

// The meter against the reference: a 997 Hz sine on both speakers reads its level in dBFS.
TEST(SoundLevels, TheMeterReadsAReferenceSineAtItsLevel) {
  for (float dbfs : {-20.0f, -6.0f}) {
    const float a = std::pow(10.0f, dbfs / 20.0f);
    sfx::Mono sine = sfx::Render(2.0, [&](float t) { return a * std::sin(sfx::kTwoPi * 997.0f * t); });
    sfx::Loudness l = sfx::MeasureLoudness(sine, 1);
    EXPECT_NEAR(l.whole, dbfs, 0.1);
    EXPECT_NEAR(l.momentaryMax, dbfs, 0.1);
    EXPECT_NEAR(l.shortMax, dbfs, 0.1);
  }
  // A sound shorter than the 400 ms window reads quieter there, as on a meter.
  sfx::Mono blip = sfx::Render(0.1, [](float t) { return 0.1f * std::sin(sfx::kTwoPi * 997.0f * t); });
  EXPECT_NEAR(sfx::MeasureLoudness(blip, 1).momentaryMax, -20.0 - 10 * std::log10(4.0), 0.2);
}

TEST(SoundLevels, EffectsStrikeAlikeAndNoneStandsOut) {
  for (const sfx::Effect& e : sfx::Effects()) {
    SCOPED_TRACE(e.file);
    sfx::Mono m = e.render();
    sfx::FinishEffect(m);
    sfx::Loudness l = sfx::MeasureLoudness(m, 1);
    EXPECT_LE(l.shortMax, sfx::kEffectHitLufs + 0.2);
    EXPECT_GE(l.shortMax, sfx::kEffectHitLufs - 3.5) << "much quieter than the rest";
    EXPECT_LE(l.momentaryMax, sfx::kEffectMomentaryCeilingLufs + 0.2) << "goes on too loud";
  }
}

TEST(SoundLevels, MusicSitsBelowTheEffects) {
  for (const sfx::Loop& loop : sfx::MusicLoops()) {
    SCOPED_TRACE(loop.file);
    sfx::Loudness l = sfx::MeasureLoudness(loop.render(), 2);
    EXPECT_LE(l.momentaryMax, sfx::kEffectMomentaryCeilingLufs - 2.0);
    EXPECT_GE(l.whole, -24.0) << "too quiet to carry the scene";
  }
}

}  // namespace
