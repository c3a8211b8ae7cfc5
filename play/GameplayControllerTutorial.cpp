// The lanterns' part in the tutorials: a lantern tutorial waits for its lanterns to be used, and
// the full-lantern tutorial follows the first use in a level.
#include "bubble/BoosterManager.h"
#include "bubble/Bottle.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/GlobalData.h"

void GameplayController::CountLanternUseForTutorial() {
  if (TutorialController* tut = TutorialController::instance) tut->FillLantern -= 1;
}

engine::Sequence GameplayController::ShowFullLanternTutorial() {
  TutorialController* tut = TutorialController::instance;
  int level = GlobalData::GetCurrentLevel();
  if (!tut || Bottle::lastLevel == level || Bottle::isShowed || tut->FillLantern > 0) co_return;
  co_await zeroPointFour;
  if ((tut = TutorialController::instance)) tut->ShowTutorial(level, TutorialAppear::laternIsFull);
  if (BoosterManager* bar = booster.get()) bar->SetInteractable(true);
}
