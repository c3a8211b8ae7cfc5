/*
 * Turns key and pad presses into a chosen level on the map, scrolls the map to it and draws the
 * focus ring there. Update first leaves if the map is not ready or something covers it, then
 * claims the keys, asks Step for a signed number of levels, and either shows the ring, presses the
 * chosen button or moves the choice. A click or touch hides the ring but leaves chosen_ as it was;
 * the next key then starts again from the marker's level.
 */
#include "scenes/MapKeys.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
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
bool Held(KeyCode k, PadButton p) { return Input::GetKey(k) || Input::GetPadButton(p); }

// The highest open level: the game opens them in order.
int LastOpen() {
  // Level 1 counts as open without a check, and the count stops at the first locked level, so an
  // unlocked one beyond a gap is not reached.
  int last = 1;
  while (last < BranchPairSetup::MAXLEVEL && Progress::IsLevelUnlocked(last + 1)) ++last;
  return last;
}

}  // namespace

void MapKeys::Choose(LevelSelectMap& map, int level) {
  chosen_ = level;
  if (SelectLevel* b = map.branches ? map.branches->GetButton(level) : nullptr) map.ScrollTo(b->transform().position().y);
}

int MapKeys::Step() {
  if (Input::GetKeyDown(KeyCode::PageUp)) return BranchPairSetup::LEVELS_PER_MAP;
  if (Input::GetKeyDown(KeyCode::PageDown)) return -BranchPairSetup::LEVELS_PER_MAP;
  // Deliberately larger than the distance to either end: the clamp in Update cuts it to level 1,
  // or for End to the last open level.
  if (Input::GetKeyDown(KeyCode::Home)) return -BranchPairSetup::MAXLEVEL;
  if (Input::GetKeyDown(KeyCode::End)) return BranchPairSetup::MAXLEVEL;
  bool next = Down(KeyCode::Right, PadButton::DpadRight) || Down(KeyCode::Up, PadButton::DpadUp);
  bool previous = Down(KeyCode::Left, PadButton::DpadLeft);
  bool holdNext = Held(KeyCode::Right, PadButton::DpadRight) || Held(KeyCode::Up, PadButton::DpadUp);
  bool holdPrevious = Held(KeyCode::Left, PadButton::DpadLeft);
  // A fresh press beats a held key and next beats previous; holding both directions cancels out to
  // 0.
  int dir = next ? 1 : previous ? -1 : holdNext != holdPrevious ? (holdNext ? 1 : -1) : 0;
  if (dir == 0) return 0;
  return repeat_.Fires(next || previous, true, engine::Time::unscaledDeltaTime()) ? dir : 0;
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

  int step = Step();
  bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
               Input::GetPadButtonDown(PadButton::A);
  if (step != 0 || press) {
    if (!shown_ || chosen_ < 1) {
      // The first key shows the ring on the marker's level; it does not move or press yet.
      shown_ = true;
      Choose(*map, std::clamp(LevelSelectController::CurrentID, 1, BranchPairSetup::MAXLEVEL));
    } else if (press) {
      if (SelectLevel* b = map->branches ? map->branches->GetButton(chosen_) : nullptr) b->Select();
    } else {
      // With 12 levels open and level 10 chosen, a step of 5 asks for 15 and is clamped to 12. If
      // the clamp leaves the choice where it was, the map does not scroll.
      int to = std::clamp(chosen_ + step, 1, LastOpen());
      if (to != chosen_) Choose(*map, to);
    }
  }
  if (!shown_) return;
  SelectLevel* b = map->branches ? map->branches->GetButton(chosen_) : nullptr;
  if (!b) return;
  engine::Vector3 at = b->transform().position();
  float r = b->radius * b->transform().lossyScale().x;
  // Two opposite corners of the button's square. The min and max below keep the rectangle ordered
  // whichever way the screen's axes run.
  engine::Vector3 lo = engine::Camera::WorldToScreenMain({at.x - r, at.y - r, at.z});
  engine::Vector3 hi = engine::Camera::WorldToScreenMain({at.x + r, at.y + r, at.z});
  engine::UIFocus::ShowRingAt({{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)}});
}
