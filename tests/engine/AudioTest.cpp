/*
 * Checks audio sources on two back ends: a silent one that keeps time by game frames, and the
 * mixer when a device opens. The fixture forces silence, writes its own sound files into the
 * harness data folder and points the resource roots there before it builds the source. The back
 * end choice, clip cache, roots and listener volume are global, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace {

// A mono 16-bit PCM WAV of the given length, silent.
void WriteWav(const std::string& path, float seconds) {
  // Half a second at 8000 samples per second is 4000 samples, or 8000 bytes.
  const std::uint32_t rate = 8000, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The header is 44 bytes long, and this size leaves out the first 8.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  // Sixteen bytes of format follow: PCM, one channel, the rate, 8000 * 2 = 16000 bytes per second,
  // 2 bytes per sample and 16 bits.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  std::string zeros(bytes, '\0');
  f.write(zeros.data(), bytes);
}

struct AudioTest : ::testing::Test {
  Harness h;
  AudioSource* src = nullptr;
  void SetUp() override {
    AudioSystem::ForceSilent(true);
    // Load also remembers failures, so a result from an earlier test could otherwise be returned
    // here.
    AudioClip::ClearCache();
    std::filesystem::create_directories(h.dataFolder() + "/audio");
    WriteWav(h.dataFolder() + "/audio/beep.wav", 0.5f);
    std::ofstream(h.dataFolder() + "/audio/broken.wav") << "not a sound";
    Resources::SetRoots({h.dataFolder()});
    h.Build([&] { src = GameObject::Create("Audio")->AddComponent<AudioSource>(); });
  }
  void TearDown() override {
    Resources::ResetRoots();
    AudioClip::ClearCache();
    AudioSystem::ForceSilent(false);
    AudioListener::SetVolume(1);
  }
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

}  // namespace
