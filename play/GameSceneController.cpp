/*
 * Runs the scene around a level: Start hands over to the gameplay controller, Update watches for
 * focus loss and the back key, and the buttons lead to pausing, restarting or leaving. PauseGame
 * is a toggle that opens or closes the menu depending on gamePaused, and it may refuse. Callers
 * that want one direction only must therefore check the state before or after calling it.
 * canClickOutsdie tells whether a press may close the menu.
 */
#include "play/GameSceneController.h"

#include "rules/GlobalData.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIButton.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/GlobalData.h"
#include "rules/LevelSelectController.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bottle.h"
#include "bubble/ICartController.h"
#include "services/audio/AudioClipManager.h"
#include "play/LoadingSceneController.h"

GameSceneController::~GameSceneController() {
  // Clears the pointer only while it is still this object's, since the constructor of a newer
  // controller may have replaced it.
  if (instance == this) instance = nullptr;
}

void GameSceneController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameSceneController::Start() {
  instance = this;
  canClickOutsdie = false;
  // Locked until the opening sequence in GameplayController has finished and gives it back.
  if (PauseButton) PauseButton->SetInteractable(false);
  if (GameplayController* gc = gamePlayController.get()) gc->StartGame();
  LevelSelectController::NewUnlockedLevel = -1;
  LevelSelectController::needUpdateMoveSquirrelIcon = false;
  if (AudioClipManager* a = AudioClipManager::instance) a->PlayMusic(gamebackgroundMusic ? gamebackgroundMusic : a->gameMusic);
}

void GameSceneController::ShowGameScene() {
  if (FadeObject) FadeObject->Play("FadeIn");
}

void GameSceneController::Update() {
  // The flag is class-wide, so it survives the scene change that GoToHomeScene starts; clearing it
  // here plays the fade once.
  if (needShowFade) {
    needShowFade = false;
    if (FadeObject) FadeObject->Play("FadeOut");
  }
  if (engine::Input::focusLost()) PauseForFocusLoss();
  if (engine::Input::backKeyDown()) BackKey();
}

void GameSceneController::PauseForFocusLoss() {
  GameplayController* gc = gamePlayController.get();
  // An already paused level must return here: PauseGame would toggle and resume it.
  if (!gc || !gc->gameStarted || gc->gameEnded || gc->gamePaused) return;
  PauseGame();
  // PauseGame refuses while a tutorial waits; then the music plays on and nothing is marked for
  // resuming.
  if (!gc->gamePaused) return;
  pausedByFocusLoss = true;
  if (AudioClipManager* audio = AudioClipManager::GetInstance()) audio->Pause();
}

// The order decides who gets the key: the store first, then the pause menu, then a win or lose
// menu, which leads out of the level. With none of them open it pauses.
void GameSceneController::BackKey() {
  GameplayController* gc = gamePlayController.get();
  if (BoosterManager* bar = gc ? gc->booster.get() : nullptr)
    if (ICartController* shop = bar->shop.get(); shop && shop->BackKey()) return;
  if (PauseMenu && PauseMenu->activeSelf()) {
    ClosePause();
    return;
  }
  if ((LoseMenu && LoseMenu->activeSelf()) || (WinMenu && WinMenu->activeSelf())) {
    GoToHomeScene();
    return;
  }
  PauseGame();
}

void GameSceneController::PauseGame() {
  if (PauseButton) PauseButton->transform().localScale = {1, 1, 1};
  GameplayController* gc = gamePlayController.get();
  if (!gc || !gc->gameStarted || gc->gameEnded) return;
  // A tutorial waiting for its dismissal keeps the level running.
  if (TutorialController::instance && TutorialController::instance->IsWaiting()) return;
  if (gc->gamePaused) {
    gc->gamePaused = false;
    // Only a pause caused by focus loss stopped the sound, so only that one starts it again.
    if (pausedByFocusLoss) {
      pausedByFocusLoss = false;
      if (AudioClipManager* audio = AudioClipManager::GetInstance()) audio->Play();
    }
    // Play resumes at once, while the menu takes another half second to disappear.
    if (PauseMenu) StartSequence(DisappearPopup(PauseMenu.get(), "HideCoinPopup"));
    canClickOutsdie = false;
    if (PauseButton) PauseButton->SetInteractable(true);
  } else {
    Sound(&AudioClipManager::PopupApprear);
    gc->gamePaused = true;
    if (PauseMenu) {
      PauseMenu->SetActive(true);
      if (auto* anim = PauseMenu->GetComponent<engine::AnimationPlayer>()) anim->Play("OpenCoinPopup");
    }
    if (PopupBackground) PopupBackground->SetActive(true);
    if (PauseButton) PauseButton->SetInteractable(false);
    // Set as the menu opens, so that the resume button and a press outside are accepted.
    canClickOutsdie = true;
  }
}

