// The pop and drop lists the board fills after a resolution.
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
