// The sound of the scenes around a level: one menu loop from the opening picture through the home
// screen to the map, the game loop in a level, the buttons, and the settings panel's switches.
#include "SceneFixture.h"
#include "services/audio/AudioClipManager.h"
#include "services/audio/CustomToggle.h"
#include "support/SoundRecorder.h"

namespace {

using scenetest::Game;

TEST(SoundEvents, OneMenuLoopRunsFromStartUpToTheMapAndTheGameLoopInALevel) {
  // The recorder is made before the game, so it is already listening when the start-up scene
  // begins the menu music.
  SoundRecorder sound;
  Game g;
  g.WinLevels(3, 2);
  g.Start(content::STARTUP_SCENE);
  g.harness.RunFrames(2);
  EXPECT_EQ(sound.Count("music_menu"), 1);
  ASSERT_TRUE(g.RunUntilScene("HomeScene", 60 * 5));
  g.harness.RunFrames(2);
  g.harness.PressKey(engine::KeyCode::Escape);  // the panel of the first visit
  g.harness.RunFrames(2);
  // Counts start again from zero here. The exact list below then shows that the button was the
  // only sound on the way to the map and that no music was started anew.
  sound.backend->ClearLog();
  ASSERT_TRUE(g.Press("Map"));
  ASSERT_TRUE(g.RunUntilScene("LevelSelect", 60));
  g.harness.RunSeconds(1);
  EXPECT_EQ(sound.backend->StartedClips(), (std::vector<std::string>{"audio/button_release"}))
      << "the menu loop carries on into the map";
  ASSERT_TRUE(AudioClipManager::instance->music->isPlaying());

  g.TapLevel(2);
  g.harness.RunSeconds(0.5f);
  EXPECT_EQ(sound.Count("button_tap"), 1);
  EXPECT_EQ(sound.Count("popup"), 1);
  ASSERT_TRUE(g.Press("PlayButton"));
  // One release comes from Map and one from PlayButton, both since the log was cleared.
  EXPECT_EQ(sound.Count("button_release"), 2);
  ASSERT_TRUE(g.RunUntilScene("GameScene", 60 * 3));
  g.harness.RunFrames(2);
  EXPECT_EQ(sound.Count("music_game"), 1);
  EXPECT_EQ(sound.Count("music_menu"), 0);
}

TEST(SoundEvents, TheHomeSettingsSwitchMusicAndEffectsAtOnce) {
  SoundRecorder sound;
  Game g;
  g.Start("HomeScene");
  g.harness.RunFrames(2);
  HomeScene::home->CloseFullScreen();
  AudioClipManager* m = AudioClipManager::instance;
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->music->isPlaying());
  ASSERT_TRUE(g.Press("btnSettings"));
  g.harness.RunFrames(5);
  // Cleared while the menu loop is playing, so a later count of zero for music_menu means the clip
  // went on from where it stopped.
  sound.backend->ClearLog();
  ASSERT_TRUE(g.Press("Music"));
  EXPECT_FALSE(m->music->isPlaying());
  CustomToggle* musicToggle = engine::GameObject::Find("Music")->GetComponent<CustomToggle>();
  EXPECT_FALSE(musicToggle->toggleState);
  EXPECT_FALSE(musicToggle->OnGroup->activeSelf());
  EXPECT_TRUE(musicToggle->OffGroup->activeSelf());
  g.harness.RunFrames(5);
  // The first tap on Music and this one are still heard. With effects now off, the next tap on
  // Music is silent, which gives the count of 2.
  ASSERT_TRUE(g.Press("Sound"));
  EXPECT_FALSE(AudioClipManager::isSound);
  g.harness.RunFrames(5);
  ASSERT_TRUE(g.Press("Music"));
  EXPECT_TRUE(m->music->isPlaying());
  EXPECT_EQ(sound.Count("music_menu"), 0) << "resumed, not restarted";
  EXPECT_EQ(sound.Count("button_tap"), 2) << "the taps before the effects went off";
  // Dropping the table in memory makes the next reads come from the saved file, so both switches
  // must already have been stored.
  Utilities::PlayerPrefs::Reload();
  EXPECT_FALSE(Progress::IsAudioEnabled());
  EXPECT_TRUE(Progress::IsMusicEnabled());
  // This flag is static, so it is put back for the tests that follow.
  AudioClipManager::isSound = true;
}

}  // namespace
