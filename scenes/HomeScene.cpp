/*
 * Runs the home screen around one state variable that decides what the back key does. Start loads
 * the level data once a run, then settles which screen is up: the no-levels screen, the
 * full-screen panel or the reopened settings. Update repeats the level check and reads the back
 * key every frame. Play leads to the map or straight into level 1, and the game mode is set before
 * a game scene is loaded because it outlives the scene. Static flags carry the once-a-run panel
 * and the settings reopening across a scene reload.
 */
#include "scenes/HomeScene.h"

#include "rules/GlobalData.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationPlayer.h"
#include "scenes/BranchPairSetup.h"
#include "play/CheckIOSDevices.h"
#include "scenes/CartController.h"
#include "services/audio/AudioClipManager.h"
#include "play/LoadingSceneController.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"

HomeScene::HomeScene() { home = this; }

HomeScene::~HomeScene() {
  // Cleared only while it still points here: when the scene is reloaded, a new screen may have
  // registered before the old one goes, and must not be wiped out by it.
  if (home == this) home = nullptr;
}

void HomeScene::OnDestroy() {
  if (home == this) home = nullptr;
}

void HomeScene::Start() {
  home = this;
  CheckIOSDevices::CheckIOSDevice();
  if (moreLight) moreLight->SetActive(false);
  if (!GlobalData::DataLoaded) {
    StartSequence(LoadData());
    GlobalData::DataLoaded = true;
  }
  currentLoadPercent = 100;
  if (AudioClipManager* a = AudioClipManager::instance) a->PlayMusic(a->menuMusic);
  // Runs before ShowFullScreen, which stays away when the no-levels screen is already up.
  UpdateLoading();
  ShowFullScreen();
  // Comes last so that SETTING overrides the FULLSCREEN state and the back key closes the
  // settings.
  if (reopenSettings_) {
    reopenSettings_ = false;
    ShowOptionMenu();
  }
}

engine::Sequence HomeScene::LoadData() {
  GlobalData::LoadLevelData();
  GlobalData::LoadTutorial();
  co_await engine::Wait(1);
}

void HomeScene::Update() {
  UpdateLoading();
  if (engine::Input::backKeyDown()) BackPress();
}

// With no level to play, one error and one screen that says so, instead of a level that cannot start.
bool HomeScene::ShowNoLevelsScreen() {
  if (!GlobalData::DataLoaded || GlobalData::AnyLevelPlayable()) return false;
  // The active check makes the error appear once although Update comes here every frame; the
  // result is still true each time, so the callers keep holding back the menu and Play.
  if (NoLevelsScreen && !NoLevelsScreen->activeSelf()) {
    engine::Debug::LogError("No level file could be read (data/levels/json/); the game has nothing to play");
    if (fullScreen) fullScreen->SetActive(false);
    if (UIs) UIs->SetActive(false);
    NoLevelsScreen->SetActive(true);
  }
  return true;
}

void HomeScene::UpdateLoading() {
  if (ShowNoLevelsScreen()) return;
  if (currentLoadPercent >= 100 && UIs && !UIs->activeSelf()) UIs->SetActive(true);
}

void HomeScene::PlayHome() {
  Sound(&AudioClipManager::ReleaseButton);
  if (ShowNoLevelsScreen()) return;
  // A game left in endless mode must not turn the next Play into an endless run.
  GlobalData::gameMode = GlobalData::PUZZLE_MODE;
  // Until level 2 is unlocked the map has nothing to choose from, so Play skips it and starts
  // level 1.
  if (Progress::IsLevelUnlocked(2)) {
    GotoLevelScene();
    return;
  }
  GlobalData::SetCurrentLevel(1);
  LoadingSceneController::AsyncLoadScene("GameScene", true);
}

void HomeScene::GotoLevelScene() {
  Sound(&AudioClipManager::ReleaseButton);
  StartSequence(GotoLevelSceneLater());
}

engine::Sequence HomeScene::GotoLevelSceneLater() {
  co_await engine::Wait(0.01f);
  doGotoLevelScene();
}

void HomeScene::doGotoLevelScene() {
  BranchPairSetup::ResetAllValue();
  engine::SceneManager::LoadScene("LevelSelect");
}

void HomeScene::StartEndlessMode() {
  BranchPairSetup::ResetAllValue();
  GlobalData::gameMode = GlobalData::ENDLESS_MODE;
  GlobalData::SetCurrentLevel(1);
  engine::SceneManager::LoadScene("GameScene");
}

void HomeScene::ShowOptionMenu() {
  Sound(&AudioClipManager::ReleaseButton);
  if (OptionMenu) {
    OptionMenu->SetActive(true);
    if (auto* anim = OptionMenu->GetComponent<engine::AnimationPlayer>()) anim->Play("OpenCoinPopup");
  }
  state = SETTING;
  if (btnSettings) btnSettings->SetActive(false);
  if (btnClose) btnClose->SetActive(true);
}

void HomeScene::HideOptionMenu() {
  Sound(&AudioClipManager::ReleaseButton);
  if (OptionMenu) {
    if (auto* anim = OptionMenu->GetComponent<engine::AnimationPlayer>()) anim->Play("HideCoinPopup");
    OptionMenu->SetActive(false);
  }
  if (btnSettings) btnSettings->SetActive(true);
  if (btnClose) btnClose->SetActive(false);
  // Closing by its button as well as by the back key hands the back key back to the quit menu.
  state = NOTHING;
}

engine::Sequence HomeScene::HideSetting() {
  co_await engine::Wait(0.55f);
  if (OptionMenu) OptionMenu->SetActive(false);
}

void HomeScene::ShowQuitMenu() {
  if (QuitMenu) QuitMenu->SetActive(!QuitMenu->activeSelf());
}

void HomeScene::QuitGame() { engine::Application::Quit(); }

void HomeScene::ShowFullScreen() {
  // The first-time flag is left untouched while the no-levels screen is up, so the panel is not
  // counted as shown.
  if (!EnterFirstTime || (NoLevelsScreen && NoLevelsScreen->activeSelf())) return;
  EnterFirstTime = false;
  if (fullScreen) fullScreen->SetActive(true);
  // The back key closes the panel rather than opening the quit menu behind it.
  state = FULLSCREEN;
}

void HomeScene::CloseFullScreen() {
  if (fullScreen) fullScreen->SetActive(false);
  if (sprite) engine::Destroy(sprite.get());
  // Another state, such as SETTING, may have taken over the back key in the meantime and must keep
  // it.
  if (state == FULLSCREEN) state = NOTHING;
}

// DELAY and the states without a case fall to the default, so the key does nothing while a store
// popup is moving. In SHOPPING and WARNING the state is left alone here, because the store reports
// the next one itself.
void HomeScene::BackPress() {
  switch (state) {
    case NOTHING: ShowQuitMenu(); break;
    case FULLSCREEN: CloseFullScreen(); break;
    case SETTING:
      HideOptionMenu();
      state = NOTHING;
      break;
    case SHOPPING:
      if (shop) shop->CloseStorePopup();
      break;
    case WARNING:
      if (shop) shop->CloseWarning();
      break;
    default: break;
  }
}

void HomeScene::ChooseLanguage(Languages language) {
  Localisation::SetLanguage(language);
  // Static, so it survives the reload below; the new screen's Start reads it and clears it.
  reopenSettings_ = true;
  engine::SceneManager::LoadScene("HomeScene");
}
