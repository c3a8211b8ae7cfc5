// The pop and drop lists the board fills after a resolution.
#include <algorithm>

#include "board/GameManager.h"
#include "bubble/Bubble.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"

// Claims b for the pop or drop list: false when it stands in either already. Membership is a mark
// on the bubble; when other code has changed the lists (their sizes no longer add up) the marks
// are renewed under a new generation.
bool GameplayController::ClaimForKillOrDropList(Bubble* b) {
  if (listGeneration_ == 0 || KillList.size() + DropList.size() != listedCount_) {
    listGeneration_ = ++nextListGeneration_;
    for (const auto* list : {&KillList, &DropList})
      for (const engine::Ref<Bubble>& r : *list)
        if (Bubble* e = r.get()) e->listClaim = listGeneration_;
    listedCount_ = KillList.size() + DropList.size();
  }
  if (b->listClaim == listGeneration_) return false;
  b->listClaim = listGeneration_;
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
