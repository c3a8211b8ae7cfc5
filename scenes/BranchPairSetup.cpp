/*
 * Lays out a long level map with six reused piece objects, which are moved to the height of the
 * piece they stand for and given its level numbers. StartSetupMap chooses the window of pieces
 * around the current one, and StartLoad fills it through SetupPiece, behind a cloud unless the
 * load is forced. SetLastPos records in LevelSelectController where the last visited, newly
 * unlocked and highest levels sit. Since GetButton moves a piece as a side effect, a position has
 * to be read before another level claims the same object.
 */
#include "scenes/BranchPairSetup.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "rules/LevelSelectController.h"
#include "services/PrefKeys.h"
#include "scenes/SelectLevel.h"

namespace {

// Counts only children that carry a SelectLevel, so other children do not shift the index. Returns
// null when there are fewer buttons than asked for.
SelectLevel* ChildButton(engine::GameObject* piece, int index) {
  if (!piece) return nullptr;
  int seen = 0;
  for (engine::Transform* child : piece->transform().children())
    if (auto* b = child->gameObject()->GetComponent<SelectLevel>())
      if (seen++ == index) return b;
  return nullptr;
}

void Anchor(engine::GameObject* obj, float y) {
  if (obj) obj->transform().localPosition = {0, y, obj->transform().localPosition.z};
}

}  // namespace

BranchPairSetup::~BranchPairSetup() {
  // Cleared only while it still points here, as a newer instance may have registered itself
  // already.
  if (instance == this) instance = nullptr;
}

void BranchPairSetup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BranchPairSetup::ResetAllValue() { LevelSelectController::ResetAllValue(); }

// Levels 42 apart share a button: level 8 is piece 1 and level 50 is piece 7, and both give
// MapList[0], slot 0. The later call moves the object and overwrites its ID.
SelectLevel* BranchPairSetup::GetButton(int id) {
  id = std::clamp(id, 1, MAXLEVEL);
  SelectLevel* button = nullptr;
  if (id < 8) {
    button = ChildButton(FirstMap.get(), id - 1);
  } else {
    int piece = PieceOf(id);
    engine::GameObject* obj = MapList[(piece - 1) % 6].get();
    Anchor(obj, MAP_HEIGHT * piece);
    button = ChildButton(obj, (id - 1) % LEVELS_PER_MAP);
  }
  if (button) button->ID = id;
  return button;
}

engine::Vector3 BranchPairSetup::ButtonPosition(int id) {
  SelectLevel* b = GetButton(id);
  return b ? b->transform().position() : engine::Vector3::zero();
}

void BranchPairSetup::SetLastPos() {
  int highest = 1, lastVisit = -1, newLevel = -1, beforeNew = -1;
  const int fresh = LevelSelectController::NewUnlockedLevel;
  for (int i = 1; i <= MAXLEVEL; ++i) {
    // Read without inserting: the map's scan must not fill the preference file with 300 defaults.
    if (Progress::IsLevelUnlocked(i)) highest = i;
    // A fresh level of -1 means nothing was newly unlocked.
    if (fresh != -1 && i == fresh) newLevel = i;
    if (fresh != -1 && i + 1 == fresh) beforeNew = i;
    if (i == LevelSelectController::LastVisit) lastVisit = i;
  }
  if (lastVisit != -1) {
    if (SelectLevel* b = GetButton(lastVisit)) {
      b->SetIcon(CurrentIcon[1]);
      LevelSelectController::LastVisitLoc = b->transform().position();
    }
  }
  // Stored as a position, not a button, because the next lookup may move the same piece object
  // elsewhere.
  if (beforeNew != -1) LevelSelectController::LastButtonPos = ButtonPosition(beforeNew);
  if (newLevel != -1) {
    LevelSelectController::newButtonPos = ButtonPosition(newLevel);
    LevelSelectController::newButtonID = newLevel;
  }
  SelectLevel* top = GetButton(highest);
  LevelSelectController::HighestButton = top ? top->gameObject() : nullptr;
  if (CloudTop) Anchor(CloudTop.get(), CLOUD_TOP_Y);
  // The first piece is not part of the moving window, so its seven buttons are set up here and not
  // in SetupPiece.
  for (int id = 1; id <= LEVELS_PER_MAP; ++id)
    if (SelectLevel* b = GetButton(id)) {
      b->SetLevel(id);
      b->SetIcon(id == LevelSelectController::CurrentID ? CurrentIcon[0] : CurrentIcon[1]);
      b->gameObject()->SetActive(true);
    }
}

