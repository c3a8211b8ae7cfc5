/*
 * Starts the menu music if the audio manager exists, then waits out the opening time in a sequence
 * and loads the home scene.
 */
#include "scenes/LoadingController.h"

#include "engine/SceneManager.h"
#include "services/audio/AudioClipManager.h"

void LoadingController::Start() {
  if (AudioClipManager* a = AudioClipManager::instance) a->PlayMusic(a->menuMusic);
  StartSequence(GoHome());
}

engine::Sequence LoadingController::GoHome() {
  co_await engine::Wait(OPENING_TIME);
  engine::SceneManager::LoadScene("HomeScene");
}
