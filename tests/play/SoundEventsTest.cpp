// What the player hears: which clip each game event starts, the stored sound switches, the music
// of a level and the voice limit, all through the recording back end.
#include <cmath>
#include <functional>
#include <cstdio>

#include "PlayBot.h"
#include "PlayFixture.h"
#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "rules/BubbleIds.h"
#include "content/Scenes.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "play/GameSceneController.h"
#include "scenes/CartController.h"
#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "engine/PlatformPrefs.h"
#include "services/PrefKeys.h"
#include "services/audio/CustomToggle.h"
#include "services/audio/GameAudioSetting.h"
#include "support/SoundRecorder.h"

namespace {

using Event = void (AudioClipManager::*)();

struct Row {
  Event event;
  const char* file;
};

// Every effect operation and the file its clip is made from.
const Row kEffects[] = {
    {&AudioClipManager::Throw, "throw"},
    {&AudioClipManager::Swap, "swap"},
    {&AudioClipManager::Bounce, "bounce"},
    {&AudioClipManager::Pop, "pop"},
    {&AudioClipManager::MetaPop, "metal_pop"},
    {&AudioClipManager::SpikePop, "spike_pop"},
    {&AudioClipManager::SpikeHit, "spike_hit"},
    {&AudioClipManager::BounceHit, "bumper_hit"},
    {&AudioClipManager::Land, "land"},
    {&AudioClipManager::ReadyGo, "ready_go"},
    {&AudioClipManager::MorphChange, "morph_change"},
    {&AudioClipManager::Explosion, "bomb"},
    {&AudioClipManager::DeathActive, "death_active"},
    {&AudioClipManager::DeathHit, "death_hit"},
    {&AudioClipManager::ZavIruzHit, "zaviruz_hit"},
    {&AudioClipManager::ZavIruzLaugh, "zaviruz_laugh"},
    {&AudioClipManager::Fail, "failed_1"},
    {&AudioClipManager::Win, "victory_3"},
    {&AudioClipManager::TallyStar, "star_tally"},
    {&AudioClipManager::Coin, "coin"},
    {&AudioClipManager::PopupApprear, "popup"},
    {&AudioClipManager::TapButton, "button_tap"},
    {&AudioClipManager::ReleaseButton, "button_release"},
    {&AudioClipManager::MamaHappy, "mama_happy"},
    {&AudioClipManager::MamaSad, "mama_sad"},
    {&AudioClipManager::LanternTap, "lantern_tap"},
    {&AudioClipManager::LanternFill, "lantern_fill"},
    {&AudioClipManager::LanternFull, "lantern_full"},
    {&AudioClipManager::Cry, "kit_cry"},
    {&AudioClipManager::UnLockEnd, "kit_unlock"},
    {&AudioClipManager::Vine, "power_vine"},
    {&AudioClipManager::Fire, "power_fire"},
    {&AudioClipManager::Sun, "power_sun"},
    {&AudioClipManager::Water, "power_water"},
    {&AudioClipManager::Dragon1, "power_dragon_1"},
    {&AudioClipManager::Dragon2, "power_dragon_2"},
    {&AudioClipManager::Combo1, "combo_1"},
    {&AudioClipManager::Combo2, "combo_2"},
    {&AudioClipManager::Combo3, "combo_3"},
    {&AudioClipManager::Combo4, "combo_4"},
    {&AudioClipManager::Burst, "firework_burst"},
    {&AudioClipManager::Shoot, "firework_shoot"},
};

// A sound manager alone in a scene.
struct ManagerScene {
  SoundRecorder sound;
  engine::Harness harness;
  AudioClipManager* manager = nullptr;
  ManagerScene() {
    Utilities::PlayerPrefs::Reload();
    harness.Build([&] { manager = sound.MakeManager(); });
  }
  ~ManagerScene() { Utilities::PlayerPrefs::Reload(); }
  engine::RecordingAudioBackend& rec() { return *sound.backend; }
};

TEST(SoundEvents, EachEffectOperationPlaysItsClipOnceAndNothingWhileEffectsAreOff) {
  ManagerScene s;
  ASSERT_EQ(std::size(kEffects), 42u);
  for (const Row& r : kEffects) {
    SCOPED_TRACE(r.file);
    s.rec().ClearLog();
    (s.manager->*r.event)();
    ASSERT_EQ(s.rec().starts().size(), 1u);
    EXPECT_EQ(s.rec().starts()[0].clip, std::string("audio/") + r.file);
    EXPECT_FALSE(s.rec().starts()[0].loop);
    EXPECT_FLOAT_EQ(s.rec().starts()[0].volume, s.manager->audio->volume()) << "the effects source at full scale";
    s.harness.RunFrames(10);  // past every clip's spacing
  }

  s.manager->PlayMusic(s.manager->gameMusic);
  s.rec().ClearLog();
  AudioClipManager::isSound = false;
  for (const Row& r : kEffects) (s.manager->*r.event)();
  s.harness.RunFrames(30);
  EXPECT_TRUE(s.rec().starts().empty());
  EXPECT_TRUE(s.manager->music->isPlaying()) << "music keeps playing with the effects off";
}

TEST(SoundEvents, ASecondManagerLeavesTheFirstAsTheInstance) {
  ManagerScene s;
  AudioClipManager* second = nullptr;
  s.harness.Build([&] { second = engine::GameObject::Create("Later")->AddComponent<AudioClipManager>(); });
  EXPECT_EQ(AudioClipManager::GetInstance(), s.manager);
  engine::SceneManager::Register("Empty", 90, [] {});
  s.harness.LoadScene("Empty");
  s.harness.RunFrames(2);
  EXPECT_EQ(AudioClipManager::GetInstance(), s.manager) << "the manager outlives the scene";
  ASSERT_TRUE(s.manager->IsAlive());
}

TEST(SoundEvents, MusicCarriesOnAcrossScenesOfTheSameLoopAndPausesAndResumes) {
  ManagerScene s;
  AudioClipManager* m = s.manager;
  m->PlayMusic(m->menuMusic);
  s.harness.RunFrames(60);
  m->PlayMusic(m->menuMusic);  // home, then the map: the same loop
  EXPECT_EQ(s.rec().CountStarts("audio/music_menu"), 1);
  EXPECT_TRUE(s.rec().starts()[0].loop);
  m->PlayMusic(m->gameMusic);  // a level
  EXPECT_EQ(s.rec().CountStarts("audio/music_game"), 1);
  EXPECT_TRUE(m->music->isPlaying());

  m->Pause();
  EXPECT_FALSE(m->music->isPlaying());
  m->Play();
  EXPECT_TRUE(m->music->isPlaying());
  EXPECT_EQ(s.rec().CountStarts("audio/music_game"), 1) << "resumed, not restarted";

  AudioClipManager::isMusic = false;
  m->Pause();
  m->Play();
  m->PlayMusic(m->gameMusic);
  EXPECT_FALSE(m->music->isPlaying()) << "Play does nothing while music is off";
}

// The switches of the settings panel: stored in the preference file, applied to the manager at once.
TEST(SoundEvents, SettingsTogglesStoreTheSwitchesAndPauseAndResumeTheMusic) {
  ManagerScene s;
  AudioClipManager* m = s.manager;
  m->PlayMusic(m->menuMusic);
  CustomToggle *sfx = nullptr, *music = nullptr;
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
  GameAudioSetting* setting = nullptr;
  s.harness.Build([&] {
    engine::GameObject* panel = engine::GameObject::Create("OptionMenu");
    panel->SetActive(false);
    sfx = engine::GameObject::Create("SFXToggle", &panel->transform())->AddComponent<CustomToggle>();
    music = engine::GameObject::Create("MusicToggle", &panel->transform())->AddComponent<CustomToggle>();
    on = engine::GameObject::Create("On", &sfx->transform());
    off = engine::GameObject::Create("Off", &sfx->transform());
    sfx->OnGroup = on;
    sfx->OffGroup = off;
    setting = panel->AddComponent<GameAudioSetting>();
    setting->SFXToggle = sfx;
    setting->MusicToggle = music;
    setting->BindToggles();
  });
  setting->gameObject()->SetActive(true);  // the panel opens: the stored switches (both on) show
  EXPECT_TRUE(sfx->toggleState);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());