void BranchPairSetup::StartSetupMap(int curMap, bool force) {
  // Nothing to do while the current piece is well inside the window. With pieces 7 to 12 laid out,
  // 9 and 10 return here, while 11 moves the window to 8 to 13.
  if (minMap + 1 < curMap && curMap < maxMap - 1 && !force) return;
  int oldMax = maxMap;
  maxMap = curMap + 2;
  minMap = curMap - 3;
  // needReload is false once a window at either end is laid out, so further calls near that end do
  // not load it again. A window in the middle sets it back to true.
  if ((minMap < 2 || maxMap > 41) && !needReload) return;
  needReload = true;
  if (minMap < 2) {
    needReload = false;
    minMap = 1;
    maxMap = 6;
  } else if (maxMap > 41) {
    needReload = false;
    minMap = 37;
    maxMap = 42;
  }
  StartSequence(StartLoad(force, curMap + 2 >= oldMax));
}

void BranchPairSetup::PlayCloud(const char* clip) {
  if (!CloudWaitLoading) return;
  if (auto* anim = CloudWaitLoading->GetComponent<engine::AnimationPlayer>()) anim->Play(clip);
}

// Six consecutive pieces give six different remainders, so no object is used twice in one window.
void BranchPairSetup::SetupPiece(int piece) {
  engine::GameObject* obj = MapList[(piece - 1) % 6].get();
  if (!obj) return;
  Anchor(obj, MAP_HEIGHT * piece);
  for (int slot = 0; slot < LEVELS_PER_MAP; ++slot) {
    SelectLevel* b = ChildButton(obj, slot);
    if (!b) continue;
    int id = LEVELS_PER_MAP * piece + slot + 1;
    // The last piece is not full: piece 42 starts at level 295, so its seventh slot would be 301
    // and is hidden. The object may later serve a full piece, hence the SetActive(true) below.
    if (id > MAXLEVEL) {
      b->gameObject()->SetActive(false);
      continue;
    }
    b->SetLevel(id);
    b->gameObject()->SetActive(true);
    b->SetIcon(id == LevelSelectController::CurrentID ? CurrentIcon[0] : CurrentIcon[1]);
  }
}

engine::Sequence BranchPairSetup::StartLoad(bool force, bool upward) {
  LevelSelectController::FinishedSetup = false;
  if (!force) {
    if (CloudWaitLoading) CloudWaitLoading->SetActive(true);
    PlayCloud(upward ? "CloudTopIn" : "CloudBotIn");
    // Gives the cloud time to come in before the pieces jump to their new places.
    co_await engine::Wait(0.45f);
  }
  for (int piece = minMap; piece <= maxMap; ++piece) SetupPiece(piece);
  co_await engine::Wait(0.2f);
  LevelSelectController::FinishedSetup = true;
  // A forced load showed no cloud, so it asks for a fade-in and skips the cloud's exit.
  if (force) {
    LevelSelectController::needPlayFadeIn = true;
    co_return;
  }
  co_await engine::Wait(0.4f);
  PlayCloud(upward ? "CloudTopOut" : "CloudBotOut");
  co_await engine::Wait(0.4f);
  if (CloudWaitLoading) CloudWaitLoading->SetActive(false);
}
