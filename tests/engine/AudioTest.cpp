#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"

using namespace engine;

namespace {

// A mono 16-bit PCM WAV of the given length holding one constant sample value.
void WriteWav(const std::string& path, float seconds, std::int16_t value = 0, std::uint32_t rate = 8000) {
  const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(value));
}

struct AudioTest : ::testing::Test {
  Harness h;
  AudioSource* src = nullptr;
  void SetUp() override {
    AudioSystem::ForceSilent(true);
    std::filesystem::create_directories(h.dataFolder() + "/audio");
    WriteWav(h.dataFolder() + "/audio/beep.wav", 0.5f);
    std::ofstream(h.dataFolder() + "/audio/broken.wav") << "not a sound";
    Resources::SetRoots({h.dataFolder()});
    h.Build([&] { src = GameObject::Create("Audio")->AddComponent<AudioSource>(); });
  }
  void TearDown() override { AudioSystem::ForceSilent(false); }
};

TEST_F(AudioTest, SilentBackEndPlaysForTheClipsLength) {
  src->clip = AudioClip::Load("audio/beep");
  ASSERT_TRUE(src->clip);
  EXPECT_NEAR(src->clip->length(), 0.5f, 1e-3f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // 15 frames use 0.25 s of the 0.5 s. After the pause, 16 more go one frame past the end.
  h.RunFrames(15);
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  h.RunFrames(60);  // paused time does not count
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  h.RunFrames(16);
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->Play();
  // Two seconds are four times the clip's length, so it still plays just because it loops.
  h.RunFrames(120);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  src->PlayOneShot(src->clip, 0.5f);  // nothing to hear, nothing breaks
}

TEST_F(AudioTest, MissingOrBrokenClipsLogOneErrorEach) {
  EXPECT_EQ(AudioClip::Load("audio/nothing"), nullptr);
  EXPECT_EQ(AudioClip::Load("audio/nothing"), nullptr);  // cached: no second error
  EXPECT_EQ(AudioClip::Load("audio/broken"), nullptr);
  EXPECT_EQ(h.log().Count(LogLevel::Error, "AudioClip: no sound 'audio/nothing' (.wav or .ogg) under data/"), 1);
  // One for the missing name, although it was asked for twice, and one for the file that cannot be
  // decoded.
  EXPECT_EQ(h.log().Count(LogLevel::Error), 2);
  src->clip = nullptr;
  src->Play();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, VolumesAreClamped) {
  src->SetVolume(3);
  EXPECT_EQ(src->volume(), 1);
  src->SetVolume(-1);
  EXPECT_EQ(src->volume(), 0);
  AudioListener::SetVolume(0.25f);
  EXPECT_EQ(AudioListener::volume(), 0.25f);
  AudioListener::SetVolume(7);
  EXPECT_EQ(AudioListener::volume(), 1);
}

TEST_F(AudioTest, MixerBackEndPlaysWhenADeviceOpens) {
  // SDL's dummy device plays into nothing at real speed: the mixer path runs on any machine.
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem::ForceSilent(false);
  // Emptied after the switch, so that beep is loaded by the back end now in use.
  AudioClip::ClearCache();
  if (AudioSystem::silent()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  src->clip = AudioClip::Load("audio/beep");
  ASSERT_TRUE(src->clip);
  EXPECT_NEAR(src->clip->length(), 0.5f, 0.01f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  // The source and the cache let go of the clip before the audio system shuts down.
  src->clip.reset();
  AudioClip::ClearCache();
  AudioSystem::Shutdown();
}


// The recording back end: what it logs, and a mixdown that matches SDL2_mixer's arithmetic.
struct RecordingTest : AudioTest {
  RecordingAudioBackend* rec = nullptr;
  void SetUp() override {
    AudioTest::SetUp();
    WriteWav(h.dataFolder() + "/audio/tone.wav", 0.2f, 10000, RecordingAudioBackend::kRate);
    auto backend = std::make_unique<RecordingAudioBackend>();
    rec = backend.get();
    AudioSystem::Install(std::move(backend));
  }
  // The mixed sample at a moment of game time (left channel).
  static int At(const RecordingAudioBackend::Mixdown& m, double t) {
    return m.samples[static_cast<std::size_t>(t * RecordingAudioBackend::kRate) * 2];
  }
};

TEST_F(RecordingTest, LogsStartsAndMixesWithVolumesPausesAndClamping) {
  auto tone = AudioClip::Load("audio/tone");
  ASSERT_TRUE(tone);
  EXPECT_NEAR(tone->length(), 0.2f, 1e-3f);
  src->SetVolume(0.5f);
  src->PlayOneShot(tone);  // at t = 0: 10000 at volume 64 of 128
  h.RunFrames(30);         // t = 0.5
  src->clip = tone;
  src->loop = true;
  src->SetVolume(1);
  src->Play();
  h.RunFrames(30);  // t = 1.0
  src->Pause();
  h.RunFrames(30);  // t = 1.5
  src->UnPause();
  h.RunFrames(30);  // t = 2.0
  src->Stop();
  for (int i = 0; i < 4; ++i) src->PlayOneShot(tone);  // 4 x 10000 passes full scale
  h.RunFrames(30);

  ASSERT_EQ(rec->starts().size(), 6u);
  EXPECT_EQ(rec->starts()[0].clip, "audio/tone");
  EXPECT_FLOAT_EQ(rec->starts()[0].volume, 0.5f);
  EXPECT_TRUE(rec->starts()[1].loop);
  EXPECT_EQ(rec->CountStarts("audio/tone"), 6);

  auto mix = rec->Mix(0, 3);
  EXPECT_EQ(At(mix, 0.1), 10000 * 64 / 128);
  EXPECT_EQ(At(mix, 0.3), 0);                // the one-shot ended at 0.2
  EXPECT_EQ(At(mix, 0.75), 10000);           // the loop runs
  EXPECT_EQ(At(mix, 1.25), 0);               // paused
  EXPECT_EQ(At(mix, 1.75), 10000);           // resumed
  EXPECT_EQ(At(mix, 2.1), 32767);            // clamped
  EXPECT_EQ(At(mix, 2.5), 0);
  EXPECT_GT(mix.clipped, 0);
  EXPECT_NEAR(mix.peak, 40000.0 / 32768.0, 1e-3);

  AudioListener::SetVolume(0.5f);  // the master volume scales what starts after it
  src->PlayOneShot(tone);
  h.RunFrames(3);
  EXPECT_EQ(At(rec->Mix(2.5, 3), 0.02), 10000 * 64 / 128);  // started at t = 2.5

  std::string wav = h.dataFolder() + "/mix.wav";
  ASSERT_TRUE(RecordingAudioBackend::WriteWav(wav, mix));
  AudioClip::ClearCache();
  auto back = AudioClip::Load(wav.substr(h.dataFolder().size() + 1));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->length(), 3.0f, 1e-3f);
}

TEST_F(RecordingTest, ABurstOfOneShotsIsSpreadByTheClipsVoiceLimit) {
  auto tone = AudioClip::Load("audio/tone");
  ASSERT_TRUE(tone);
  tone->maxVoices = 2;
  tone->minSpacing = 0.05f;
  tone->maxQueued = 3;
  for (int i = 0; i < 100; ++i) src->PlayOneShot(tone);
  EXPECT_EQ(rec->CountStarts("audio/tone"), 1);
  EXPECT_EQ(src->queuedOneShots(), 3);
  h.RunFrames(60);
  ASSERT_EQ(rec->CountStarts("audio/tone"), 4);  // the first, then the three held back
  for (std::size_t i = 1; i < rec->starts().size(); ++i)
    EXPECT_GE(rec->starts()[i].time - rec->starts()[i - 1].time, 0.05 - 1e-4);
  // Never more than two at once: the fourth waited for the first to end at 0.2 s.
  EXPECT_GE(rec->starts()[3].time, rec->starts()[0].time + 0.2 - 1e-4);
  EXPECT_LE(rec->Mix(0, 1).peak, 2 * 10000 / 32768.0 + 1e-6);
}

// Each test (and each world a tool starts) resets game time to zero and decodes its clips again:
// a limited clip must not inherit the spacing of one from the world before, which would hold it
// back until the old world's clock is caught up.
TEST(AudioWorlds, ALimitedClipOfANewWorldPlaysAtOnce) {
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    Harness h;
    std::filesystem::create_directories(h.dataFolder() + "/audio");
    WriteWav(h.dataFolder() + "/audio/tone.wav", 0.2f, 10000, RecordingAudioBackend::kRate);
    Resources::SetRoots({h.dataFolder()});
    auto backend = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* rec = backend.get();
    AudioSystem::Install(std::move(backend));
    AudioSource* src = nullptr;
    h.Build([&] { src = GameObject::Create("Audio")->AddComponent<AudioSource>(); });
    h.RunFrames(world == 0 ? 300 : 0);  // the first world plays its clip late, at 5 s
    auto tone = AudioClip::Load("audio/tone");
    ASSERT_TRUE(tone);
    tone->maxVoices = 1;
    tone->minSpacing = 0.1f;
    src->PlayOneShot(tone);
    EXPECT_EQ(rec->CountStarts("audio/tone"), 1);
    h.RunFrames(2);
    tone.reset();
    AudioSystem::Shutdown();
  }
}

TEST_F(AudioTest, SilentBackEndPausesEverythingWithTheListener) {
  src->clip = AudioClip::Load("audio/beep");
  src->Play();
  AudioListener::SetPause(true);
  EXPECT_FALSE(src->isPlaying());
  h.RunFrames(60);  // longer than the clip: paused time does not count
  AudioListener::SetPause(false);
  EXPECT_TRUE(src->isPlaying());
  h.RunFrames(31);
  EXPECT_FALSE(src->isPlaying());
}

// A machine without sound (CI): the game plays silently and says so once.
TEST_F(AudioTest, WithoutASoundDeviceTheSilentBackEndRunsAfterOneLogLine) {
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  std::string kept = driver ? driver : "";
  unsetenv("SDL_AUDIODRIVER");
  AudioSystem::ForceSilent(false);
  AudioBackend& b = AudioSystem::backend();
  bool device = AudioSystem::opened();
  AudioSystem::backend();
  src->clip = AudioClip::Load("audio/beep");
  src->Play();
  if (driver) SDL_setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  if (device) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(b.name(), "silent");
  EXPECT_TRUE(src->isPlaying());
  int lines = 0;
  for (const auto& l : h.log().lines())
    if (l.text.starts_with("Audio: ")) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(h.log().Count(LogLevel::Info, "Audio: no sound device found; playing silently"), 1);
}

}  // namespace
