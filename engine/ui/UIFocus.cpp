#include "engine/ui/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyRepeat.h"
#include "engine/Ref.h"
#include "engine/Registry.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

struct FocusState {
  Ref<UIButton> button;
  Vector2 last;            // where the focus was, to pick a neighbour when its button goes
  bool keyboard = false;   // the player is using keys: the ring shows and follows
  bool navigating = false; // a claiming scene handed the keys to the buttons
  int claimFrame = -10;
  Rect sceneRing;          // the claiming scene's own ring, valid in sceneRingFrame only
  int sceneRingFrame = -10;
  int lastFrame = 0;
  KeyRepeat arrows;        // a held arrow walks on through a long row of buttons
};

FocusState& State() {
  static FocusState s;
  return s;
}

bool ButtonRect(UIButton* b, Rect& out) {
  UIGraphic* g = b->graphic();
  if (!g || !g->rectTransform()) return false;
  out = g->rectTransform()->screenRect();
  return true;
}

Vector2 Centre(const Rect& r) { return (r.min + r.max) * 0.5f; }

bool IsReachable(UIButton* b) {
  if (!b->isActiveAndEnabled() || !b->interactable()) return false;
  Rect r;
  if (!ButtonRect(b, r) || !b->graphic()->enabled()) return false;
  UIGraphic* hit = UISystem::Raycast(Centre(r));
  return hit && UISystem::ButtonFor(hit) == b;
}

bool GameClaims() { return State().claimFrame >= Time::frameCount() - 1; }

// The reachable button nearest to p (screen pixels).
UIButton* Nearest(const std::vector<UIButton*>& buttons, Vector2 p) {
  UIButton* best = nullptr;
  float bestD = std::numeric_limits<float>::max();
  for (UIButton* b : buttons) {
    Rect r;
    if (!ButtonRect(b, r)) continue;
    Vector2 d = Centre(r) - p;
    float dd = d.x * d.x + d.y * d.y;
    if (dd < bestD) bestD = dd, best = b;
  }
  return best;
}

// The neighbour in a direction: nearest along it, with sideways distance weighing double so a
// button straight ahead wins over a closer one off to the side.
UIButton* Neighbour(const std::vector<UIButton*>& buttons, UIButton* from, Vector2 dir) {
  Rect fr;
  if (!ButtonRect(from, fr)) return nullptr;
  Vector2 c = Centre(fr);
  UIButton* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (UIButton* b : buttons) {
    if (b == from) continue;
    Rect r;
    if (!ButtonRect(b, r)) continue;
    Vector2 d = Centre(r) - c;
    float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;
    float side = std::fabs(d.x * dir.y - d.y * dir.x);
    float score = along + 2 * side;
    if (score < bestScore) bestScore = score, best = b;
  }
  return best;
}

// Reading order: rows from the top, left to right within a row.
std::vector<UIButton*> InReadingOrder(std::vector<UIButton*> buttons) {
  auto key = [](UIButton* b) {
    Rect r;
    ButtonRect(b, r);
    Vector2 c = Centre(r);
    return std::pair<int, float>{-static_cast<int>(std::lround(c.y / 24)), c.x};
  };
  std::stable_sort(buttons.begin(), buttons.end(), [&](UIButton* a, UIButton* b) { return key(a) < key(b); });
  return buttons;
}

}  // namespace

void UIFocus::EnsureInstalled() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  UISystem::EnsureInstalled();  // the pointer's step runs first: a press ends keyboard use
  Engine::AddHook(Phase::Input, [] { Process(); });
}

void UIFocus::ClaimKeysForGame() {
  FocusState& s = State();
  // A scene taking the keys again after it let them go (a popup closed, a pause ended) aims again.
  if (!GameClaims()) s.navigating = false;
  s.claimFrame = Time::frameCount();
}

bool UIFocus::navigating() { return State().navigating; }
UIButton* UIFocus::focused() { return State().button.get(); }

void UIFocus::Focus(UIButton* b) {
  FocusState& s = State();
  s.button = b;
  Rect r;
  if (b && ButtonRect(b, r)) s.last = Centre(r);
}

void UIFocus::ShowRingAt(const Rect& screen) {
  State().sceneRing = screen;
  State().sceneRingFrame = Time::frameCount();
}

bool UIFocus::RingRect(Rect& out) {
  FocusState& s = State();
  if (GameClaims() && !s.navigating) {
    if (s.sceneRingFrame < Time::frameCount()) return false;
    out = s.sceneRing;
    return true;
  }
  UIButton* b = s.button.get();
  if (!s.keyboard || !b || !b->isActiveAndEnabled()) return false;
  return ButtonRect(b, out);
}

