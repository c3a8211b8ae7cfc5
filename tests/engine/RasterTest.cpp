// The window back end's background rasterising, on a software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/render/RasterWorker.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SoftwareSprites.h"
#include "engine/render/TextFit.h"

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

// A scene's first frame asks for dozens of rasters at once: the worker's threads make every one,
// each under its own key, burst after burst.
TEST(RasterTest, TheWorkerMakesEveryRasterOfABurstOfRequests) {
  Harness h;
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'><rect width='64' height='32'/></svg>";
  RasterWorker worker;
  for (int burst = 0; burst < 2; ++burst) {
    std::map<unsigned long long, int> got;
    for (int side = 10; side < 40; ++side) worker.Request(static_cast<unsigned long long>(side), svg, side);
    for (int i = 0; i < 1000 && got.size() < 30; ++i) {
      for (RasterWorker::Done& d : worker.TakeDone()) {
        got[d.key] = d.surface ? d.surface->w : -1;
        if (d.surface) SDL_FreeSurface(d.surface);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(got.size(), 30u) << "burst " << burst;
    for (auto [key, w] : got) EXPECT_EQ(w, static_cast<int>(key)) << "burst " << burst;
  }
}

TEST(RasterTest, SizeStepsGrowWithTheSize) {
  const int cases[][2] = {{1, 16}, {16, 16}, {17, 24}, {64, 64}, {65, 80}, {90, 96}, {257, 320}, {1025, 1152}, {9000, 4096}};
  for (auto& c : cases) EXPECT_EQ(SdlDrawer::RasterStep(static_cast<float>(c[0])), c[1]) << c[0];
  // An animation file may scale a picture by any finite number: beyond an int's range as well.
  for (float far : {3e9f, 1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(SdlDrawer::RasterStep(far), 4096) << far;
}

// A popup growing in and shrinking away on the software window passes a size step a frame: it is
// drawn from a few rasters, each at least as large as the drawn size and at most half as large
// again, instead of asking the worker for every step on the way.
TEST(RasterTest, AGrowingOrShrinkingSpriteSharesAFewRasters) {
  Harness h;
  SpritePtr s = Sprite::FromSvg("panel", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect x='4' y='4' width='56' height='56' rx='8'/></svg>");
  SoftwareSprites sprites;
  sprites.SetBackgroundRaster(true);
  std::vector<float> sizes;
  for (float px = 144; px <= 320; px += 16) sizes.push_back(px);
  for (float px = 176; px >= 24; px -= 16) sizes.push_back(px);
  std::set<int> sides, steps;
  for (float px : sizes) {
    SpriteDraw d;
    d.sprite = s.get();
    d.size = {px, px};
    int side = sprites.SpriteSide(d);
    EXPECT_GE(side, px);
    EXPECT_LE(side, px * 1.5f);
    sides.insert(side);
    steps.insert(SdlDrawer::RasterStep(px));
    sprites.Prepare({{s.get(), side}});
    EXPECT_TRUE(sprites.Use(*s, side)) << px;
    sprites.EndFrame();
  }
  EXPECT_LE(sides.size() * 2, steps.size());
}

// A wrapped text growing with its popup, then held: a few rasters drawn scaled down while it
// grows, never drawn larger than made; at a size held three frames, its own raster at that size.
TEST(RasterTest, AGrowingTextSharesAFewRastersAndGetsItsOwnWhenHeld) {
  Harness h;
  SoftwareSprites window, exact;
  window.SetBackgroundRaster(true);
  const std::string text = "Match 3 bubbles of the same color to pop them!";
  std::set<const SoftwareSprites::Image*> rasters;
  auto draw = [&](SoftwareSprites& sprites, float px, SpriteDraw& sd) {
    TextDraw d;
    d.text = &text;
    d.pixelHeight = px;
    d.wrapWidth = px * 14;
    const SoftwareSprites::Image* img = nullptr;
    EXPECT_TRUE(sprites.TextSprite(d, img, sd)) << px;
    sprites.EndFrame();
    return img;
  };
  int frames = 0;
  for (float px = 6; px < 26; px += 1.3f, ++frames) {
    SpriteDraw sd, want;
    rasters.insert(draw(window, px, sd));
    draw(exact, px, want);
    // As large as its own raster would be, within rounding and a scaled line's width.
    EXPECT_NEAR(sd.size.y, want.size.y, want.size.y * 0.08f + 1) << px;
    EXPECT_NEAR(sd.size.x, want.size.x, want.size.x * 0.1f + 2) << px;
  }
  EXPECT_LE(rasters.size() * 2, static_cast<size_t>(frames));
  SpriteDraw sd, want;
  const SoftwareSprites::Image* held = nullptr;
  for (int frame = 0; frame < 3; ++frame) held = draw(window, 26, sd);
  draw(exact, 26, want);
  EXPECT_EQ(rasters.count(held), 0u);
  EXPECT_EQ(sd.size.x, want.size.x);
  EXPECT_EQ(sd.size.y, want.size.y);
}

// A popup shrinking away from a raster already made: its smaller steps are averaged from that
// one at once (no stand-in, nothing asked of the worker) and look like the SVG rasterised at
// that size, within a few levels of alpha.
TEST(RasterTest, AShrinkingSpritesStepsAreAveragedFromItsLargerRaster) {
  Harness h;
  SpritePtr s = Sprite::FromSvg("panel", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'><rect x='3' y='3' width='58' height='42' rx='9' "
                                         "fill='#3a6'/><circle cx='32' cy='24' r='12' fill='#fff' fill-opacity='0.5'/></svg>");
  SoftwareSprites sprites;
  sprites.SetBackgroundRaster(true);
  sprites.RasterAll({{s.get(), 400}});
  for (float px = 300; px >= 40; px -= 26) {
    SpriteDraw d;
    d.sprite = s.get();
    d.size = {px, px * 0.75f};
    int side = sprites.SpriteSide(d);
    sprites.Prepare({{s.get(), side}});
    const SoftwareSprites::Image* img = sprites.Use(*s, side);
    ASSERT_TRUE(img) << px;
    SDL_Surface* direct = Rasterizer::Svg(s->svg(), side);
    ASSERT_TRUE(direct);
    EXPECT_NEAR(img->w, direct->w, 1) << px;
    EXPECT_NEAR(img->h, direct->h, 1) << px;
    double diff = 0;
    int n = 0;
    for (int y = 0; y < std::min(img->h, direct->h); ++y)
      for (int x = 0; x < std::min(img->w, direct->w); ++x, ++n)
        diff += std::abs(static_cast<int>(img->px[static_cast<size_t>(y) * img->w + x] >> 24) -
                         static_cast<int>(static_cast<const Uint32*>(direct->pixels)[y * direct->pitch / 4 + x] >> 24));
    EXPECT_LT(diff / n, 6.0) << px;
    SDL_FreeSurface(direct);
    sprites.EndFrame();
    EXPECT_EQ(sprites.standIns(), 0) << px;
  }
}

// A picture held at one size gets a raster of exactly that size, but never one larger than the
// largest step: a sprite scaled up to 30000 pixels would otherwise ask for a 3.6 GB raster.
TEST(RasterTest, ASpriteHeldAtAHugeSizeKeepsTheLargestStep) {
  Harness h;
  SpritePtr s = Sprite::FromSvg("disc", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='28'/></svg>");
  SoftwareSprites sprites;
  for (float side : {30000.0f, 1e30f}) {
    SpriteDraw d;
    d.sprite = s.get();
    d.size = {side, side};
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(sprites.SpriteSide(d), 4096) << side << " frame " << frame;
  }
  SpriteDraw held;
  held.sprite = s.get();
  held.size = {300, 300};
  for (int frame = 0; frame < 3; ++frame) {
    sprites.SpriteSide(held);
    sprites.EndFrame();
  }
  EXPECT_EQ(sprites.SpriteSide(held), 300);
}

// A bubble growing into the thrower passes the same sizes at every throw: each size is wanted for
// one frame at a time, so it stays on the size steps (a raster per step, not per pixel size); a
// size held three frames running gets its own raster, however many sprites ask in one frame.
TEST(RasterTest, OnlyASizeHeldThreeFramesRunningGetsAnExactRaster) {
  Harness h;
  SpritePtr s = Sprite::FromSvg("disc", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='28'/></svg>");
  SoftwareSprites sprites;
  SpriteDraw d;
  d.sprite = s.get();
  for (int pass = 0; pass < 4; ++pass)
    for (int side = 47; side <= 66; ++side) {
      d.size = {static_cast<float>(side), static_cast<float>(side)};
      EXPECT_EQ(sprites.SpriteSide(d), SdlDrawer::RasterStep(static_cast<float>(side))) << "pass " << pass << " side " << side;
      sprites.EndFrame();
    }
  d.size = {50, 50};
  for (int frame = 0; frame < 2; ++frame) {
    for (int sprite = 0; sprite < 4; ++sprite) EXPECT_EQ(sprites.SpriteSide(d), 56) << "frame " << frame;
    sprites.EndFrame();
  }
  EXPECT_EQ(sprites.SpriteSide(d), 50);
}

// A "\r\n" in a message is one line break, drawn and measured so, not a break and an empty line.
TEST(RasterTest, ACarriageReturnAndNewLineIsOneLineBreak) {
  Harness h;
  auto height = [](const std::string& text) {
    SDL_Surface* s = Rasterizer::Text(text, 20, false, 200, 0);
    int hgt = s ? s->h : -1;
    if (s) SDL_FreeSurface(s);
    return hgt;
  };
  const int two = height("pets\nsave"), three = height("pets\n\nsave");
  ASSERT_GT(two, 0);
  ASSERT_GT(three, two);
  struct Case {
    const char* text;
    int lines;
  } cases[] = {{"pets\r\nsave", 2}, {"pets\rsave", 2}, {"pets\r\n\r\nsave", 3}, {"pets save\r\n", 2}};
  for (const Case& c : cases) {
    std::string ref = c.lines == 2 ? "pets\nsave" : "pets\n\nsave";
    if (std::string(c.text) == "pets save\r\n") ref = "pets save\n";
    EXPECT_EQ(height(c.text), height(ref)) << c.text;
    EXPECT_EQ(MeasureTextBlock(c.text, 20, false, 200).y, MeasureTextBlock(ref, 20, false, 200).y) << c.text;
  }
  EXPECT_EQ(Rasterizer::OneBreakPerLine("a\r\nb\rc\nd"), "a\nb\nc\nd");
}

}  // namespace