  s.rec().ClearLog();
  music->Toggle();
  EXPECT_EQ(s.sound.Count("button_tap"), 1);
  EXPECT_FALSE(AudioClipManager::isMusic);
  EXPECT_FALSE(m->music->isPlaying()) << "switching music off pauses it at once";
  s.harness.RunFrames(10);
  sfx->Toggle();
  EXPECT_FALSE(AudioClipManager::isSound);
  EXPECT_EQ(s.sound.Count("button_tap"), 2);
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());

  Utilities::PlayerPrefs::Reload();  // what the file holds
  EXPECT_FALSE(Utilities::PlayerPrefs::GetBool(PrefKeys::AUDIO_ENABLE, true));
  EXPECT_FALSE(Utilities::PlayerPrefs::GetBool(PrefKeys::MUSIC_ENABLE, true));

  music->Toggle();
  EXPECT_TRUE(m->music->isPlaying()) << "switching music on resumes it";
  EXPECT_EQ(s.rec().CountStarts("audio/music_menu"), 0) << "resumed, not restarted";
  EXPECT_EQ(s.sound.Count("button_tap"), 2) << "the effects toggle tapped while still on; none since";
}

// The stored switches hold from the first frame, before any settings panel opens.
TEST(SoundEvents, StoredSwitchesApplyFromStartUp) {
  {
    engine::Harness before;
    Utilities::PlayerPrefs::Reload();
    Progress::SetAudioEnabled(false);
    Progress::SetMusicEnabled(false);
    SoundRecorder sound;
    // The next run of the game: the same data folder, a fresh process state.
    Utilities::PlayerPrefs::Reload();
    AudioClipManager::isSound = AudioClipManager::isMusic = true;
    AudioClipManager* m = nullptr;
    before.Build([&] { m = sound.MakeManager(); });
    EXPECT_FALSE(AudioClipManager::isSound);
    EXPECT_FALSE(AudioClipManager::isMusic);
    m->PlayMusic(m->gameMusic);
    m->Throw();
    before.RunFrames(5);
    EXPECT_TRUE(sound.backend->starts().empty());
    Utilities::PlayerPrefs::Reload();
  }
  AudioClipManager::isSound = AudioClipManager::isMusic = true;
}

