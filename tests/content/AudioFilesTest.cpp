// The sound set the build synthesises: every file the sound manager maps to a game event must be
// there, be a WAV that SDL_mixer reads, carry sound, stay below full scale and sit at one loudness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

namespace {

struct Wav {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

// Walks the RIFF chunks; nullopt with `why` filled for anything malformed.
std::optional<Wav> ParseWav(const std::string& b, std::string& why) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    why = "no RIFF/WAVE header";
    return std::nullopt;
  }
  if (Le(b, 4, 4) + 8 != b.size()) {
    why = "RIFF size does not match the file size";
    return std::nullopt;
  }
  Wav w;
  bool haveFmt = false, haveData = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    std::uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) {
      why = "chunk " + id + " runs past the end";
      return std::nullopt;
    }
    if (id == "fmt ") {
      if (size < 16 || Le(b, at + 8, 2) != 1) {
        why = "not PCM";
        return std::nullopt;
      }
      w.channels = static_cast<int>(Le(b, at + 10, 2));
      w.rate = static_cast<int>(Le(b, at + 12, 4));
      w.bits = static_cast<int>(Le(b, at + 22, 2));
      haveFmt = true;
    } else if (id == "data") {
      w.samples.resize(size / 2);
      std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFmt || !haveData) {
    why = haveFmt ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
  }
  return w;
}

// The generated file audio/<file>.wav, parsed; nullopt with `why` filled when missing or malformed.
std::optional<Wav> LoadWav(const std::string& file, std::string& why) {
  std::optional<std::string> path = engine::Resources::FindPath("audio/" + file + ".wav");
  std::optional<std::string> bytes = path ? engine::ReadWholeFile(*path) : std::nullopt;
  if (!bytes) {
    why = "audio/" + file + ".wav was not generated";
    return std::nullopt;
  }
  return ParseWav(*bytes, why);
}

struct Expected {
  const char* file;
  bool music;
};

// The names the sound manager is wired to (tools/sfxgen/README.md maps each to its event).
const Expected kSounds[] = {
    {"throw", false},         {"swap", false},           {"bounce", false},         {"bumper_hit", false},
    {"pop", false},           {"metal_pop", false},      {"spike_pop", false},      {"spike_hit", false},
    {"land", false},          {"touched", false},        {"drop", false},           {"explosion", false},
    {"bomb", false},          {"death_active", false},   {"death_hit", false},      {"zaviruz_hit", false},
    {"zaviruz_laugh", false}, {"victory_1", false},      {"victory_2", false},      {"victory_3", false},
    {"failed_1", false},      {"failed_2", false},       {"star_tally", false},     {"ready_go", false},
    {"popup", false},         {"button_tap", false},     {"button_release", false}, {"arrow", false},
    {"coin", false},          {"morph_change", false},   {"mama_happy", false},     {"mama_sad", false},
    {"kit_cry", false},       {"kit_unlock", false},     {"lantern_tap", false},    {"lantern_fill", false},
    {"lantern_full", false},  {"power_vine", false},     {"power_fire", false},     {"power_sun", false},
    {"power_water", false},   {"power_dragon_1", false}, {"power_dragon_2", false}, {"combo_1", false},
    {"combo_2", false},       {"combo_3", false},        {"combo_4", false},        {"firework_burst", false},
    {"firework_shoot", false}, {"music_menu", true},     {"music_game", true},
};

double Db(double v) { return 20.0 * std::log10(std::max(v, 1e-9)); }

// RMS of the loudest 50 ms, the level the generator brings every effect to.
double LoudestWindowRms(const Wav& w) {
  std::size_t window = std::min<std::size_t>(w.samples.size(), static_cast<std::size_t>(w.rate / 20) * w.channels);
  double sum = 0.0, best = 0.0;
  for (std::size_t i = 0; i < w.samples.size(); ++i) {
    double s = w.samples[i] / 32768.0;
    sum += s * s;
    if (i >= window) {
      double o = w.samples[i - window] / 32768.0;
      sum -= o * o;
    }
    if (i + 1 >= window) best = std::max(best, std::sqrt(std::max(0.0, sum) / window));
  }
  return best;
}

TEST(AudioFiles, EverySoundIsAValidAudibleWavBelowFullScale) {
  std::vector<double> effectLevels;
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.file);
    std::string why;
    std::optional<Wav> wav = LoadWav(e.file, why);
    ASSERT_TRUE(wav.has_value()) << why;

    EXPECT_EQ(wav->bits, 16);
    EXPECT_TRUE(wav->rate == 44100 || wav->rate == 22050) << wav->rate;
    EXPECT_EQ(wav->channels, e.music ? 2 : 1);
    ASSERT_FALSE(wav->samples.empty());
    double seconds = static_cast<double>(wav->samples.size()) / wav->channels / wav->rate;
    if (e.music) {
      EXPECT_GE(seconds, 20.0);
      EXPECT_LE(seconds, 40.0);
    } else {
      EXPECT_LE(seconds, 3.0) << "effects are short";
    }

    int peak = 0;
    for (std::int16_t s : wav->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(Db(peak / 32768.0), -20.0) << "nearly silent";
    EXPECT_LT(peak, 32000) << "touches full scale";
    if (!e.music) effectLevels.push_back(Db(LoudestWindowRms(*wav)));

    // The engine's loader reads it too, and agrees on its length.
    engine::AudioClipPtr clip = engine::AudioClip::Load(std::string("audio/") + e.file);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), seconds, 0.01);
  }
  // The generator balances the effects on an ear-weighted measure, so their plain RMS spreads a
  // little; a sound far outside this band was mixed wrongly.
  ASSERT_FALSE(effectLevels.empty());
  auto [lo, hi] = std::minmax_element(effectLevels.begin(), effectLevels.end());
  EXPECT_LT(*hi - *lo, 10.0) << "effects differ too much in loudness: " << *lo << " dB to " << *hi << " dB";
  EXPECT_GT(*lo, -22.0);
  EXPECT_LT(*hi, -6.0);
}

