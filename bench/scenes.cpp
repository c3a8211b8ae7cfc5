// The scenes around a level at 1080 x 1920, drawn by the headless renderer: launch to a usable home
// screen (the opening picture's 4 s wait left out), the map scene's load, and the worst frame
// while a finger drags the map up through several window reloads and lets it glide.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "rules/GlobalData.h"
#include "rules/LevelSelectController.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelSelectMap.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"

namespace {

double Micros() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// A fresh engine (cold caches) drawing at 1080 x 1920; likeTheWindow: as the software window draws
// (changes only, rasters made in the background), else every raster made when first drawn.
struct Stage {
  explicit Stage(bool draw = true, bool likeTheWindow = false) : harness(3), renderer(1080, 1920) {
    engine::Screen::SetSize(1080, 1920);
    if (likeTheWindow) renderer.DrawLikeTheWindow();
    if (draw) engine::Graphics::SetActiveRenderer(&renderer);
    Utilities::PlayerPrefs::Reload();
    GlobalData::Reset();
    LevelSelectController::ResetClassState();
    HomeScene::EnterFirstTime = true;
    content::RegisterScenes();
  }
  ~Stage() {
    engine::Graphics::SetActiveRenderer(nullptr);
    Utilities::PlayerPrefs::Reload();
    GlobalData::Reset();
    LevelSelectController::ResetClassState();
  }
  engine::Harness harness;
  engine::HeadlessRenderer renderer;
};

// Start-up scene built and drawn, then the home screen built, its level and tutorial data read and
// its first frame drawn with the buttons up.
void BM_LaunchToHomeUsable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    auto stage = std::make_unique<Stage>();
    state.ResumeTiming();
    double t0 = Micros();
    stage->harness.LoadScene(content::STARTUP_SCENE);
    stage->harness.RunFrames(1);
    stage->harness.LoadScene("HomeScene");
    stage->harness.RunFrames(1);
    state.counters["launch_to_home_ms"] = (Micros() - t0) / 1e3;
    if (!HomeScene::home || !HomeScene::home->UIs->activeSelf()) state.SkipWithError("home not usable");
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToHomeUsable)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the home screen: the map scene built, its window of pieces laid out and its first frame
// drawn, drawn as the software window draws it; map_load_ms sums the frames' own time until the
// setup is finished (the design's 0.2 s settle in game time is not counted). The frames come at
// the window's 60 a second, so the rasters the background worker makes meanwhile land within the
// load as they do in the game. sharp_ms: from the start until no sprite is drawn from a stand-in
// any more; stand_ins_at_setup: sprites still drawn from one when the setup finished (the fade-in
// starts then).
void BM_MapLoad(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    auto stage = std::make_unique<Stage>(true, true);
    for (int n = 1; n <= 149; ++n) Progress::RecordWin(n, 2, 1000, 0);
    stage->harness.LoadScene("HomeScene");
    stage->harness.RunFrames(1);
    state.ResumeTiming();
    double busy = 0, sharp = 0;
    double t0 = Micros();
    Clock::time_point tick = Clock::now();
    auto frame = [&] {
      double f0 = Micros();
      stage->harness.RunFrames(1);
      busy += Micros() - f0;
      if (!sharp && stage->renderer.standIns() == 0) sharp = Micros() - t0;
      tick += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(tick);
    };
    stage->harness.LoadScene("LevelSelect");
    double built = Micros();
    busy += built - t0;
    frame();
    state.counters["build_ms"] = (built - t0) / 1e3;
    state.counters["first_frame_ms"] = busy / 1e3 - (built - t0) / 1e3;
    // The frames until the pieces are laid out.
    for (int i = 0; i < 60 && !LevelSelectController::FinishedSetup; ++i) frame();
    state.counters["map_load_ms"] = busy / 1e3;
    state.counters["stand_ins_at_setup"] = stage->renderer.standIns();
    if (!LevelSelectController::FinishedSetup) state.SkipWithError("the map did not finish its setup");
    state.PauseTiming();
    for (int i = 0; i < 180 && !sharp; ++i) frame();
    state.counters["sharp_ms"] = sharp / 1e3;
    stage.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// Drags of half a screen up the map, one after another, each left to glide a little, over about
// ten pieces (two window reloads behind the clouds); the longest frame and the mean. Then the same
// again from the bottom, with every picture already rasterised once ("warm").
void BM_MapScrollWorstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine::Reset();
    auto stage = std::make_unique<Stage>(state.range(0) != 0);
    for (int n = 1; n <= 10; ++n) Progress::RecordWin(n, 3, 1000, 0);
    stage->harness.LoadScene("LevelSelect");
    stage->harness.RunUntil([] { return LevelSelectController::FinishedSetup; }, 120);
    stage->harness.RunFrames(60);  // the fade-in
    state.ResumeTiming();
    double worst = 0, total = 0;
    int frames = 0;
    auto frame = [&] {
      double f0 = Micros();
      stage->harness.RunFrames(1);
      double us = Micros() - f0;
      worst = std::max(worst, us);
      total += us;
      ++frames;
    };
    double firstPassWorst = 0;
    for (int drag = 0; drag < 40; ++drag) {
      if (drag == 20) {
        // Second pass: back down to where the drags began, every picture already drawn once.
        firstPassWorst = worst;
        worst = 0;
        LevelSelectMap::instance->SetCameraY(LevelSelectMap::instance->minCam);
        LevelSelectMap::instance->LoadMap(false);
        stage->harness.RunFrames(120);
      }
      stage->harness.PointerDown({540, 1500});
      frame();
      for (int step = 1; step <= 10; ++step) {
        stage->harness.PointerMove({540, 1500 - 90.0f * step});
        frame();
      }
      stage->harness.PointerUp({540, 600});
      for (int i = 0; i < 20; ++i) frame();
    }
    state.counters["worst_frame_ms"] = firstPassWorst / 1e3;
    state.counters["worst_frame_warm_ms"] = worst / 1e3;
    state.counters["mean_frame_ms"] = total / frames / 1e3;
    state.counters["frames"] = frames;
    state.counters["camera_y"] = LevelSelectMap::instance ? LevelSelectMap::instance->CameraY() : 0;
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
}
// Argument 1 draws every frame with the headless renderer; 0 runs the logic alone.
BENCHMARK(BM_MapScrollWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

}  // namespace