// A falling cluster drops hundreds of bubbles in one frame: they come out as a short run of pops,
// a few at a time, and the mix stays below full scale.
TEST(SoundEvents, ADropOfHundredsOfBubblesIsACascadeNotABurst) {
  ManagerScene s;
  for (int i = 0; i < 300; ++i) s.manager->Pop();
  s.harness.RunFrames(120);
  const auto& starts = s.rec().starts();
  ASSERT_GE(starts.size(), 5u);
  EXPECT_LE(starts.size(), 11u);
  double longest = 0;
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i].time - starts[i - 1].time, 0.03 - 1e-4);
    longest = std::max(longest, starts[i].time - starts[0].time);
  }
  EXPECT_GE(longest, 0.15) << "spread over a run, not one instant";
  std::printf("300 pops asked for in one frame: %zu played over %.2f s\n", starts.size(), longest);
  auto mix = s.rec().Mix(0, 2);
  EXPECT_EQ(mix.clipped, 0);
  EXPECT_LT(mix.peak, 1.0);
}

// Level 1 played to its win menu: the events of a level and their clips, the game loop, and a
// 30-second mix of it without clipping (written next to the test program).
TEST(SoundEvents, APlayedLevelSoundsItsEventsAndItsMixDoesNotClip) {
  SoundRecorder sound;
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForPlay());
  EXPECT_EQ(sound.Count("ready_go"), 1);
  EXPECT_EQ(sound.Count("music_game"), 1);
  int throws = 0;
  while (throws < 40 && !s.gc()->gameEnded) {
    ASSERT_TRUE(s.WaitForAim());
    if (s.gc()->gameEnded) break;
    auto target = playtest::PickTarget(s.gc());
    ASSERT_TRUE(target.has_value());
    s.Throw(*target);
    ++throws;
  }
  ASSERT_TRUE(s.gc()->gameEnded);
  ASSERT_EQ(s.gc()->state, 5) << "the level was lost";
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->WinMenu->activeSelf(); }, 60 * 30));
  s.harness.RunFrames(120);

  EXPECT_EQ(sound.Count("throw"), throws);
  EXPECT_EQ(sound.Count("land"), throws);
  EXPECT_GE(sound.Count("pop"), 3);
  EXPECT_EQ(sound.Count("mama_happy"), 1);
  EXPECT_EQ(sound.Count("victory_3"), 1);
  int stars = Utilities::PlayerPrefs::GetInt(PrefKeys::LevelStar(1), 0);
  EXPECT_EQ(sound.Count("star_tally"), stars);
  EXPECT_GE(sound.Count("firework_shoot"), 1) << "the bubbles left fly off as the bonus";
  EXPECT_EQ(sound.Count("music_game"), 1) << "the loop runs on, never restarted";

  const double end = engine::Time::unscaledTime();
  const double from = std::max(0.0, end - 30.0);
  auto mix = sound.backend->Mix(from, from + 30.0);
  std::string wav = testsupport::ScreenshotPath("level_1_30s.wav").string();
  EXPECT_TRUE(engine::RecordingAudioBackend::WriteWav(wav, mix));
  std::printf("level 1, %.1f s to %.1f s: peak %.1f dBFS, rms %.1f dBFS, %d clipped samples -> %s\n", from, from + 30,
              20 * std::log10(std::max(mix.peak, 1e-9)), 20 * std::log10(std::max(mix.rms, 1e-9)), mix.clipped,
              wav.c_str());
  EXPECT_EQ(mix.clipped, 0);
  EXPECT_LT(mix.peak, 1.0);
}

