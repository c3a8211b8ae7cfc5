#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AcceleratedWindowRenderer.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SurfaceWindowRenderer.h"
#include "engine/platform/WindowFit.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<WindowRenderer> renderer;
  Uint64 lastInput = 0;  // SDL ticks (ms) of the last key, button, touch or pointer motion
  // Full screen by covering the display, where no window manager honours SDL's request.
  bool covering = false;
  SDL_Rect windowed{0, 0, 0, 0};
};

// Created on first use, so nothing here depends on the order in which other files' statics are set
// up.
State& S() {
  static State s;
  return s;
}

bool MapKey(const SDL_Keysym& k, KeyCode& out) {
  if (k.scancode == SDL_SCANCODE_AC_BACK) {
    out = KeyCode::Back;
    return true;
  }
  switch (k.sym) {
    case SDLK_ESCAPE: out = KeyCode::Escape; return true;
    case SDLK_AC_BACK: out = KeyCode::Back; return true;
    case SDLK_SPACE: out = KeyCode::Space; return true;
    case SDLK_RETURN: out = KeyCode::Return; return true;
    case SDLK_F11: out = KeyCode::F11; return true;
    case SDLK_LEFT: out = KeyCode::Left; return true;
    case SDLK_RIGHT: out = KeyCode::Right; return true;
    case SDLK_UP: out = KeyCode::Up; return true;
    case SDLK_DOWN: out = KeyCode::Down; return true;
    case SDLK_TAB: out = KeyCode::Tab; return true;
    case SDLK_s: out = KeyCode::S; return true;
    case SDLK_1: case SDLK_KP_1: out = KeyCode::Num1; return true;
    case SDLK_2: case SDLK_KP_2: out = KeyCode::Num2; return true;
    case SDLK_3: case SDLK_KP_3: out = KeyCode::Num3; return true;
    case SDLK_4: case SDLK_KP_4: out = KeyCode::Num4; return true;
    case SDLK_KP_ENTER: out = KeyCode::Return; return true;
    case SDLK_PAGEUP: out = KeyCode::PageUp; return true;
    case SDLK_PAGEDOWN: out = KeyCode::PageDown; return true;
    case SDLK_HOME: out = KeyCode::Home; return true;
    case SDLK_END: out = KeyCode::End; return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: out = KeyCode::Shift; return true;
    case SDLK_LALT:
    case SDLK_RALT: out = KeyCode::Alt; return true;
    default: return false;
  }
}

bool MapPadButton(Uint8 b, PadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
    default: return false;
  }
}

// Window points (mouse) or pixels to game-view pixels with the origin at the bottom left.
Vector2 ToView(float px, float py) {
  // With a 1000 x 960 output and a 540 x 960 view, v.x is 230 and v.y is 0, so pixel (500, 100)
  // becomes (270, 860). Points on the bars are not clamped and come out negative or beyond the
  // view size.
  const ViewRect& v = S().renderer->view();
  return {px - v.x, static_cast<float>(v.h) - (py - v.y)};
}

Vector2 MouseToView(int x, int y) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(S().window, &ww, &wh);
  S().renderer->OutputSize(ow, oh);
  return ToView(x * static_cast<float>(ow) / std::max(1, ww), y * static_cast<float>(oh) / std::max(1, wh));
}

Vector2 FingerToView(float nx, float ny) {
  int ow = 1, oh = 1;
  S().renderer->OutputSize(ow, oh);
  return ToView(nx * ow, ny * oh);
}