engine::Sequence GameSceneController::DisappearPopup(engine::GameObject* obj, const char* anim) {
  // Held as a Ref because the object can be destroyed during the wait; it is checked again
  // afterwards.
  engine::Ref<engine::GameObject> target(obj);
  if (auto* player = obj->GetComponent<engine::AnimationPlayer>()) player->Play(anim);
  co_await engine::Wait(0.5f);
  if (!target) co_return;
  GameplayController* gc = gamePlayController.get();
  // A player who pauses again within the half second has reopened this same menu; hiding it then
  // would leave the level paused with no menu.
  bool pausedAgain = target.get() == PauseMenu.get() && gc && gc->gamePaused;
  if (pausedAgain) co_return;
  target->SetActive(false);
  if (PopupBackground) PopupBackground->SetActive(false);
}

void GameSceneController::PauseButtonAction() {
  Sound(&AudioClipManager::ReleaseButton);
  canClickOutsdie = true;
  if (PauseButton)
    if (auto* anim = PauseButton->gameObject()->GetComponent<engine::AnimationPlayer>()) anim->Play("ButtonEffect");
  PauseGame();
}

void GameSceneController::ResumeButtonAction() {
  // The flag falls when the menu closes, so a second press during the closing animation does not
  // toggle it open again.
  if (!canClickOutsdie) return;
  Sound(&AudioClipManager::ReleaseButton);
  PauseGame();
  canClickOutsdie = false;
}

void GameSceneController::ClosePause() {
  Sound(&AudioClipManager::ReleaseButton);
  PauseGame();
  if (PauseButton) PauseButton->transform().localScale = {1, 1, 1};
}

void GameSceneController::ClosePauseIfClickOutside() {
  // A press outside the open panel closes it, as the back key does (clearing the flag first would
  // make the toggle open the menu again).
  if (!canClickOutsdie) return;
  GameplayController* gc = gamePlayController.get();
  // Tests the pause itself as well, because PauseGame would open the menu on a running level.
  if (gc && gc->gamePaused) PauseGame();
}

void GameSceneController::RestartLevel() {
  Sound(&AudioClipManager::ReleaseButton);
  StartSequence(RestartLater());
}

engine::Sequence GameSceneController::RestartLater() {
  LoadingSceneController::AsyncLoadScene("GameScene", true);
  co_return;
}

void GameSceneController::NextLevel() {
  // Only puzzle levels have a next one; in the endless run this does nothing.
  if (GlobalData::gameMode != GlobalData::PUZZLE_MODE) return;
  StartSequence(NextLevelSequence());
}

// Does not load the level itself. From level 7 it records 8 as the last visit and asks for its
// play dialog, then leaves through GoToHomeScene, which loads the level selection in puzzle mode.
engine::Sequence GameSceneController::NextLevelSequence() {
  LevelSelectController::NeedUpdateTouchInput = true;
  int next = GlobalData::GetCurrentLevel() + 1;
  LevelSelectController::LastVisit = next;
  LevelSelectController::ShowPlayDialog(next);
  // The lantern tutorial may show again in the next level.
  Bottle::isShowed = false;
  Bottle::lastLevel = GlobalData::GetCurrentLevel();
  GoToHomeScene();
  co_return;
}

// The destination depends on the mode: a puzzle level returns to the level selection, an endless
// run to the home scene.
void GameSceneController::GoToHomeScene() {
  Sound(&AudioClipManager::ReleaseButton);
  needShowFade = true;
  LevelSelectController::ResetAllValue();  // BranchPairSetup::ResetAllValue
  if (GlobalData::gameMode == GlobalData::PUZZLE_MODE) {
    StartSequence(GoToLevelSelect());
  } else {
    // Home ends the endless run: the next Play is a puzzle level again.
    GlobalData::gameMode = GlobalData::PUZZLE_MODE;
    engine::SceneManager::LoadScene("HomeScene");
  }
}

engine::Sequence GameSceneController::GoToLevelSelect() {
  LevelSelectController::NeedUpdateTouchInput = true;
  engine::SceneManager::LoadScene("LevelSelect");
  co_return;
}
