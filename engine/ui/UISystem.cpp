/*
 * Finds the UI element under the pointer and follows one press at a time from start to release.
 * ProcessPointer runs in the input phase: a new press is matched by Raycast and ButtonFor and kept
 * in the shared PressState, and later frames consume the pointer until that press ends. Raycast
 * walks the draw order backwards, so what is seen on top is hit first.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"

namespace engine {
namespace {

// While active is true an empty button means the press landed on a blocking graphic, or that the
// button has since gone; either way nothing is clicked.
struct PressState {
  Ref<UIButton> button;
  bool active = false;  // a press taken by the UI is under way
  bool touch = false;
  int fingerId = 0;
};

PressState& Press() {
  static PressState p;
  return p;
}

// Parents come before their children, so children lie on top. An inactive object drops its whole
// subtree, a disabled graphic only itself.
void Collect(Transform& t, std::vector<UIGraphic*>& out) {
  GameObject* go = t.gameObject();
  if (!go->activeSelf()) return;
  for (auto* g : go->GetComponents<UIGraphic>())
    if (g->enabled()) out.push_back(g);
  for (Transform* c : t.children()) Collect(*c, out);
}

}  // namespace

UIButton* UISystem::ButtonFor(UIGraphic* g) {
  for (Transform* t = &g->transform(); t; t = t->parent()) {
    if (auto* b = t->gameObject()->GetComponent<UIButton>()) return b;
    // Checked after the button, so one on the canvas object itself still counts.
    if (t->gameObject()->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void UISystem::EnsureInstalled() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::AddHook(Phase::Input, [] { ProcessPointer(); });
}

std::vector<Canvas*> UISystem::CanvasesInOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry<Canvas>::all())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // Stable, so canvases of equal sortingOrder keep their registry order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

std::vector<UIGraphic*> UISystem::GraphicsInDrawOrder() {
  std::vector<UIGraphic*> out;
  for (Canvas* c : CanvasesInOrder()) Collect(c->transform(), out);
  return out;
}

UIGraphic* UISystem::Raycast(Vector2 screen) {
  auto graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    UIGraphic* g = *it;
    if (!g->raycastTarget || !g->rectTransform()) continue;
    if (g->rectTransform()->screenRect().Contains(screen)) return g;
  }
  return nullptr;
}

void UISystem::ProcessPointer() {
  PressState& p = Press();
  UIButton* clicked = nullptr;
  // A fresh world (the frame count starts again) forgets a press of the old one.
  static int lastFrame = 0;
  if (Time::frameCount() <= lastFrame) p = PressState{};
  lastFrame = Time::frameCount();

  // A press under way: keep it consumed until (and including) its release.
  if (p.active) {
    Input::ConsumePointer();
    bool released = false, cancelled = false;
    Vector2 at = Input::mousePosition();
    if (p.touch) {
      bool found = false;
      for (const Touch& t : Input::touches()) {
        if (t.fingerId != p.fingerId) continue;
        found = true;
        at = t.position;
        released = t.phase == TouchPhase::Ended;
        cancelled = t.phase == TouchPhase::Canceled;
      }
      // A finger that vanished without an Ended phase cancels the press rather than clicking.
      if (!found) cancelled = true;
    } else {
      released = Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0);
    }
    UIButton* b = p.button.get();
    if (b && (!b->interactable() || !b->isActiveAndEnabled())) cancelled = true;
    if (released || cancelled) {
      p.active = false;
      if (b) {
        b->SetPressed(false);
        if (released && !cancelled) {
          UIGraphic* hit = Raycast(at);
          // The release must land on the same button; sliding off and back before letting go still
          // clicks.
          if (hit && ButtonFor(hit) == b) clicked = b;
        }
      }
      p.button.reset();
    }
    // Runs last, once the press state is cleared and the look restored, because a handler may
    // destroy the button.
    if (clicked) clicked->Click();
    return;
  }

  bool down = false;
  Vector2 at;
  if (Input::GetMouseButtonDown(0)) {
    down = true;
    at = Input::mousePosition();
    p.touch = false;
  } else {
    for (const Touch& t : Input::touches())
      if (t.phase == TouchPhase::Began) {
        down = true;
        at = t.position;
        p.touch = true;
        p.fingerId = t.fingerId;
        break;
      }
  }
  if (!down) return;
  UIGraphic* hit = Raycast(at);
  // Only the top-most hit is considered. If it has no usable button and does not block, the press
  // is left unconsumed for the game.
  if (!hit) return;
  UIButton* b = ButtonFor(hit);
  if (b && b->interactable() && b->isActiveAndEnabled()) {
    p.active = true;
    p.button = b;
    b->SetPressed(true);
    Input::ConsumePointer();  // the release comes at the earliest a frame later (Input defers it)
  } else if (hit->blocksPointer) {
    p.active = true;
    // No button to click, but the press stays consumed until its release.
    p.button.reset();
    Input::ConsumePointer();
  }
}

}  // namespace engine