// Whether to draw with the GPU. "PUFFY_POP_DRAW" = "software" or "accelerated" decides; otherwise a
// machine without a GPU device (or told to render OpenGL in software) draws with the engine's own
// rasteriser: software OpenGL redraws the whole window every frame on every core.
bool WantAccelerated() {
  const char* asked = SDL_getenv("PUFFY_POP_DRAW");
  if (asked && std::strcmp(asked, "software") == 0) return false;
  if (asked && std::strcmp(asked, "accelerated") == 0) return true;
  if (SDL_getenv("SDL_RENDER_DRIVER")) return true;  // the player chose SDL's renderer
  const char* soft = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  if (soft && std::strcmp(soft, "0") != 0) return false;
#if defined(__linux__)
  for (const std::string& name : platform::ListFolder("/dev/dri"))
    if (name.rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

// Software OpenGL (Mesa's llvmpipe and kin) behind the accelerated renderer counts as no GPU.
bool IsSoftwareGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return false;
  std::string n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos || n.find("Software") != std::string::npos ||
         n.find("swrast") != std::string::npos;
}

// The -1 stands for buttons the engine has no index for, such as the side buttons; PumpEvents
// drops those events.
int ButtonIndex(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

bool Platform::Open(const std::string& title, int width, int height, std::string* error, WindowSize first) {
  State& s = S();
  if (s.window) return true;
#if defined(__GLIBC__)
  // One heap for every thread: the short-lived raster threads would otherwise each keep an arena
  // of freed pixels resident for the rest of the run.
  mallopt(M_ARENA_MAX, 1);
#endif
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    Close();
    return false;
  };
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if !defined(__EMSCRIPTEN__)
  // Without a Wayland session probing for one only prints noise: go straight to X11.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display found (") + SDL_GetError() + "); start the game from a desktop session or under Xvfb");
  // SDL falls back to an invisible driver when there is no display; a player would see nothing.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no display found (DISPLAY and WAYLAND_DISPLAY are not usable); start the game from a desktop session or under Xvfb");
  }
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  bool accelerated = WantAccelerated();
  // A window made for OpenGL from the start: SDL would otherwise destroy the first window and map
  // a second one when the renderer comes.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (accelerated ? SDL_WINDOW_OPENGL : 0);
  // A remembered size smaller than the window's minimum (or none) gives way to the game's own.
  if (first.w < width / 4 || first.h < height / 4 || first.w > 16384 || first.h > 16384) first = {width, height};
#if !defined(__EMSCRIPTEN__)
  // The frame's height is not known before the window exists; 40 px covers the usual title bars.
  constexpr int kTitleBar = 40;
  // A display without a screen (the dummy driver of the tests) has no desktop to fit.
  SDL_Rect usable{};
  if (driver != "offscreen" && driver != "dummy" && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    WindowSize wanted = first;
    first = FitWindow(wanted, {usable.w, usable.h}, kTitleBar);
    if (first != wanted)
      Debug::Log("Window: the desktop has " + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
                 " free; opening at " + std::to_string(first.w) + "x" + std::to_string(first.h));
  }
#endif
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.w, first.h, flags);
  if (!s.window) return fail(std::string("cannot create the window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(s.window, width / 4, height / 4);
  if (accelerated) {
    s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A choice the player made (PUFFY_POP_DRAW, SDL_RENDER_DRIVER) stands.
    if (s.sdl && !SDL_getenv("PUFFY_POP_DRAW") && !SDL_getenv("SDL_RENDER_DRIVER") && IsSoftwareGl(s.sdl)) {
      // Mesa stays loaded (and its idle threads with it), but nothing is drawn through it.
      Debug::Log("Window: OpenGL runs in software here; drawing with the engine's own rasteriser");
      SDL_DestroyRenderer(s.sdl);
      s.sdl = nullptr;
    }
    if (s.sdl) {
      SDL_RendererInfo info{};
      if (SDL_GetRendererInfo(s.sdl, &info) == 0) Debug::Log(std::string("Window: drawing with SDL's ") + info.name + " renderer");
      s.renderer = std::make_unique<AcceleratedWindowRenderer>(s.window, s.sdl, aspect);
    }
  }
  if (!s.renderer) {
    // The window surface itself, not a texture of an OpenGL renderer standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    auto soft = std::make_unique<SurfaceWindowRenderer>(s.window, aspect);
    if (!soft->ok() || !SDL_GetWindowSurface(s.window)) return fail(std::string("cannot draw into the window: ") + SDL_GetError());
    Debug::Log("Window: drawing with the engine's rasteriser, changed rectangles only");
    s.renderer = std::move(soft);
  }
  Graphics::SetActiveRenderer(s.renderer.get());
  AudioSystem::EnsureOpen();
  // Pads are welcome but not needed: they arrive (and leave) as device events.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Debug::Log(std::string("Input: no game pad support here (") + SDL_GetError() + ")");
  return true;
}

bool Platform::isOpen() { return S().window != nullptr; }
WindowRenderer* Platform::renderer() { return S().renderer.get(); }

void Platform::Close() {
  State& s = S();
  // Graphics holds a plain pointer, so it must let go before the object is deleted. A different
  // renderer set by someone else stays active.
  if (Graphics::activeRenderer() == s.renderer.get()) Graphics::SetActiveRenderer(nullptr);
  // The WindowRenderer and its drawer use the SDL renderer, so they go first, and the SDL renderer
  // goes before its window.
  s.renderer.reset();
  if (s.sdl) SDL_DestroyRenderer(s.sdl);
  if (s.window) SDL_DestroyWindow(s.window);
  s.sdl = nullptr;
  s.window = nullptr;
}

void Platform::ToggleFullscreen() {
  State& s = S();
  SDL_Window* w = s.window;
  if (!w) return;
  // Without a window manager (a framed window with no frame) SDL records the desktop size for a
  // full-screen request nobody carries out, and the game drew at that size into the unchanged
  // window. Where frames are not known (Wayland), the compositor honours the request.
  int top = 0, left = 0, bottom = 0, right = 0;
  bool framesKnown = SDL_GetWindowBordersSize(w, &top, &left, &bottom, &right) == 0;
  bool managed = !framesKnown || top + left + bottom + right > 0;
  if (managed && !s.covering) {
    bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) SDL_GetWindowSize(w, &s.windowed.w, &s.windowed.h);
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (!s.covering) {
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &display) != 0) return;
    SDL_GetWindowPosition(w, &s.windowed.x, &s.windowed.y);
    SDL_GetWindowSize(w, &s.windowed.w, &s.windowed.h);
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowPosition(w, display.x, display.y);
    SDL_SetWindowSize(w, display.w, display.h);
    s.covering = true;
  } else {
    SDL_SetWindowBordered(w, SDL_TRUE);
    SDL_SetWindowSize(w, s.windowed.w, s.windowed.h);
    SDL_SetWindowPosition(w, s.windowed.x, s.windowed.y);
    s.covering = false;
  }
}

