/*
 * Turns queued input events into the state that game code polls during a frame. Events only
 * collect in the queue until BeginFrame, which first clears the one-frame flags and then applies
 * the events in order. Held flags, pointer position and stick value carry over between frames,
 * while down and up flags last for one. When a fast tap has to be split, the rest of the queue
 * waits for the next frame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kPad = static_cast<int>(PadButton::Count);

// The whole input state in one value, so Reset can replace it at once, queued events included.
struct State {
  std::vector<InputEvent> queue;
  std::array<bool, kButtons> held{}, down{}, up{};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  std::array<bool, kPad> padHeld{}, padDown{}, padUp{};
  float stickX = 0;
  bool focusLost = false;
  Vector2 mouse;
  std::vector<Touch> touches;
  bool consumed = false;
};

State& S() {
  static State s;
  return s;
}

Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

}  // namespace

// An unknown button number reads as not pressed rather than indexing outside the arrays.
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vector2 Input::mousePosition() { return S().mouse; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }

// The key is the array index, so it must be a real key and not Count.
bool Input::GetKeyDown(KeyCode k) { return S().keyDown[static_cast<int>(k)]; }
bool Input::GetKey(KeyCode k) { return S().keyHeld[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().keyUp[static_cast<int>(k)]; }

bool Input::GetPadButtonDown(PadButton b) { return S().padDown[static_cast<int>(b)]; }
bool Input::GetPadButton(PadButton b) { return S().padHeld[static_cast<int>(b)]; }
bool Input::GetPadButtonUp(PadButton b) { return S().padUp[static_cast<int>(b)]; }
float Input::padStickX() { return S().stickX; }
bool Input::focusLost() { return S().focusLost; }

void Input::Queue(const InputEvent& e) { S().queue.push_back(e); }

bool Input::pointerConsumed() { return S().consumed; }
void Input::ConsumePointer() { S().consumed = true; }

void Input::BeginFrame() {
  State& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.padDown.fill(false);
  s.padUp.fill(false);
  s.focusLost = false;
  s.consumed = false;
  // Touches that ended last frame go; the rest are stationary until an event moves them.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Taken out of the queue first, because a split tap refills the queue below while this list is
  // still being walked.
  auto events = std::move(s.queue);
  s.queue.clear();
  // A release that follows its own press in one frame (a fast tap) waits for the next frame, so
  // every press is seen held for at least one frame and its release is never lost.
  std::array<bool, kButtons> pressedNow{};
  std::vector<int> touchesBegunNow;
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    using K = InputEvent::Kind;
    bool early = (e.kind == K::PointerUp && e.id >= 0 && e.id < kButtons && pressedNow[e.id]) ||
                 ((e.kind == K::TouchUp || e.kind == K::TouchCancel) &&
                  std::find(touchesBegunNow.begin(), touchesBegunNow.end(), e.id) != touchesBegunNow.end());
    if (early) {
      // The release and everything after it wait, which keeps the order. With down, move, up, down
      // queued for one button, this frame applies the first two and the next frame the last two.
      s.queue.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
      break;
    }
    if (e.kind == K::PointerDown && e.id >= 0 && e.id < kButtons) pressedNow[e.id] = true;
    if (e.kind == K::TouchDown) touchesBegunNow.push_back(e.id);
    switch (e.kind) {
      case K::PointerDown:
        if (e.id >= 0 && e.id < kButtons) {
          s.down[e.id] = true;
          s.held[e.id] = true;
        }
        s.mouse = e.position;
        break;
      case K::PointerUp:
        if (e.id >= 0 && e.id < kButtons) {
          s.up[e.id] = true;
          s.held[e.id] = false;
        }
        s.mouse = e.position;
        break;
      case K::PointerMove: s.mouse = e.position; break;
      case K::TouchDown: {
        // A finger that is still listed restarts its entry, so no id appears twice.
        if (Touch* t = FindTouch(e.id)) {
          t->position = e.position;
          t->phase = TouchPhase::Began;
        } else {
          s.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
        }
        break;
      }
      case K::TouchMove:
        if (Touch* t = FindTouch(e.id)) {
          // Adds up all moves of the frame: x going from 10 to 14 to 20 gives 4 + 6 = 10.
          t->deltaPosition = t->deltaPosition + (e.position - t->position);
          t->position = e.position;
          // A touch that began this frame stays Began, or game code would miss its start.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case K::TouchUp:
      case K::TouchCancel:
        if (Touch* t = FindTouch(e.id)) {
          t->position = e.position;
          // The touch stays in the list for this frame so that its end can be seen; the next
          // BeginFrame drops it.
          t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
      case K::KeyDown:
        // Only a change from released to held counts as a press, so repeated KeyDown events for a
        // held key do not fire again.
        if (!s.keyHeld[static_cast<int>(e.key)]) s.keyDown[static_cast<int>(e.key)] = true;
        s.keyHeld[static_cast<int>(e.key)] = true;
        break;
      case K::KeyUp:
        s.keyUp[static_cast<int>(e.key)] = true;
        s.keyHeld[static_cast<int>(e.key)] = false;
        break;
      case K::PadDown:
        if (e.id < 0 || e.id >= kPad) break;
        if (!s.padHeld[e.id]) s.padDown[e.id] = true;
        s.padHeld[e.id] = true;
        break;
      case K::PadUp:
        if (e.id < 0 || e.id >= kPad) break;
        s.padUp[e.id] = true;
        s.padHeld[e.id] = false;
        break;
      case K::FocusLost: s.focusLost = true; break;
      case K::PadAxis: {
        // A resting stick drifts a little: below a fifth of its travel it counts as centred.
        float x = std::clamp(e.position.x, -1.0f, 1.0f);
        // Subtracting the dead zone and dividing by what remains avoids a jump at its edge: 0.2
        // gives 0, 0.6 gives 0.4 / 0.8 = 0.5, and 1 gives 1.
        s.stickX = std::abs(x) < 0.2f ? 0 : (x - (x > 0 ? 0.2f : -0.2f)) / 0.8f;
        break;
      }
    }
  }
}

void Input::Reset() { S() = State{}; }

}  // namespace engine
