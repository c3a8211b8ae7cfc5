#include "scenes/MapKeys.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIFocus.h"
#include "scenes/BranchPairSetup.h"
#include "scenes/CartController.h"
#include "scenes/LevelSelectMap.h"
#include "scenes/SelectLevel.h"
#include "services/PrefKeys.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::PadButton;

bool Down(KeyCode k, PadButton p) { return Input::GetKeyDown(k) || Input::GetPadButtonDown(p); }

}  // namespace

void MapKeys::Choose(LevelSelectMap& map, int level) {
  chosen_ = level;
  if (SelectLevel* b = map.branches ? map.branches->GetButton(level) : nullptr) map.ScrollTo(b->transform().position().y);
}

void MapKeys::Update() {
  LevelSelectMap* map = LevelSelectMap::instance;
  if (!map || !LevelSelectController::FinishedSetup || !map->FinishedPositioning) return;
  // The play dialog, the store and the scene's own popups stop the map's scrolling: they have
  // buttons of their own, which the focus reaches.
  if (!LevelSelectController::NeedUpdateTouchInput || (map->shop && map->shop->IsShown())) return;
  engine::UIFocus::ClaimKeysForGame();
  if (Input::GetMouseButtonDown(0) || !Input::touches().empty()) shown_ = false;
  if (engine::UIFocus::navigating()) return;

  bool next = Down(KeyCode::Right, PadButton::DpadRight) || Down(KeyCode::Up, PadButton::DpadUp);
  bool previous = Down(KeyCode::Left, PadButton::DpadLeft);
  bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
               Input::GetPadButtonDown(PadButton::A);
  if (next || previous || press) {
    if (!shown_ || chosen_ < 1) {
      // The first key shows the ring on the marker's level; it does not move or press yet.
      shown_ = true;
      Choose(*map, std::clamp(LevelSelectController::CurrentID, 1, BranchPairSetup::MAXLEVEL));
    } else if (press) {
      if (SelectLevel* b = map->branches ? map->branches->GetButton(chosen_) : nullptr) b->Select();
    } else {
      int to = chosen_ + (next ? 1 : -1);
      if (to >= 1 && to <= BranchPairSetup::MAXLEVEL && Progress::IsLevelUnlocked(to)) Choose(*map, to);
    }
  }
  if (!shown_) return;
  SelectLevel* b = map->branches ? map->branches->GetButton(chosen_) : nullptr;
  if (!b) return;
  engine::Vector3 at = b->transform().position();
  float r = b->radius * b->transform().lossyScale().x;
  engine::Vector3 lo = engine::Camera::WorldToScreenMain({at.x - r, at.y - r, at.z});
  engine::Vector3 hi = engine::Camera::WorldToScreenMain({at.x + r, at.y + r, at.z});
  engine::UIFocus::ShowRingAt({{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}});
}
