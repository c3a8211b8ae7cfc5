/*
 * Keeps one SDL window with its renderers, turns SDL events into engine input, and runs the game
 * at a fixed step. Open has to succeed before the rest does anything useful: it creates the
 * window, the SDL renderer and then the WindowRenderer, and makes the last one active in Graphics.
 * Run alternates PumpEvents with batches of Engine::Tick and presents after each batch that
 * ticked. Mouse and finger positions go through the WindowRenderer's current view, so input lines
 * up with the letterboxed picture. Close undoes the window part in reverse order and also cleans
 * up after a failed Open.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<WindowRenderer> renderer;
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
    case SDLK_LALT:
    case SDLK_RALT: out = KeyCode::Alt; return true;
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

// SDL reports the mouse in window points, while the view is in output pixels; on a high-DPI
// display the two differ. A window 540 points wide with a 1080 pixel output turns x = 100 into
// 200. The divisors are kept at 1 or more so that an empty window size cannot divide by zero.
Vector2 MouseToView(int x, int y) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(S().window, &ww, &wh);
  SDL_GetRendererOutputSize(S().sdl, &ow, &oh);
  return ToView(x * static_cast<float>(ow) / std::max(1, ww), y * static_cast<float>(oh) / std::max(1, wh));
}

// SDL gives finger positions as fractions of the window, so multiplying by the output size is
// enough: 0.5 on a 1080 pixel width is 540.
Vector2 FingerToView(float nx, float ny) {
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(S().sdl, &ow, &oh);
  return ToView(nx * ow, ny * oh);
}

// The -1 stands for buttons the engine has no index for, such as the side buttons; PumpEvents
// drops those events.
int ButtonIndex(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

bool Platform::Open(const std::string& title, int width, int height, std::string* error) {
  State& s = S();
  if (s.window) return true;
  // The reason is passed in as a finished string, so SDL_GetError() has been read before Close
  // makes further SDL calls.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    Close();
    return false;
  };
  // Hints go in before the video system and the renderer exist, because SDL reads them while
  // creating things. The first asks for linear filtering of scaled textures; the second makes
  // Android's back button arrive as a key, which MapKey turns into KeyCode::Back.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Without a Wayland session probing for one only prints noise: go straight to X11.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display found (") + SDL_GetError() + "); start the game from a desktop session or under Xvfb");
  // SDL falls back to an invisible driver when there is no display; a player would see nothing.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // An invisible driver is accepted only when SDL_VIDEODRIVER names that same driver, which lets
  // tools run without a display on purpose.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("no display found (DISPLAY and WAYLAND_DISPLAY are not usable); start the game from a desktop session or under Xvfb");
  }
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!s.window) return fail(std::string("cannot create the window: ") + SDL_GetError());
  // A quarter of the requested size: 135 x 240 for the default 540 x 960.
  SDL_SetWindowMinimumSize(s.window, width / 4, height / 4);
  s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is the fallback for machines where no accelerated one can be created.
  if (!s.sdl) s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  if (!s.sdl) return fail(std::string("cannot create a renderer for the window: ") + SDL_GetError());
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(s.sdl, &info) == 0) Debug::Log(std::string("Window: drawing with SDL's ") + info.name + " renderer");
  // The aspect is fixed here from the requested size, 540 / 960 = 0.5625 by default. Later
  // resizing changes the bars around the view, not its shape.
  s.renderer = std::make_unique<WindowRenderer>(s.window, s.sdl, static_cast<float>(width) / static_cast<float>(height));
  Graphics::SetActiveRenderer(s.renderer.get());
  AudioSystem::EnsureOpen();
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
  SDL_Window* w = S().window;
  if (!w) return;
  bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Platform::SetWindowSize(int width, int height) {
  if (S().window) SDL_SetWindowSize(S().window, width, height);
}

void Platform::SaveScreenshot(std::string path) {
  if (S().renderer) S().renderer->RequestScreenshot(std::move(path));
}

void Platform::PumpEvents() {
  if (!S().window) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    using K = InputEvent::Kind;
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
        // Key repeat is left out here so that holding the keys does not flip full screen back and
        // forth.
        if (down && !e.key.repeat) {
          bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT);
          if (altEnter || e.key.keysym.sym == SDLK_F11) {
            ToggleFullscreen();
            // The Return press of Alt+Enter is kept from the game, while F11 goes on to Input as
            // an ordinary key as well.
            if (altEnter) break;
          }
        }
        if (e.key.repeat) break;
        KeyCode k;
        if (MapKey(e.key.keysym, k)) Input::InjectKey(k, down);
        break;
      }
      case SDL_WINDOWEVENT:
        // A lost window cancels touches in progress, as a phone does when the app is left.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          for (const Touch& t : Input::touches()) Input::Queue({K::TouchCancel, t.position, t.fingerId});
        break;
      default: break;
    }
  }
}

void Platform::Run(int maxTicks) {
  State& s = S();
  if (!s.window) return;
  const double step = Time::kFixedStep;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double pending = step;  // the first frame ticks at once
  int ticks = 0;
  // The tick limit is tested in both loops, so a batch cannot run past maxTicks.
  while (!Application::quitRequested() && (maxTicks <= 0 || ticks < maxTicks)) {
    PumpEvents();
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (window dragged, debugger) is not caught up; the game just resumes.
    pending += std::min(0.25, static_cast<double>(now - last) / freq);
    last = now;
    int ran = 0;
    while (pending >= step && ran < 5 && (maxTicks <= 0 || ticks < maxTicks)) {
      pending -= step;
      // Only the last tick of a catch-up batch draws.
      Graphics::SetDrawEnabled(pending < step || ran == 4);
      Engine::Tick();
      ++ran;
      ++ticks;
    }
    // Five ticks is the most one pass may run. A stall capped at 0.25 s is worth 15 steps at 60
    // ticks per second; five of them run and the remainder is dropped, so a slow machine slows the
    // game down instead of piling up work.
    if (ran == 5) pending = 0;
    // A batch stopped by maxTicks can end with drawing switched off, and the flag outlives this
    // loop.
    Graphics::SetDrawEnabled(true);
    // Without a tick there is no new picture to show. The short sleep keeps the loop from spinning
    // on a display faster than the tick rate.
    if (ran > 0)
      s.renderer->Present();
    else
      SDL_Delay(1);
  }
}

}  // namespace engine
