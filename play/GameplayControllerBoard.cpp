// The pop and drop lists the board fills after a resolution.
#include <algorithm>

#include "board/GlobalData.h"
#include "bubble/Bubble.h"
#include "play/GameManager.h"
#include "play/GameplayController.h"

// Claims b for the pop or drop list: false when it stands in either already.
bool GameplayController::ClaimForKillOrDropList(Bubble* b) {
  if (KillList.size() + DropList.size() != listedCount_) {
    listed_.clear();
    listed_.reserve(2 * (KillList.size() + DropList.size()) + 64);
    for (const auto* list : {&KillList, &DropList})
      for (const engine::Ref<Bubble>& r : *list)
        if (Bubble* e = r.get()) listed_.insert(e);
    listedCount_ = KillList.size() + DropList.size();
  }
  if (!listed_.insert(b).second) return false;
  ++listedCount_;
  return true;
}

void GameplayController::AddBubbleToKillList(Bubble* b) {
  if (!b || !ClaimForKillOrDropList(b)) return;
  b->markedToKill = true;
  KillList.emplace_back(b);
}

void GameplayController::AddBubbleToDropList(Bubble* b) {
  if (!b || !ClaimForKillOrDropList(b)) return;
  b->markedToKill = true;
  DropList.emplace_back(b);
}
