// The software back end's damage tracking: a frame equal to the last draws nothing, and a frame
// drawn only where it changed has the same pixels as the same frame drawn in full.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Harness.h"
#include "engine/Random.h"
#include "engine/render/DirtyTiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfaceDrawer.h"

using namespace engine;

namespace {

SpritePtr Disc(const char* name, const char* fill) {
  return Sprite::FromSvg(name, std::string("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' cy='32' r='28' fill='") +
                                   fill + "'/><rect x='20' y='4' width='8' height='20' fill='#fff'/></svg>");
}

struct Scene {
  std::vector<SpriteDraw> sprites;
  std::vector<RectDraw> rects;
  std::string label = "score 0";
  float labelX = 60;
};

void Draw(SurfaceDrawer& d, const Scene& s) {
  d.BeginFrame({0.2f, 0.3f, 0.5f, 1});
  for (const SpriteDraw& sd : s.sprites) d.Draw(sd);
  for (const RectDraw& r : s.rects) d.Draw(r);
  TextDraw t;
  t.text = &s.label;
  t.position = {s.labelX, 20};
  t.pixelHeight = 18;
  d.Draw(t);
}

std::vector<Uint32> Pixels(SDL_Surface* s) {
  std::vector<Uint32> out(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<Uint8*>(s->pixels) + y * s->pitch, s->w * 4);
  return out;
}

struct SurfaceDrawerTest : ::testing::Test {
  Harness h;
  SDL_Surface* tracked = SDL_CreateRGBSurfaceWithFormat(0, 200, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, 200, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  SurfaceDrawer a, b;
  void SetUp() override {
    ASSERT_TRUE(a.SetTarget(tracked));
    ASSERT_TRUE(b.SetTarget(full));
    a.SetDamageTracking(true);
  }
  void TearDown() override {
    SDL_FreeSurface(tracked);
    SDL_FreeSurface(full);
  }
};

// Six discs in a row.
Scene Row(const Sprite* disc, float x0, float dx, float y, float side) {
  Scene s;
  for (int i = 0; i < 6; ++i) {
    SpriteDraw d;
    d.sprite = disc;
    d.center = {x0 + dx * i, y};
    d.size = {side, side};
    s.sprites.push_back(d);
  }
  return s;
}

TEST_F(SurfaceDrawerTest, AnUnchangedFrameDrawsNothingAndAMoveDrawsOnlyAroundIt) {
  SpritePtr red = Disc("red", "#e33");
  Scene s = Row(red.get(), 30, 28, 150, 40);
  Draw(a, s);
  ASSERT_EQ(a.EndFrame().size(), 1u);  // the first frame: everything
  Draw(a, s);
  EXPECT_TRUE(a.EndFrame().empty());
  s.sprites[2].center.y += 3;
  Draw(a, s);
  const std::vector<SDL_Rect>& rects = a.EndFrame();
  ASSERT_FALSE(rects.empty());
  long long area = 0;
  for (const SDL_Rect& r : rects) {
    area += static_cast<long long>(r.w) * r.h;
    EXPECT_LE(r.y, 150 - 20 - 1);
    EXPECT_GE(r.y + r.h, 153 + 20 + 1);
  }
  EXPECT_LT(area, 200 * 300 / 4);
}

// An opaque picture over the whole frame stands in for the clear: nothing of the last frame shows.
// So does a backdrop whose last column is half covered (its raster has a see-through edge), except
// where it has a see-through gap: there the clear still comes first.
TEST_F(SurfaceDrawerTest, AnOpaqueBackgroundLeavesNothingOfTheLastFrame) {
  SpritePtr red = Disc("red", "#e33");
  const char* skies[] = {
      "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='300'><rect width='200' height='300' fill='#0f0'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='201' height='300'><rect width='200.5' height='300' fill='#0f0'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='201' height='300'><rect width='120' height='300' fill='#0f0'/>"
      "<rect x='126' width='74.5' height='300' fill='#0f0'/></svg>",
  };
  for (const char* svg : skies) {
    SpritePtr sky = Sprite::FromSvg("sky", svg);
    Scene s;
    SpriteDraw bg;
    bg.sprite = sky.get();
    bg.center = {100, 150};
    bg.size = {204, 306};
    for (int frame = 0; frame < 6; ++frame) {
      SpriteDraw d;
      d.sprite = red.get();
      d.center = {40.0f + 30 * frame, 100};
      d.size = {50, 50};
      s.sprites = {bg, d};
      Draw(a, s);
      a.EndFrame();
      Draw(b, s);
      b.EndFrame();
      ASSERT_EQ(Pixels(tracked), Pixels(full)) << svg << " frame " << frame;
    }
    Uint32 left = Pixels(tracked)[100 * 200 + 40];  // where the first disc was
    EXPECT_EQ(left & 0xFFFFFF, 0x00FF00u) << svg;
    a.Invalidate();
  }
}

// An opaque fill over the frame (a fade to black) hides what is under it: drawing starts at the
// fill. The same fill at an alpha just under one fills the same bytes but hides nothing, so both
// must give the same pixels, also where a fractional edge leaves a row or column of what is under.
TEST_F(SurfaceDrawerTest, WhatAnOpaqueFillHidesIsSkippedAndItsEdgesStillShowWhatIsUnder) {
  SpritePtr red = Disc("red", "#e33"), blue = Disc("blue", "#36f");
  const RectDraw fills[] = {
      {{0, 0}, {200, 300}, {0, 0, 0, 1}},           // the whole frame, whole pixels
      {{-0.5f, 10.3f}, {200.4f, 299.6f}, {0.1f, 0.8f, 0.2f, 1}},  // fractional edges inside the frame
      {{-40, -40}, {240, 340}, {0.9f, 0.9f, 1, 1}},  // beyond the frame
  };
  for (const RectDraw& fill : fills) {
    for (int frame = 0; frame < 3; ++frame) {
      Scene s;
      SpriteDraw under;
      under.sprite = red.get();
      under.center = {20.0f + 40 * frame, 12};
      under.size = {60, 60};
      SpriteDraw over = under;
      over.sprite = blue.get();
      over.center = {100, 200.0f - 30 * frame};
      s.sprites = {under};
      RectDraw almost = fill;
      almost.color.a = 0.999f;
      s.rects = {fill};
      Draw(a, s);
      a.Draw(over);
      a.EndFrame();
      s.rects = {almost};
      Draw(b, s);
      b.Draw(over);
      b.EndFrame();
      ASSERT_EQ(Pixels(tracked), Pixels(full)) << "fill " << (&fill - fills) << " frame " << frame;
    }
  }
}

// Draws born or gone early in the list (particles under the board) shift everything after them:
// only their own boxes are drawn again, not the unchanged draws after them.
TEST_F(SurfaceDrawerTest, DrawsBornOrGoneEarlyDirtyOnlyTheirOwnBoxes) {
  SpritePtr red = Disc("red", "#e33"), blue = Disc("blue", "#36f");
  Scene s = Row(red.get(), 20, 32, 250, 30);
  for (int settle = 0; settle < 4; ++settle) {  // until the discs' exact rasters are made
    Draw(a, s);
    a.EndFrame();
  }
  SpriteDraw spark;
  spark.sprite = blue.get();
  spark.center = {100, 60};
  spark.size = {20, 20};
  std::vector<SpriteDraw> burst;  // more than a short look ahead would find its way past
  for (int k = 0; k < 80; ++k) {
    burst.push_back(spark);
    burst.back().center.x += static_cast<float>(k % 9 - 4);
  }
  for (int step = 0; step < 5; ++step) {
    if (step == 0) s.sprites.insert(s.sprites.begin(), spark);
    if (step == 1) s.sprites.insert(s.sprites.begin() + 2, spark);
    if (step == 2) s.sprites.erase(s.sprites.begin());
    if (step == 3) s.sprites.insert(s.sprites.begin() + 1, burst.begin(), burst.end());
    if (step == 4) s.sprites.erase(s.sprites.begin() + 1, s.sprites.begin() + 81);
    Draw(a, s);
    for (const SDL_Rect& r : a.EndFrame()) {
      // Everything dirty lies around the sparks, well above the row of discs and clear of the label.
      EXPECT_GE(r.y, 60 - 10 - 20) << "step " << step << " " << r.x << "," << r.y << "," << r.w << "," << r.h;
      EXPECT_LE(r.y + r.h, 60 + 10 + 20) << "step " << step << " " << r.x << "," << r.y << "," << r.w << "," << r.h;
    }
  }
}

// Under the motion floor a draw stays where it was drawn until its moves add up to the floor: a
// creep of 0.05 px a frame is drawn every fifth frame; a move or turn past the floor, or any
// other change, is drawn at once.
TEST_F(SurfaceDrawerTest, MovesUnderTheMotionFloorWaitUntilTheyAddUp) {
  SpritePtr red = Disc("red", "#e33");
  a.SetMotionFloor(0.25f);
  SpriteDraw rest;
  rest.sprite = red.get();
  rest.center = {100, 150};
  rest.size = {64, 64};  // reach: half the diagonal, 45 px
  auto settle = [&] {
    a.Invalidate();
    for (int frame = 0; frame < 4; ++frame) {
      a.BeginFrame({0, 0, 0, 1});
      a.Draw(rest);
      a.EndFrame();
    }
  };
  auto draws = [&](const SpriteDraw& d) {
    a.BeginFrame({0, 0, 0, 1});
    a.Draw(d);
    return !a.EndFrame().empty();
  };
  struct Case {
    float dx, dy, turn, alpha;
    bool drawn;
  } cases[] = {
      {0.2f, 0, 0, 1, false}, {0.15f, 0.15f, 0, 1, false}, {0.3f, 0, 0, 1, true}, {0, -1, 0, 1, true},
      {0, 0, 0.2f, 1, false},  // 45 px * 0.0035 rad = 0.16 px at the rim
      {0, 0, 0.5f, 1, true},   {0.1f, 0, 0, 0.5f, true},
  };
  for (const Case& c : cases) {
    settle();
    SpriteDraw d = rest;
    d.center += Vector2{c.dx, c.dy};
    d.angle += c.turn;
    d.color.a = c.alpha;
    EXPECT_EQ(draws(d), c.drawn) << c.dx << "," << c.dy << " turn " << c.turn << " alpha " << c.alpha;
  }
  settle();
  int drawn = 0;
  SpriteDraw d = rest;
  for (int frame = 0; frame < 40; ++frame) {
    d.center.x += 0.05f;
    drawn += draws(d);
  }
  EXPECT_GE(drawn, 6);
  EXPECT_LE(drawn, 9);
}

// Random edits to a scene of overlapping, turned, tinted, filled sprites, rectangles and a text:
// after every frame the tracked surface equals a full redraw, pixel for pixel.
TEST_F(SurfaceDrawerTest, DrawingOnlyTheChangesGivesTheSamePixelsAsAFullFrame) {
  SpritePtr red = Disc("red", "#e33"), blue = Disc("blue", "#36f");
  Random::InitState(7);
  Scene s;
  for (int i = 0; i < 24; ++i) {
    SpriteDraw d;
    d.sprite = (i % 2 ? red : blue).get();
    d.center = {Random::Range(0.0f, 200.0f), Random::Range(0.0f, 300.0f)};
    d.size = {Random::Range(20.0f, 70.0f), Random::Range(20.0f, 70.0f)};
    s.sprites.push_back(d);
  }
  s.rects.push_back({{10, 250}, {120, 280}, {0, 0, 0, 0.5f}});
  for (int frame = 0; frame < 60; ++frame) {
    SpriteDraw& d = s.sprites[Random::Range(0, static_cast<int>(s.sprites.size()))];
    switch (frame % 6) {
      case 0: d.center += Vector2{Random::Range(-9.0f, 9.0f), Random::Range(-9.0f, 9.0f)}; break;
      case 1: d.angle = Random::Range(0.0f, 360.0f); break;
      case 2: d.color = {1, 1, 1, Random::Range(0.2f, 1.0f)}; break;
      case 3: d.filled = !d.filled, d.fillAmount = Random::Range(0.0f, 1.0f), d.fillMethod = FillMethod::Vertical; break;
      case 4: s.rects[0].max.x = Random::Range(40.0f, 190.0f); break;
      case 5: s.label = "score " + std::to_string(frame * 37), s.labelX = Random::Range(40.0f, 150.0f); break;
    }
    // Draws born and gone shift everything after them in the list.
    if (frame % 7 == 3) s.sprites.erase(s.sprites.begin() + Random::Range(0, static_cast<int>(s.sprites.size())));
    if (frame % 5 == 1) {
      SpriteDraw born = s.sprites[Random::Range(0, static_cast<int>(s.sprites.size()))];
      born.center += Vector2{Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)};
      s.sprites.insert(s.sprites.begin() + Random::Range(0, static_cast<int>(s.sprites.size()) + 1), born);
    }
    if (frame % 11 == 5) std::swap(s.sprites[0], s.sprites[s.sprites.size() - 1]);  // a change of drawing order
    Draw(a, s);
    a.EndFrame();
    Draw(b, s);
    b.EndFrame();
    ASSERT_EQ(Pixels(tracked), Pixels(full)) << "frame " << frame;
  }
}

// A few changes come out as their own boxes, clipped, merged where one rectangle costs no more than
// two; many come out as runs of 16-pixel tiles merged down the rows; most of the frame is all of it.
TEST(DirtyTilesTest, FewBoxesMergeWhereItPaysManyBecomeTilesMostIsAll) {
  constexpr int T = DirtyTiles::kTile;
  auto rects = [](const DirtyTiles& t) {
    std::vector<std::vector<int>> out;
    for (const SDL_Rect& r : t.Rects()) out.push_back({r.x, r.y, r.w, r.h});
    std::sort(out.begin(), out.end());
    return out;
  };
  DirtyTiles t;
  t.Reset(400, 600);
  EXPECT_TRUE(t.empty());
  t.Add(-10, -10, 5, 5);          // clipped to the frame
  t.Add(380, 590, 420, 640);      // cut at the edge
  t.Add(5000, 0, 6000, 10);       // outside: ignored
  t.Add(100, 100, 148, 148);      // a bubble's old box...
  t.Add(104, 88, 152, 136);       // ...and its new one: one rectangle
  t.Add(300, 100, 340, 140);      // far from the rest: its own
  EXPECT_EQ(rects(t), (std::vector<std::vector<int>>{{0, 0, 5, 5}, {100, 88, 52, 60}, {300, 100, 40, 40}, {380, 590, 20, 10}}));

  t.Reset(400, 600);
  for (int i = 0; i < DirtyTiles::kMaxBoxes + 1; ++i) t.Add(i * 12 + 2, 2 * T + 3, i * 12 + 6, 2 * T + 5);
  EXPECT_EQ(rects(t), (std::vector<std::vector<int>>{{0, 2 * T, 19 * T, T}}));  // one run of tiles

  t.Reset(6 * T + 4, 6 * T + 4);
  t.Add(4 * T + 2, 4 * T + 2, 7 * T, 7 * T);
  t.Add(0, 0, 6 * T + 4, 5 * T);
  EXPECT_EQ(rects(t), (std::vector<std::vector<int>>{{0, 0, 6 * T + 4, 6 * T + 4}}));
}

// Positions and sizes from transforms an animation file may set to any finite number: beyond an
// int's pixel range, or a radial fill 300000 pixels wide (SDL's software renderer crashed on it).
// Such draws are left out, the large ones the game could show are drawn inside the surface, and
// the tracked frame matches the full one.
TEST_F(SurfaceDrawerTest, DrawsFarBeyondThePixelRangeStayInsideTheSurface) {
  SpritePtr red = Disc("red", "#e33");
  Scene s;
  SpriteDraw huge;
  huge.sprite = red.get();
  huge.center = {100, 150};
  huge.size = {1e20f, 1e20f};
  SpriteDraw far = huge;
  far.center = {-1e20f, 3e9f};
  far.size = {4e9f, 4e9f};
  SpriteDraw turned = huge;
  turned.angle = 30;
  turned.filled = true;
  turned.fillMethod = FillMethod::Radial360;
  turned.fillAmount = 0.5f;
  SpriteDraw wideFill = turned;
  wideFill.size = {3e5f, 3e5f};
  // Just inside the range the game draws: a picture and a radial fill much larger than the view.
  SpriteDraw big = huge;
  big.size = {6e4f, 6e4f};
  big.angle = 30;
  SpriteDraw bigFill = turned;
  bigFill.size = {6e4f, 6e4f};
  s.sprites = {huge, far, turned, wideFill, big, bigFill};
  s.rects.push_back({{-1e20f, -1e20f}, {1e20f, 1e20f}, {0, 0, 0, 0.5f}});
  s.labelX = 1e20f;
  for (int frame = 0; frame < 4; ++frame) {
    Draw(a, s);
    a.EndFrame();
    Draw(b, s);
    b.EndFrame();
    ASSERT_EQ(Pixels(tracked), Pixels(full)) << "frame " << frame;
  }
}

}  // namespace
