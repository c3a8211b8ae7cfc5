// engine-demo: a window with sprites, text, a button, a falling body and a sound on click.
//   engine-demo                     opens the window until it is closed
//   engine-demo --frames N          stops after N ticks
//   engine-demo --click-at N        presses the button by itself at tick N (for screenshots)
//   engine-demo --screenshot FILE   saves the last drawn frame of the window as PNG
//   engine-demo --size WxH          resizes the window (shows the letterbox)
//   engine-demo --headless FILE     no window: draws the same frames offscreen and saves the last
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// The button sits 70 canvas units above the bottom centre; canvas units scale with the width.
Vector2 ButtonPoint() { return {Screen::width() * 0.5f, 70.0f * Screen::width() / 480.0f}; }

void ScheduleClick(int atTick) {
  if (atTick <= 0) return;
  Engine::AddHook(Phase::Input, [atTick] {
    if (Time::frameCount() == atTick) Input::InjectPointerDown(ButtonPoint());
    if (Time::frameCount() == atTick + 2) Input::InjectPointerUp(ButtonPoint());
  });
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 0, clickAt = 0, width = 540, height = 960;
  std::string screenshot, headless;
  for (int i = 1; i < argc; ++i) {
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
    if (!std::strcmp(argv[i], "--frames")) frames = std::atoi(next());
    else if (!std::strcmp(argv[i], "--click-at")) clickAt = std::atoi(next());
    else if (!std::strcmp(argv[i], "--screenshot")) screenshot = next();
    else if (!std::strcmp(argv[i], "--headless")) headless = next();
    else if (!std::strcmp(argv[i], "--size")) std::sscanf(next(), "%dx%d", &width, &height);
    else {
      std::fprintf(stderr, "engine-demo: unknown option '%s'\n", argv[i]);
      return 2;
    }
  }

  if (!headless.empty()) {
    HeadlessRenderer r(540, 960);
    if (!r.ok()) return 1;
    Graphics::SetActiveRenderer(&r);
    demo::BuildScene();
    ScheduleClick(clickAt);
    for (int i = 0; i < (frames > 0 ? frames : 120); ++i) Engine::Tick();
    bool saved = r.SavePng(headless);
    Graphics::SetActiveRenderer(nullptr);
    std::printf("engine-demo: %d bubbles dropped, frame saved to %s\n", demo::droppedCount(), headless.c_str());
    return saved ? 0 : 1;
  }

  std::string error;
  if (!Platform::Open("Engine demo", 540, 960, &error)) {
    std::fprintf(stderr, "engine-demo: %s\n", error.c_str());
    return 1;
  }
  if (width != 540 || height != 960) Platform::SetWindowSize(width, height);
  demo::BuildScene();
  ScheduleClick(clickAt);
  if (!screenshot.empty() && frames > 0)
    Engine::AddHook(Phase::Input, [frames, screenshot] {
      if (Time::frameCount() == frames) Platform::SaveScreenshot(screenshot);
    });
  Platform::Run(frames);
  Engine::Reset();
  Platform::Close();
  std::printf("engine-demo: %d bubbles dropped\n", demo::droppedCount());
  return 0;
}