void Platform::SetWindowSize(int width, int height) {
  if (S().window) SDL_SetWindowSize(S().window, width, height);
}

bool Platform::isFullscreen() {
  const State& s = S();
  return s.window && (s.covering || (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

WindowSize Platform::windowedSize() {
  const State& s = S();
  if (!s.window) return {};
  if (isFullscreen()) return {s.windowed.w, s.windowed.h};
  WindowSize size;
  SDL_GetWindowSize(s.window, &size.w, &size.h);
  return size;
}

void Platform::SaveScreenshot(std::string path) {
  if (S().renderer) S().renderer->RequestScreenshot(std::move(path));
}

void Platform::PumpEvents() {
  if (!S().window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    using K = InputEvent::Kind;
    if (e.type >= SDL_KEYDOWN && e.type < SDL_CLIPBOARDUPDATE) S().lastInput = SDL_GetTicks64();  // keys, pointers, touches, pads
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int b = ButtonIndex(e.button.button);
        if (b < 0) break;
        Input::Queue({e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp, MouseToView(e.button.x, e.button.y), b});
        break;
      }
      case SDL_MOUSEMOTION: Input::Queue({K::PointerMove, MouseToView(e.motion.x, e.motion.y), 0}); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        K kind = e.type == SDL_FINGERDOWN ? K::TouchDown : e.type == SDL_FINGERMOTION ? K::TouchMove : K::TouchUp;
        Input::Queue({kind, FingerToView(e.tfinger.x, e.tfinger.y), static_cast<int>(e.tfinger.fingerId)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        if (down && !e.key.repeat) {
          bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
          if (altEnter || e.key.keysym.sym == SDLK_F11) {
            ToggleFullscreen();
            if (altEnter) break;
          }
        }
        if (e.key.repeat) break;
        KeyCode k;
        if (MapKey(e.key.keysym, k)) Input::InjectKey(k, down);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
          Debug::Log(std::string("Input: game pad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) SDL_GameControllerClose(pad);
        Input::InjectPadStick(0);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        PadButton b;
        if (MapPadButton(e.cbutton.button, b)) Input::InjectPad(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::InjectPadStick(static_cast<float>(e.caxis.value) / 32767.0f);
        break;
      case SDL_WINDOWEVENT:
        // A lost window cancels touches in progress, as a phone does when the app is left.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          for (const Touch& t : Input::touches()) Input::Queue({K::TouchCancel, t.position, t.fingerId});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          Input::InjectFocusLost();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) S().renderer->Expose();
        break;
      default: break;
    }
  }
}

namespace {

// The fixed-step clock between frames.
struct Loop {
  double pending = Time::kFixedStep;  // the first frame ticks at once
  // How early a frame may run the next tick. The browser calls at the display's rate, which jitters
  // around the tick: a call a hair early would skip a frame and the next one run two (a stutter).
  double early = 0;
  Uint64 last = 0;
  int ticks = 0;
  int maxTicks = 0;
  bool waiting = false;      // the last frame found the screen waiting (drawn every fifth tick)
  bool wakeOnInput = false;  // the wait Frame returned lasts until the next drawn tick
};

// Seconds until the next tick is due (0: ticked this frame).
double Frame(Loop& loop) {
  State& s = S();
  const double step = Time::kFixedStep;
  Uint64 now = SDL_GetPerformanceCounter();
  // A long stall (window dragged, debugger, a hidden browser tab) is not caught up; the game just resumes.
  if (loop.last != 0) loop.pending += std::min(0.25, static_cast<double>(now - loop.last) / SDL_GetPerformanceFrequency());
  loop.last = now;
  loop.wakeOnInput = false;
  if (loop.pending + loop.early < step) {
    if (!loop.waiting) return step - loop.pending;
    // Waiting: asleep until the next drawn tick, the ticks up to it run together (an input wakes
    // the loop at once). 60 wake-ups a second cost more than the ticks themselves.
    loop.wakeOnInput = true;
    return ((5 - loop.ticks % 5) % 5 + 1) * step - loop.pending;
  }
  Platform::PumpEvents();
  // Three seconds without input and only small motion on screen (the thrower's idle loop): the
  // screen waits, and is drawn every fifth tick (12 frames per second). A larger change brings back
  // every tick.
  bool waiting = SDL_GetTicks64() - s.lastInput > 3000 && s.renderer->Calm();
  loop.waiting = waiting;
  int ran = 0;
  while (loop.pending + loop.early >= step && ran < 5 && (loop.maxTicks <= 0 || loop.ticks < loop.maxTicks)) {
    loop.pending -= step;
    // Only the last tick of a catch-up batch draws.
    Graphics::SetDrawEnabled((loop.pending + loop.early < step || ran == 4) && (!waiting || loop.ticks % 5 == 0));
    Engine::Tick();
    ++ran;
    ++loop.ticks;
  }
  if (ran == 5 && loop.pending >= step) loop.pending = 0;
  Graphics::SetDrawEnabled(true);
  if (ran > 0) s.renderer->Present();
  return 0;
}

#if defined(__EMSCRIPTEN__)
// The browser calls this once per display frame; the page must return to it between frames.
void BrowserFrame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (Application::quitRequested() || (loop.maxTicks > 0 && loop.ticks >= loop.maxTicks)) {
    emscripten_cancel_main_loop();
    return;
  }
  Frame(loop);
}
#endif

}  // namespace

void Platform::Run(int maxTicks) {
  if (!S().window) return;
#if defined(__EMSCRIPTEN__)
  // Never returns: the browser's frame callback drives the game from here on, and the page keeps
  // running after main has been left.
  static Loop loop;
  loop.maxTicks = maxTicks;
  loop.early = Time::kFixedStep / 4;
  emscripten_set_main_loop_arg(BrowserFrame, &loop, 0, 1);
#else
  Loop loop;
  loop.maxTicks = maxTicks;
  while (!Application::quitRequested() && (maxTicks <= 0 || loop.ticks < maxTicks)) {
    double wait = Frame(loop);
    // Asleep until the next tick is due rather than waking every millisecond.
    if (wait <= 0) continue;
    int ms = static_cast<int>(std::max(1.0, wait * 1000.0 - 0.5));
    // Woken early by an event, it is handled at the next tick as usual.
    if (loop.wakeOnInput && SDL_WaitEventTimeout(nullptr, ms) == 1) loop.waiting = false;
    if (!loop.wakeOnInput) SDL_Delay(static_cast<Uint32>(ms));
  }
#endif
}

}  // namespace engine

#if defined(__EMSCRIPTEN__)
// The name of the scene on screen, for the page and the browser check (a JavaScript string via
// UTF8ToString(_bubble_active_scene())).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bubble_active_scene() {
  static std::string name;
  name = engine::SceneManager::activeSceneName();
  return name.c_str();
}
#endif
