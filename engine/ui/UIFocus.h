#pragma once
// Keyboard and game-pad reach of the UI: arrows or a pad's d-pad move a focus between the buttons a
// pointer could press now (held, an arrow repeats), Tab (Shift+Tab) walks them in reading order,
// Enter, Space or a pad's A clicks the focused one; a ring is drawn around it. A scene that plays
// with those keys (aiming) claims them each frame; then Down (d-pad down) hands them to the buttons
// and Up past the top row, or the scene's next claim after a pause, gives them back.
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class UIButton;

class UIFocus {
 public:
  static void EnsureInstalled();
  // Called by a scene every frame in which it wants the navigation keys for itself.
  static void ClaimKeysForGame();
  // True while the buttons have the keys (so the claiming scene ignores them).
  static bool navigating();
  static UIButton* focused();
  static void Focus(UIButton* b);  // shows the ring on b (null clears)
  // A claiming scene draws the ring round something of its own (screen pixels) this frame.
  static void ShowRingAt(const Rect& screen);
  // The ring's rectangle in screen pixels (origin bottom left), when one is shown.
  static bool RingRect(Rect& out);
  // Buttons a pointer could press now: active, interactable and top-most at their centre.
  static std::vector<UIButton*> Reachable();
  static void Process();  // the input-phase step, after the pointer's
  static void Reset();    // forgets focus and mode (a new world)
};

}  // namespace engine