// The lose sequence: the mother's sad voice, the Zaviruz's laugh, then the fail tune.
TEST(SoundEvents, ALostLevelSoundsSadLaughAndFail) {
  SoundRecorder sound;
  playtest::PlayScene s(1, "level_1_three_moves.json");
  ASSERT_TRUE(s.WaitForPlay());
  // Its kit let out (as a pop would, without popping the bubble): a held kit cries at the defeat.
  Bubble* kitBubble = nullptr;
  for (auto& b : s.gc()->_bubbleBoard->_bubbleList)
    if (b && b->subID == BubbleIds::SUB_KIT) kitBubble = b.get();
  ASSERT_NE(kitBubble, nullptr);
  s.gc()->StartSequence(kitBubble->CreateKid(0.01f));
  s.harness.RunSeconds(1);
  ASSERT_EQ(s.gc()->KitList.size(), 1u);
  playtest::ThrowEverythingAway(s);
  ASSERT_TRUE(s.harness.RunUntil([&] { return s.gc()->gameEnded; }, 60 * 20));
  ASSERT_TRUE(s.harness.RunUntil(
      [] { return CartController::cartcontroller && CartController::cartcontroller->_10ExtraPopup->activeSelf(); },
      60 * 10));
  s.harness.RunFrames(40);
  CartController::cartcontroller->CloseAddExtraBubble();
  ASSERT_TRUE(s.harness.RunUntil([] { return GameSceneController::instance->LoseMenu->activeSelf(); }, 60 * 15));
  EXPECT_GE(sound.Count("bounce"), 1) << "throws at the wall rebound";
  EXPECT_EQ(sound.Count("mama_sad"), 1);
  EXPECT_EQ(sound.Count("zaviruz_laugh"), 1);
  EXPECT_EQ(sound.Count("failed_1"), 1);
  EXPECT_EQ(sound.Count("kit_cry"), 1);
  std::vector<std::string> order;
  for (const std::string& c : sound.backend->StartedClips())
    if (c == "audio/mama_sad" || c == "audio/zaviruz_laugh" || c == "audio/failed_1") order.push_back(c);
  EXPECT_EQ(order, (std::vector<std::string>{"audio/mama_sad", "audio/zaviruz_laugh", "audio/failed_1"}));
}