std::vector<UIButton*> UIFocus::Reachable() {
  std::vector<UIButton*> out;
  for (UIButton* b : Registry<UIButton>::all())
    if (IsReachable(b)) out.push_back(b);
  return out;
}

void UIFocus::Reset() { State() = FocusState{}; }

void UIFocus::Process() {
  FocusState& s = State();
  if (Time::frameCount() <= s.lastFrame) Reset();  // a fresh world
  s.lastFrame = Time::frameCount();

  if (Input::GetMouseButtonDown(0) || !Input::touches().empty()) {
    s.keyboard = false;
    s.navigating = false;
    return;
  }
  bool up = Input::GetKeyDown(KeyCode::Up) || Input::GetPadButtonDown(PadButton::DpadUp);
  bool down = Input::GetKeyDown(KeyCode::Down) || Input::GetPadButtonDown(PadButton::DpadDown);
  bool left = Input::GetKeyDown(KeyCode::Left) || Input::GetPadButtonDown(PadButton::DpadLeft);
  bool right = Input::GetKeyDown(KeyCode::Right) || Input::GetPadButtonDown(PadButton::DpadRight);
  // One arrow held on its own repeats; the repeat acts only once the buttons have the keys.
  bool heldUp = Input::GetKey(KeyCode::Up) || Input::GetPadButton(PadButton::DpadUp);
  bool heldDown = Input::GetKey(KeyCode::Down) || Input::GetPadButton(PadButton::DpadDown);
  bool heldLeft = Input::GetKey(KeyCode::Left) || Input::GetPadButton(PadButton::DpadLeft);
  bool heldRight = Input::GetKey(KeyCode::Right) || Input::GetPadButton(PadButton::DpadRight);
  bool repeated = s.arrows.Fires(up || down || left || right, heldUp + heldDown + heldLeft + heldRight == 1,
                                 Time::unscaledDeltaTime()) &&
                  !(up || down || left || right);
  bool tab = Input::GetKeyDown(KeyCode::Tab);
  bool press = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
               Input::GetPadButtonDown(PadButton::A);

  bool claimed = GameClaims();
  if (claimed && !s.navigating) {
    if (!down) return;
    s.navigating = true;
    s.keyboard = true;
    s.button.reset();  // enter from below the aim: the bottom row
    down = false;
    std::vector<UIButton*> buttons = Reachable();
    UIButton* first = Nearest(buttons, {Screen::width() * 0.5f, 0});
    if (!first) {
      s.navigating = false;
      return;
    }
    Focus(first);
    return;
  }

  if (repeated) up = heldUp, down = heldDown, left = heldLeft, right = heldRight;
  bool anyKey = up || down || left || right || tab || press;
  if (!anyKey) {
    // The focused button went or was covered (a popup opened or closed): a keyboard player keeps a
    // focus, on the reachable button nearest to where it stood.
    if (!s.keyboard || (claimed && !s.navigating)) return;
    if (UIButton* b = s.button.get(); b && IsReachable(b)) return;
    std::vector<UIButton*> buttons = Reachable();
    Focus(buttons.empty() ? nullptr : Nearest(buttons, s.last));
    return;
  }

  std::vector<UIButton*> buttons = Reachable();
  UIButton* b = s.button.get();
  bool reachable = b && std::find(buttons.begin(), buttons.end(), b) != buttons.end();
  if (!s.keyboard || !reachable) {
    // The first key shows the ring where the focus stands; it does not act yet.
    s.keyboard = true;
    if (!reachable) Focus(buttons.empty() ? nullptr : InReadingOrder(buttons).front());
    return;
  }
  if (press) {
    b->Click();
    return;
  }
  if (tab) {
    auto order = InReadingOrder(buttons);
    auto it = std::find(order.begin(), order.end(), b);
    long i = it - order.begin();
    long n = static_cast<long>(order.size());
    i = Input::GetKey(KeyCode::Shift) ? (i + n - 1) % n : (i + 1) % n;
    Focus(order[static_cast<size_t>(i)]);
    return;
  }
  Vector2 dir = up ? Vector2{0, 1} : down ? Vector2{0, -1} : left ? Vector2{-1, 0} : Vector2{1, 0};
  if (UIButton* next = Neighbour(buttons, b, dir)) {
    Focus(next);
  } else if (up && claimed) {
    s.navigating = false;  // past the top row: back to aiming
  }
}

}  // namespace engine
