// The calls the board makes into the level controller after a resolution, and the end tests.
#include <algorithm>

#include "board/GlobalData.h"
#include "bubble/Bubble.h"
#include "play/GameManager.h"
#include "play/GameplayController.h"

bool GameplayController::IsInKillOrDropList(Bubble* b) {
  if (KillList.size() + DropList.size() != listedCount_) {
    listed_.clear();
    for (const auto* list : {&KillList, &DropList})
      for (const engine::Ref<Bubble>& r : *list)
        if (Bubble* e = r.get()) listed_.insert(e);
    listedCount_ = KillList.size() + DropList.size();
  }
  return listed_.count(b) > 0;
}

void GameplayController::AddBubbleToKillList(Bubble* b) {
  if (!b || IsInKillOrDropList(b)) return;
  b->markedToKill = true;
  KillList.emplace_back(b);
  listed_.insert(b);
  ++listedCount_;
}

void GameplayController::AddBubbleToDropList(Bubble* b) {
  if (!b || IsInKillOrDropList(b)) return;
  b->markedToKill = true;
  DropList.emplace_back(b);
  listed_.insert(b);
  ++listedCount_;
}

void GameplayController::GiveComboReward(int, int) { needUpdateHUD = true; }

void GameplayController::AddRecuedVovedBubble() {
  if (GameManager* gm = GameManager::currentInstance) gm->result += 1;
}

void GameplayController::UpdateBottleStatus(int bubbleType, bool) { lanternReports.push_back(bubbleType); }

void GameplayController::AnnounceVictory() {
  if (GlobalData::gameMode == GlobalData::ENDLESS_MODE) return;
  gameEnded = true;
  ++victoryAnnounced;
}

void GameplayController::AnnounceDefeated() {
  gameEnded = true;
  ++defeatAnnounced;
}

bool GameplayController::HasAnyChance() {
  bool flying = std::any_of(_flyingBubbles.begin(), _flyingBubbles.end(),
                            [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
  return flying || _loadedBubble || _waitingBubble || AddedShootBubble > 0;
}