// Buttons of the game scene: a press of the pause button is a release sound and the popup opening.
TEST(SoundEvents, PauseButtonSoundsReleaseAndPopup) {
  SoundRecorder sound;
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  GameSceneController* scene = GameSceneController::instance;
  sound.backend->ClearLog();
  s.harness.Tap(scene->PauseButton->GetComponent<engine::RectTransform>()->screenRect().center());
  s.harness.RunFrames(2);
  ASSERT_TRUE(s.gc()->gamePaused);
  EXPECT_EQ(sound.backend->StartedClips(), (std::vector<std::string>{"audio/button_release", "audio/popup"}));
  s.harness.RunFrames(10);
  scene->ResumeButtonAction();
  EXPECT_EQ(sound.Count("button_release"), 2);
  EXPECT_EQ(sound.Count("popup"), 1) << "closing a popup plays no popup sound";
}

// Swapping the loaded and the waiting bubble.
TEST(SoundEvents, SwapSoundsOnce) {
  SoundRecorder sound;
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForAim());
  sound.backend->ClearLog();
  s.Throw(s.gc()->WaitingPosition->transform().position());
  s.harness.RunFrames(40);
  EXPECT_EQ(sound.Count("swap"), 1);
  EXPECT_EQ(sound.Count("throw"), 0);
}

// The bubbles that change with the turns: three question bubbles turning together are one morph
// sound, and the cannon's shot its explosion.
TEST(SoundEvents, QuestionBubblesMorphAsOneSoundAndACannonExplodes) {
  SoundRecorder sound;
  playtest::PlayScene s(5, "hazards.json");
  ASSERT_TRUE(s.loaded);
  ASSERT_TRUE(s.WaitForAim());
  ASSERT_EQ(s.gc()->lstQuestion.size(), 3u);
  ASSERT_EQ(s.gc()->lstCannon.size(), 1u);
  sound.backend->ClearLog();
  BubbleBoard* board = s.gc()->_bubbleBoard.get();
  engine::Vector3 cell = board->transform().position() + board->CellLocalPosition(10, 0);
  s.Throw({cell.x, -0.5f, 0});
  ASSERT_TRUE(s.WaitForAim());
  s.harness.RunFrames(3 * 60);
  EXPECT_EQ(sound.Count("morph_change"), 1);
  EXPECT_EQ(sound.Count("bomb"), 1);
}

// A lantern gauge: every fill sounds, and the moment it becomes full sounds once more.
TEST(SoundEvents, ALanternSoundsItsFillAndOnceWhenItBecomesFull) {
  SoundRecorder sound;
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  sound.backend->ClearLog();
  s.gc()->UpdateBottleStatus(1, true);  // red, filled at once (an overlay or a bought fill)
  s.harness.RunFrames(30);
  EXPECT_EQ(sound.Count("lantern_fill"), 1);
  EXPECT_EQ(sound.Count("lantern_full"), 1);
  s.gc()->UpdateBottleStatus(1, true);  // already full: the fill sound only
  s.gc()->UpdateBottleStatus(7, false);  // no lantern of that colour: the fill sound only
  s.harness.RunFrames(30);
  EXPECT_EQ(sound.Count("lantern_fill"), 3);
  EXPECT_EQ(sound.Count("lantern_full"), 1);
}

// Restarting a level keeps the game loop running rather than starting it again.
TEST(SoundEvents, RestartingALevelCarriesTheGameLoopOn) {
  SoundRecorder sound;
  playtest::PlayScene s;
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_EQ(sound.Count("music_game"), 1);
  content::RegisterScenes();  // the restart goes through the transition scene
  GameSceneController::instance->RestartLevel();
  ASSERT_TRUE(s.harness.RunUntil([] { return engine::SceneManager::activeSceneName() == "TransitionScene"; }, 60));
  EXPECT_TRUE(AudioClipManager::instance->music->isPlaying()) << "the loop plays on behind the loading picture";
  ASSERT_TRUE(s.harness.RunUntil([] { return engine::SceneManager::activeSceneName() == "GameScene"; }, 60 * 5));
  ASSERT_TRUE(s.WaitForPlay());
  EXPECT_EQ(sound.Count("music_game"), 1);
  EXPECT_EQ(sound.Count("ready_go"), 2);
  EXPECT_TRUE(AudioClipManager::instance->music->isPlaying());
}

