#pragma once
// Pointer, touch and key state for the current frame. Platform back ends and tests queue events;
// the frame loop applies them at the start of each frame.
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode { Escape, Back, Space, Return, F11, Left, Right, Up, Down, Tab, Alt, S, Num1, Num2, Num3, Num4, Shift,
                     PageUp, PageDown, Home, End, Count };

// A game pad's buttons by position (the layout of SDL's game-controller database).
enum class PadButton { A, B, X, Y, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
  enum class Kind {
    PointerDown, PointerUp, PointerMove, TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp,
    PadDown, PadUp, PadAxis,  // id: the button; PadAxis: position.x is the left stick's x, -1..1
    FocusLost                 // the window lost the focus or was minimised
  };
  Kind kind;
  Vector2 position;  // screen pixels, origin bottom left
  int id = 0;        // mouse button or finger id
  KeyCode key = KeyCode::Escape;
};

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetPadButtonDown(PadButton b);
  static bool GetPadButton(PadButton b);
  static bool GetPadButtonUp(PadButton b);
  // The left stick's x, -1..1, with its dead zone already removed.
  static float padStickX();

  // The window lost the focus or was minimised this frame (a game pauses itself).
  static bool focusLost();
  static void InjectFocusLost() { Queue({InputEvent::Kind::FocusLost, {}, 0}); }

  // Escape, the platform's back button or a pad's B, this frame.
  static bool backKeyDown() {
    return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back) || GetPadButtonDown(PadButton::B);
  }

  static void Queue(const InputEvent& e);
  // Shorthands for tests and tools.
  static void InjectPointerDown(Vector2 pos, int button = 0) { Queue({InputEvent::Kind::PointerDown, pos, button}); }
  static void InjectPointerMove(Vector2 pos) { Queue({InputEvent::Kind::PointerMove, pos, 0}); }
  static void InjectPointerUp(Vector2 pos, int button = 0) { Queue({InputEvent::Kind::PointerUp, pos, button}); }
  static void InjectKey(KeyCode key, bool down) {
    Queue({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0, key});
  }
  static void InjectPad(PadButton button, bool down) {
    Queue({down ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp, {}, static_cast<int>(button)});
  }
  static void InjectPadStick(float x) { Queue({InputEvent::Kind::PadAxis, {x, 0}, 0}); }

  // Set when the UI took this frame's pointer press, so game touch handling ignores it.
  static bool pointerConsumed();
  static void ConsumePointer();

  static void BeginFrame();  // applies queued events
  static void Reset();
};

}  // namespace engine
