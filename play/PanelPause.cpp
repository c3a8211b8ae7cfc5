/*
 * Polls the held mouse button against the panel's screen rectangle and leaves the closing itself
 * to GameSceneController.
 */
#include "play/PanelPause.h"

#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "play/GameSceneController.h"

void PanelPause::Update() {
  // Stays true for as long as the button is held, so the test repeats each frame.
  if (!engine::Input::GetMouseButton(0) || !panel || !panel->activeInHierarchy()) return;
  auto* rect = panel->GetComponent<engine::RectTransform>();
  GameSceneController* scene = GameSceneController::instance;
  if (!rect || !scene) return;
  if (!rect->screenRect().Contains(engine::Input::mousePosition())) scene->ClosePauseIfClickOutside();
}
