// Cost of turning the SVG art into pixels with SDL2_image's nanosvg, at the sizes a phone draws:
// the whole set once (what a cold start pays) and the heaviest single pictures.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;

struct Svg {
  std::string name;
  std::string text;
  int width = 0;  // of the view box
};

int ViewBoxWidth(const std::string& text) {
  size_t at = text.find("width=\"");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 7);
}

const std::vector<Svg>& AllSvgs() {
  static std::vector<Svg> all = [] {
    std::vector<Svg> out;
    std::optional<std::string> index = engine::Resources::FindPath("art/INDEX.md");
    if (!index) return out;
    for (const auto& e : fs::directory_iterator(fs::path(*index).parent_path()))
      if (e.path().extension() == ".svg")
        if (auto text = engine::ReadWholeFile(e.path().string()))
          out.push_back({e.path().stem().string(), *text, ViewBoxWidth(*text)});
    return out;
  }();
  return all;
}

// Bubbles and overlays at 45 px, everything else at a 1/2 scale of its view box (a 360-wide phone).
int DrawWidth(const std::string& name) {
  for (const char* p : {"bubble_", "overlay_", "power_", "chain_", "lock_", "bumper_", "kit_bubble", "frozen_layer"})
    if (name.rfind(p, 0) == 0) return 45;
  return 0;
}

void Raster(const Svg& svg, int width, double scale) {
  if (width <= 0) width = std::max(1, static_cast<int>(svg.width * scale));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
  SDL_RWclose(rw);
  benchmark::DoNotOptimize(s);
  if (s) SDL_FreeSurface(s);
}

void BM_RasteriseWholeArtSet(benchmark::State& state) {
  const auto& all = AllSvgs();
  for (auto _ : state)
    for (const auto& svg : all) Raster(svg, DrawWidth(svg.name), 0.5);
  state.counters["sprites"] = static_cast<double>(all.size());
}
BENCHMARK(BM_RasteriseWholeArtSet)->Unit(benchmark::kMillisecond);

void BM_RasteriseOne(benchmark::State& state, const char* name, int width) {
  const Svg* found = nullptr;
  for (const auto& svg : AllSvgs())
    if (svg.name == name) found = &svg;
  if (!found) {
    state.SkipWithError("sprite not found");
    return;
  }
  for (auto _ : state) Raster(*found, width, 1.0);
}
BENCHMARK_CAPTURE(BM_RasteriseOne, bubble_red_45px, "bubble_red", 45)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, bg_level_1_720px, "bg_level_1", 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, loading_picture_720px, "loading_picture", 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, logo_640px, "logo", 640)->Unit(benchmark::kMillisecond);
// Made while playing: a pop's glow at each size it fades through, the first tutorial's panel
// growing in and its picture.
BENCHMARK_CAPTURE(BM_RasteriseOne, particle_glow_12px, "particle_glow", 12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, tutorial_panel_144px, "tutorial_panel", 144)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, tutorial_panel_428px, "tutorial_panel", 428)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RasteriseOne, tut_match3_240px, "tut_match3", 240)->Unit(benchmark::kMillisecond);

}  // namespace
