// Drawing costs of the headless back end: a full frame at phone resolution, and SVG rasterising.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

const char* kBubbles[] = {"art/bubble_blue", "art/bubble_red", "art/bubble_yellow", "art/bubble_green", "art/bubble_purple", "art/bubble_pink"};

// 500 bubbles of a board's size (12 across a 1080 px screen) and 50 short texts, some turned.
void BM_HeadlessFrame500Sprites50Texts(benchmark::State& state) {
  Harness h;
  HeadlessRenderer r(1080, 1920);
  const bool turned = state.range(0) != 0;
  h.Build([turned] {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    for (int i = 0; i < 500; ++i) {
      auto* go = GameObject::Create("b" + std::to_string(i));
      go->transform().localPosition = {-2.6f + (i % 12) * 0.47f, 4.6f - (i / 12) * 0.22f, 0};
      if (turned) go->transform().localEulerAngles = {0, 0, static_cast<float>((i * 37) % 360)};
      go->AddComponent<SpriteRenderer>(Sprite::Load(kBubbles[i % 6]))->size = {0.47f, 0.47f};
    }
    for (int i = 0; i < 50; ++i) {
      auto* go = GameObject::Create("t" + std::to_string(i));
      go->transform().localPosition = {-2 + (i % 5) * 1.0f, -4 + (i / 5) * 0.4f, 0};
      go->AddComponent<TextMesh>("Score " + std::to_string(i * 10))->fontSize = 0.25f;
    }
  });
  h.RunFrames(1);
  Graphics::DrawFrame(r);  // first frame rasterises and renders the texts
  for (auto _ : state) Graphics::DrawFrame(r);
  state.counters["draws"] = Graphics::frameDraws();
}
// Arg 0: a board at rest (no turn); 1: every sprite turned. Wall time: the filler draws in bands on several threads.
BENCHMARK(BM_HeadlessFrame500Sprites50Texts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 60 different SVG files rasterised at a size (fresh caches each time).
void BM_Rasterise60Svgs(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::vector<SpritePtr> sprites;
  for (const auto& root : Resources::roots()) {
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(root + "/art", ec)) {
      if (f.path().extension() != ".svg" || sprites.size() >= 60) continue;
      if (auto s = Sprite::Load("art/" + f.path().stem().string())) sprites.push_back(s);
    }
    if (!sprites.empty()) break;
  }
  if (sprites.size() < 60) {
    state.SkipWithError("fewer than 60 SVG files under data/art");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  for (auto _ : state) {
    SdlDrawer drawer(sdl);
    for (auto& s : sprites) benchmark::DoNotOptimize(drawer.SpriteTexture(*s, side, side));
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  state.counters["svgs"] = static_cast<double>(sprites.size());
}
// 128 px is the figure asked for; 16 px shows how much of it is reading the file rather than filling pixels.
BENCHMARK(BM_Rasterise60Svgs)->Arg(128)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
