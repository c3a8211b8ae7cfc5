// The accelerated window back end, on SDL's software renderer over a surface standing in for the
// GPU: an unchanged frame is neither drawn nor presented, small motion counts as calm, and what is
// drawn is what a frame drawn from scratch gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Harness.h"
#include "engine/platform/AcceleratedWindowRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

SpritePtr Picture(const char* name, int w, int h, const char* fill) {
  return Sprite::FromSvg(name, "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                                   "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) + "' rx='6' fill='" + fill + "'/></svg>");
}

// A waiting level in small: a sky over the view, a label, and the thrower that may bob.
struct Screen {
  SpritePtr sky = Picture("sky", 200, 300, "#6af"), thrower = Picture("thrower", 32, 32, "#e33");
  std::string label = "Level 1";
  float bob = 0, skyShift = 0;
  void Draw(Renderer& r) const {
    r.BeginFrame({0.1f, 0.2f, 0.3f, 1});
    SpriteDraw sky;
    sky.sprite = this->sky.get();
    sky.center = {100 + skyShift, 150};
    sky.size = {200, 300};
    r.Draw(sky);
    SpriteDraw t;
    t.sprite = thrower.get();
    t.center = {100, 260 + bob};
    t.size = {24, 24};
    r.Draw(t);
    TextDraw text;
    text.text = &label;
    text.position = {100, 30};
    text.pixelHeight = 18;
    r.Draw(text);
    r.Draw(RectDraw{{10, 60}, {60, 70}, {0, 0, 0, 0.5f}});
    r.EndFrame();
  }
};

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<AcceleratedWindowRenderer> window = std::make_unique<AcceleratedWindowRenderer>(nullptr, sdl, 200.0f / 300.0f);
  ~Target() {
    window.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::vector<Uint32> Pixels() const {
    std::vector<Uint32> out(static_cast<size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(&out[static_cast<size_t>(y) * surface->w], static_cast<Uint8*>(surface->pixels) + y * surface->pitch, surface->w * 4);
    return out;
  }
};

}  // namespace

// One idle second at 60 frames: how many frames reach the screen and whether the loop may wait.
TEST(AcceleratedWindow, AnIdleSecondPresentsOnlyTheFramesThatChanged) {
  struct Case {
    const char* what;
    float bob, skyShift;  // moved every frame by this much, back and forth
    int presented;
    bool calm;
  } cases[] = {
      // Calm goes by the last frame that changed: here the first one, drawn in full. Nothing is
      // drawn after it either way.
      {"nothing moves", 0, 0, 1, false},
      {"only the thrower bobs", 2, 0, 60, true},
      {"the whole sky moves", 0, 3, 60, false},
  };
  Harness h;
  for (const Case& c : cases) {
    Target t;
    ASSERT_NE(t.sdl, nullptr);
    Screen s;
    for (int frame = 0; frame < 60; ++frame) {
      float sign = frame % 2 ? 1.0f : -1.0f;
      s.bob = c.bob * sign;
      s.skyShift = c.skyShift * sign;
      s.Draw(*t.window);
      t.window->Present();
      if (frame > 0) {
        EXPECT_EQ(t.window->Calm(), c.calm) << c.what << ", frame " << frame;
      }
    }
    EXPECT_EQ(t.window->presentedFrames(), c.presented) << c.what;
  }
}

TEST(AcceleratedWindow, LostWindowPixelsAndAChangedTextAreDrawnAgain) {
  Harness h;
  Target t;
  Screen s;
  s.Draw(*t.window);
  t.window->Present();
  s.Draw(*t.window);
  t.window->Present();
  ASSERT_EQ(t.window->presentedFrames(), 1);
  t.window->Expose();
  s.Draw(*t.window);
  t.window->Present();
  EXPECT_EQ(t.window->presentedFrames(), 2);
  EXPECT_FALSE(t.window->Calm()) << "a frame drawn in full is not calm";
  s.label = "Level 2";
  s.Draw(*t.window);
  t.window->Present();
  EXPECT_EQ(t.window->presentedFrames(), 3);
  EXPECT_TRUE(t.window->Calm()) << "a changed label is a small change";
}

// Frames skipped or not, the surface shows what the last frame draws from scratch.
TEST(AcceleratedWindow, SkippingUnchangedFramesLeavesTheSamePixels) {
  Harness h;
  Target skipping, fresh;
  Screen s;
  const float bobs[] = {0, 0, 3, 3, 0, -2, -2};
  for (float bob : bobs) {
    s.bob = bob;
    s.Draw(*skipping.window);
    skipping.window->Present();
  }
  s.Draw(*fresh.window);
  fresh.window->Present();
  EXPECT_EQ(skipping.Pixels(), fresh.Pixels());
  EXPECT_EQ(skipping.window->presentedFrames(), 4);
}