// A music loop restarts without a click: the step from its last frame to its first is no larger
// than the largest step inside the loop.
TEST(AudioFiles, MusicLoopsJoinWithoutAJump) {
  for (const char* file : {"music_menu", "music_game"}) {
    SCOPED_TRACE(file);
    std::string why;
    std::optional<Wav> wav = LoadWav(file, why);
    ASSERT_TRUE(wav.has_value()) << why;
    const auto& s = wav->samples;
    const std::size_t ch = static_cast<std::size_t>(wav->channels);
    ASSERT_GT(s.size(), 2 * ch);
    for (std::size_t c = 0; c < ch; ++c) {
      int inside = 0;
      for (std::size_t i = ch + c; i < s.size(); i += ch) inside = std::max(inside, std::abs(s[i] - s[i - ch]));
      int seam = std::abs(s[c] - s[s.size() - ch + c]);
      EXPECT_LE(seam, inside) << "channel " << c;
    }
  }
}

// Each effect against the event it is played for: short enough for how often the event comes,
// the hit at the start where the event is an impact (a sound that swells first lags what the
// player sees), and no click at either end (it starts and ends at silence).
struct Fit {
  const char* file;
  double maxSeconds;
  bool impact;  // the loudest moment within the first 60 ms
};
const Fit kFits[] = {
    {"throw", 0.4, true},          {"swap", 0.3, true},            {"bounce", 0.2, true},
    {"bumper_hit", 0.6, true},     {"pop", 0.2, true},             {"metal_pop", 0.8, true},
    {"spike_pop", 0.3, true},      {"spike_hit", 0.5, true},       {"land", 0.2, true},
    {"bomb", 0.8, true},           {"death_active", 1.0, true},    {"death_hit", 1.2, true},
    {"zaviruz_hit", 0.6, false},   {"zaviruz_laugh", 1.2, false},  {"victory_3", 2.5, false},
    {"failed_1", 2.0, false},      {"star_tally", 0.6, false},     {"ready_go", 2.0, false},
    {"popup", 0.3, true},          {"button_tap", 0.12, true},     {"button_release", 0.12, true},
    {"mama_happy", 1.0, false},    {"mama_sad", 1.0, false},       {"kit_cry", 1.5, false},
    {"kit_unlock", 0.8, false},    {"lantern_tap", 0.5, false},    {"lantern_fill", 0.7, false},
    {"lantern_full", 1.0, true},   {"power_vine", 1.0, false},     {"power_fire", 1.0, true},
    {"power_sun", 1.0, false},     {"power_water", 1.0, true},     {"power_dragon_1", 1.5, false},
    {"power_dragon_2", 1.6, true}, {"combo_1", 1.0, false},        {"combo_2", 1.0, false},
    {"combo_3", 1.0, false},       {"combo_4", 1.0, false},        {"firework_burst", 1.0, true},
    {"firework_shoot", 1.0, false}, {"morph_change", 0.5, true},
};

TEST(AudioFiles, EachEffectFitsItsEvent) {
  for (const Fit& f : kFits) {
    SCOPED_TRACE(f.file);
    std::string why;
    std::optional<Wav> wav = LoadWav(f.file, why);
    ASSERT_TRUE(wav.has_value()) << why;
    const auto& s = wav->samples;
    ASSERT_FALSE(s.empty());
    EXPECT_LE(static_cast<double>(s.size()) / wav->rate, f.maxSeconds);
    std::size_t loudest = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::abs(s[i]) > std::abs(s[loudest])) loudest = i;
    const int peak = std::abs(s[loudest]);
    if (f.impact) {
      EXPECT_LE(static_cast<double>(loudest) / wav->rate, 0.06) << "the hit comes late";
    }
    EXPECT_LE(std::abs(s.front()), peak / 100) << "starts with a click";
    EXPECT_LE(std::abs(s.back()), peak / 100) << "ends with a click";
    int tail = 0;
    for (std::size_t i = s.size() - std::min<std::size_t>(s.size(), wav->rate / 500); i < s.size(); ++i)
      tail = std::max(tail, std::abs(static_cast<int>(s[i])));
    EXPECT_LE(tail, peak / 100) << "the last 2 ms do not fade out";
  }
}

}  // namespace
