// The endless mode around its board: the board's creation, a reserve that never runs out, more
// colours at each target score, the best score and the endless HUD.
#include <algorithm>
#include <cmath>
#include <string>

#include "board/BubbleBoardEndless.h"
#include "board/GameManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UIText.h"
#include "play/GameplayController.h"
#include "rules/EndlessKinds.h"
#include "rules/LevelSelectController.h"
#include "rules/GlobalData.h"
#include "rules/NumberFormat.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"

bool GameplayController::IsEndless() { return GlobalData::gameMode == GlobalData::ENDLESS_MODE; }

// GameManager::currentInstance must be set before this runs. Scores, targets and the reserve all
// start afresh here.
void GameplayController::StartEndlessGame() {
  GameManager* gm = GameManager::currentInstance;
  gm->CurrentScore = 0;
  // endlessBestBefore keeps the best from before this run, while CurrentHighScore rises during it.
  // FillEndlessLoseMenu needs the old value to tell a new record.
  gm->CurrentHighScore = endlessBestBefore = Progress::GetEndlessBestScore();
  gm->RequiredResource = 1;
  gm->ComboCount = 0;
  gm->EndlessLastScore = 0;
  gm->EndlessTargetScore = ENDLESS_FIRST_TARGET;
  // No kits to rescue and no move limit: the queue is topped up as it is used.
  gm->targetVoved = 0;
  // With 0 here InitPoolingBubble does nothing, and CreateBubbleBullet never matches its two
  // forced colours, since those compare a filled reserve with 0 and -1.
  BUBBLE_SHOOT = 0;
  if (endlessBoardPrefab.valid()) {
    engine::Transform* attach = BoardAttachPoint ? &BoardAttachPoint->transform() : nullptr;
    engine::GameObject* boardObj = engine::Instantiate(endlessBoardPrefab, attach);
    _endlessBoard = boardObj->GetComponent<BubbleBoardEndless>();
  }
  if (BubbleBoardEndless* board = _endlessBoard.get()) {
    // Set before InitBubbleBoard, so the board can already reach its controller while it sets
    // itself up.
    board->_gameplayController = this;
    board->InitBubbleBoard();
  }
  lstQueueBubble.clear();
  for (int i = 0; i < ENDLESS_RESERVE; ++i) CreateQueueBubble();
  for (auto& obj : puzzleOnlyHUD)
    if (obj) obj->SetActive(false);
  if (DangerWarning) DangerWarning->SetActive(false);
  // The boosters are made for a level's grid and its move limit: none are sold or used here.
  if (booster) booster->gameObject()->SetActive(false);
  LevelSelectController::NewUnlockedLevel = -1;
}

void GameplayController::UpdateEndless() {
  // Ends as well when CreateQueueBubble returns null; without that test a missing prefab would
  // keep the loop running for ever.
  while (static_cast<int>(lstQueueBubble.size()) < ENDLESS_RESERVE && CreateQueueBubble()) {
  }
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  // Each target score reached brings one more colour and a target further away.
  if (gm->EndlessTargetScore > 0 && gm->CurrentScore >= gm->EndlessTargetScore) {
    if (BubbleBoardEndless* board = _endlessBoard.get()) board->increaseBubbleType();
    // The gap doubles each time. With a first target of 1000, reaching it gives step 1000 and a
    // next target of 3000; the one after is 3000 + 2 * 2000 = 7000. A score that passes several
    // targets at once catches up one per call.
    int step = gm->EndlessTargetScore - gm->EndlessLastScore;
    gm->EndlessLastScore = gm->EndlessTargetScore;
    gm->EndlessTargetScore += step * 2;
  }
}

// Returns -1 without a board, which makes CreateBubbleBullet leave the reserve alone. The bomb is
// drawn only after the wildcard has missed, so it comes up slightly less often than its own rate
// says.
int GameplayController::EndlessQueueColour() {
  BubbleBoardEndless* board = _endlessBoard.get();
  if (!board) return -1;
  if (engine::Random::Range(0, ENDLESS_WILDCARD_RATE) == 0) return EndlessKinds::WILDCARD_ID;
  if (engine::Random::Range(0, ENDLESS_BOMB_RATE) == 0) return EndlessKinds::BOMB_ID;
  return board->GetRandomColor();
}

// Can be called several times in one run, and is: at the start of the defeat and after the last
// drop. The maximum keeps an earlier, higher best from being lowered.
void GameplayController::RecordEndlessBest() {
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  gm->CurrentHighScore = std::max(gm->CurrentHighScore, gm->CurrentScore);
  Progress::RecordEndlessScore(gm->CurrentScore);
}

void GameplayController::UpdateEndlessHUD() {
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  if (engine::UIText* best = txtEndlessBest.get()) {
    strTmp.clear();
    // The larger of the two, so the label rises with the score as soon as the old best is passed,
    // before anything is recorded.
    NumberFormat::AppendThousands(strTmp, std::max(gm->CurrentHighScore, gm->CurrentScore));
    std::string text = Localisation::Format("Best: {0}", strTmp);
    if (best->text != text) best->text = text;
  }
  if (engine::UIText* combo = txtCombo.get()) {
    // A combo shows from 2 upwards; at 0 or 1 the text is emptied.
    std::string text = gm->ComboCount > 1 ? Localisation::Format("Combo x{0}", std::to_string(gm->ComboCount)) : "";
    if (combo->text != text) combo->text = text;
  }
  BubbleBoardEndless* board = _endlessBoard.get();
  // Goes off once the game has ended, even if the board still warns. When it is true the board is
  // known to exist, which the timer below relies on.
  bool warning = board && board->onWarning && !gameEnded;
  if (DangerWarning && DangerWarning->activeSelf() != warning) DangerWarning->SetActive(warning);
  if (warning && txtDangerTimer) {
    // Rounded up, so 2.1 shows as 3 and 0 appears only when the time is used up. Negative values
    // show as 0.
    int seconds = static_cast<int>(std::ceil(std::max(0.0f, board->dangerTimer)));
    std::string text = Localisation::Format("Danger! {0}", std::to_string(seconds));
    if (txtDangerTimer->text != text) txtDangerTimer->text = text;
  }
}

void GameplayController::FillEndlessLoseMenu() {
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  if (engine::UIText* score = txtLoseScore.get()) {
    strTmp.clear();
    NumberFormat::AppendThousands(strTmp, gm->CurrentScore);
    score->text = strTmp;
  }
  if (engine::UIText* best = txtLoseBest.get()) {
    // Compared with the best from before the run, because RecordEndlessBest has already raised
    // CurrentHighScore to at least this score. With an old best of 5000, 5001 is a new best while
    // exactly 5000 is not.
    if (gm->CurrentScore > endlessBestBefore) {
      best->text = Localisation::GetString("New best score!");
    } else {
      strTmp.clear();
      NumberFormat::AppendThousands(strTmp, endlessBestBefore);
      best->text = Localisation::Format("Best: {0}", strTmp);
    }
  }
}