// The combo popup rises with the combo (the first shown, 2, is the lowest; 5 and more the highest),
// the Zaviruz overlay's theft and the plus overlay's gift.
TEST(SoundEvents, CombosRiseWithTheCountAndTheOverlaysSoundTheirGiftOrTheft) {
  SoundRecorder sound;
  playtest::PlayScene s(1, "level_1.json");
  ASSERT_TRUE(s.WaitForPlay());
  const std::pair<int, const char*> combos[] = {{2, "audio/combo_1"}, {3, "audio/combo_2"}, {4, "audio/combo_3"},
                                                {5, "audio/combo_4"}, {9, "audio/combo_4"}};
  for (auto [combo, clip] : combos) {
    sound.backend->ClearLog();
    s.gc()->ShowComboPopup(combo);
    s.harness.RunSeconds(3.5f);  // the popup flies off before the next can show
    EXPECT_EQ(sound.backend->StartedClips(), std::vector<std::string>{clip}) << "combo " << combo;
  }
  sound.backend->ClearLog();
  s.gc()->AddedShootBubble = 1;
  s.gc()->StartSequence(s.gc()->AddShootTrigger({0, 0, 0}));
  s.harness.RunFrames(10);
  s.gc()->ReduedShootBubble = 1;
  s.gc()->StartSequence(s.gc()->ReduceShootTrigger({0, 0, 0}));
  s.harness.RunFrames(10);
  EXPECT_EQ(sound.Count("mama_happy"), 1);
  EXPECT_EQ(sound.Count("zaviruz_hit"), 1);
}

// The store and the booster bar: a popup's opening, a close, a purchase's coins, a booster's tap.
TEST(SoundEvents, TheStoreAndTheBoosterBarAreHeard) {
  namespace Item = Configurations::BoosterItem;
  SoundRecorder sound;
  playtest::PlayScene s(1, "level_1.json", 540, 960, true);
  engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, 30);
  ASSERT_TRUE(s.WaitForPlay());
  ASSERT_TRUE(s.WaitForAim());
  CartController* cart = CartController::cartcontroller;
  ASSERT_NE(cart, nullptr);
  BoosterManager* bar = s.gc()->booster.get();
  ASSERT_NE(bar, nullptr);
  struct Step {
    const char* what;
    std::function<void()> act;
    int popups, coins, releases, taps;  // heard by the end of this step
  } steps[] = {
      {"store opens", [&] { cart->OpenStorePopup(false); }, 1, 0, 0, 0},
      {"a rainbow bought", [&] { cart->BuyItem(Item::RAINBOW); }, 1, 1, 0, 0},
      {"too few coins: the warning", [&] { cart->BuyItem(Item::RAINBOW); }, 2, 1, 0, 0},
      {"warning closed, the store again", [&] { cart->CloseWarning(); }, 3, 1, 1, 0},
      {"store closed", [&] { cart->CloseStorePopup(); }, 3, 1, 2, 0},
      {"a booster tapped", [&] { bar->UseBooster(bar->Button(Item::RAINBOW)); }, 3, 1, 2, 1},
  };
  sound.backend->ClearLog();
  for (const Step& step : steps) {
    step.act();
    s.harness.RunFrames(45);
    EXPECT_EQ(sound.Count("popup"), step.popups) << step.what;
    EXPECT_EQ(sound.Count("coin"), step.coins) << step.what;
    EXPECT_EQ(sound.Count("button_release"), step.releases) << step.what;
    EXPECT_EQ(sound.Count("button_tap"), step.taps) << step.what;
  }
}

}  // namespace
