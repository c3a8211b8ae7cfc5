// The software window draws straight into the window surface: after moves, an expose and a resize
// the window shows what a full frame of the same scene draws, with the bars around the view.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Harness.h"
#include "engine/platform/SurfaceWindowRenderer.h"
#include "engine/render/SurfaceDrawer.h"

using namespace engine;

namespace {

// Rectangles and a text, which are drawn at once (a sprite would show a stand-in until the
// window's raster worker is done).
template <class R>
void DrawScene(R& r, int frame) {
  static const std::string label = "moving";
  r.BeginFrame({0.2f, 0.3f, 0.5f, 1});
  r.Draw(RectDraw{{0, 0}, {200, 250}, {0.9f, 0.8f, 0.6f, 1}});
  r.Draw(RectDraw{{20.0f + 17 * frame, 40.0f + 9 * frame}, {60.0f + 17 * frame, 70.0f + 9 * frame}, {0.1f, 0.6f, 0.2f, 0.7f}});
  TextDraw t;
  t.text = &label;
  t.position = {100.0f - 7 * frame, 200.0f + 5 * frame};
  t.pixelHeight = 18;
  r.Draw(t);
}

TEST(SurfaceWindowTest, TheWindowShowsAFullFrameAfterMovesExposesAndResizes) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs under SDL_VIDEODRIVER=dummy (ctest sets it)";
  Harness h;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 200, 300, SDL_WINDOW_RESIZABLE);
  ASSERT_TRUE(window) << SDL_GetError();
  {
    SurfaceWindowRenderer r(window, 200.0f / 300.0f);
    ASSERT_TRUE(r.ok());
    for (int frame = 0; frame < 8; ++frame) {
      if (frame == 3) r.Expose();
      if (frame == 5) {
        SDL_SetWindowSize(window, 260, 300);  // bars left and right of a 200 x 300 view
        r.Expose();                           // as the window's size-changed event does
      }
      DrawScene(r, frame);
      r.EndFrame();
      r.Present();
      const ViewRect& v = r.view();
      SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SurfaceDrawer full;
      ASSERT_TRUE(full.SetTarget(ref));
      DrawScene(full, frame);
      full.EndFrame();
      SDL_Surface* shown = SDL_GetWindowSurface(window);
      ASSERT_TRUE(shown);
      int wrong = 0;
      for (int y = 0; y < v.h; ++y)
        for (int x = 0; x < v.w; ++x) {
          Uint32 a = static_cast<Uint32*>(shown->pixels)[(y + v.y) * shown->pitch / 4 + x + v.x] & 0xFFFFFF;
          Uint32 b = static_cast<Uint32*>(ref->pixels)[y * ref->pitch / 4 + x] & 0xFFFFFF;
          wrong += a != b;
        }
      EXPECT_EQ(wrong, 0) << "frame " << frame;
      if (v.x > 0) {
        Uint32 bar = static_cast<Uint32*>(shown->pixels)[150 * shown->pitch / 4 + v.x / 2] & 0xFFFFFF;
        EXPECT_EQ(bar, SDL_MapRGB(shown->format, Uint8(r.letterboxColor.r * 255), Uint8(r.letterboxColor.g * 255), Uint8(r.letterboxColor.b * 255)) & 0xFFFFFF);
      }
      SDL_FreeSurface(ref);
    }
    EXPECT_EQ(r.view().x, 30);
  }
  SDL_DestroyWindow(window);
}

}  // namespace
