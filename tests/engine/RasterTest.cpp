// The window back end's background rasterising, on a software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SoftwareSprites.h"

using namespace engine;

namespace {

TEST(RasterTest, NewSizeIsMadeInTheBackgroundWhileTheOldOneStandsIn) {
  Harness h;
  Resources::SetRoots({BUBBLE_FIXTURES_DIR});
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    SdlDrawer drawer(sdl);
    drawer.SetBackgroundRaster(true);
    SpritePtr s = Sprite::Load("svg/green_circle");
    ASSERT_TRUE(s);
    SDL_Texture* first = drawer.SpriteTexture(*s, 32, 32);  // nothing to stand in: made at once
    ASSERT_TRUE(first);
    SDL_Texture* meanwhile = drawer.SpriteTexture(*s, 96, 96);
    EXPECT_EQ(meanwhile, first);
    SDL_Texture* later = meanwhile;
    for (int i = 0; i < 500 && later == first; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      later = drawer.SpriteTexture(*s, 96, 96);
    }
    ASSERT_NE(later, first);
    int w = 0, hgt = 0;
    SDL_QueryTexture(later, nullptr, nullptr, &w, &hgt);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(hgt, 96);
    drawer.SpriteTexture(*s, 200, 200);  // a job still running when the drawer goes
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// The software window's rasters: a sprite never drawn before shows at once from a quick small
// raster, then at its own size once the worker has made it; a broken SVG is reported once.
TEST(RasterTest, SoftwareSpritesStandInAtOnceAndTheirOwnSizeWhenReady) {
  Harness h;
  Resources::SetRoots({BUBBLE_FIXTURES_DIR});
  SpritePtr s = Sprite::Load("svg/green_circle");
  ASSERT_TRUE(s);
  SpritePtr broken = Sprite::FromSvg("broken", "<svg this is not");
  {
    SoftwareSprites sprites;
    sprites.SetBackgroundRaster(true);
    sprites.Prepare({{s.get(), 96}, {broken.get(), 96}});
    const SoftwareSprites::Image* img = sprites.Use(*s, 96);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, 24);
    EXPECT_FALSE(sprites.Use(*broken, 96));
    for (int i = 0; i < 500 && img->w != 96; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      sprites.Prepare({{s.get(), 96}, {broken.get(), 96}});
      img = sprites.Use(*s, 96);
    }
    EXPECT_EQ(img->w, 96);
    EXPECT_FALSE(sprites.Use(*broken, 96));
    sprites.Prepare({{s.get(), 200}});  // a job still running when the sprites go
  }
  EXPECT_EQ(h.log().Count(LogLevel::Error), 1);
  Resources::ResetRoots();
}

TEST(RasterTest, SizeStepsGrowWithTheSize) {
  const int cases[][2] = {{1, 16}, {16, 16}, {17, 24}, {64, 64}, {65, 80}, {90, 96}, {257, 320}, {1025, 1152}, {9000, 4096}};
  for (auto& c : cases) EXPECT_EQ(SdlDrawer::RasterStep(static_cast<float>(c[0])), c[1]) << c[0];
}

}  // namespace
