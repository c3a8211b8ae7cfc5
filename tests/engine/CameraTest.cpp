/*
 * Checks the arithmetic between pixels and world units, and how a picture of fixed shape is fitted
 * into windows and desktops. The camera tests change the fixture's camera or the global screen
 * size and compare conversions with hand-worked values. The letterbox and window tests call plain
 * functions with tables of sizes.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Screen.h"
#include "engine/platform/WindowFit.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

struct CameraTest : ::testing::Test {
  Harness h;
  Camera* cam = nullptr;
  void SetUp() override {
    h.Build([&] { cam = GameObject::Create("Main Camera")->AddComponent<Camera>(); });
  }
};

// Leaves z out: only the position in the picture plane matters for these conversions.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(CameraTest, ConvertsBetweenScreenViewportAndWorld) {
  struct Case {
    Vector3 camPos;
    float size;
    Vector3 screen;
    Vector3 world;
  };
  // 540 x 960 with size 5: 96 px per unit, half width 2.8125.
  const Case cases[] = {
      {{0, 0, -10}, 5, {270, 480, 0}, {0, 0}},
      {{0, 0, -10}, 5, {0, 0, 0}, {-2.8125f, -5}},
      {{0, 0, -10}, 5, {540, 960, 0}, {2.8125f, 5}},
      {{0, 0, -10}, 5, {366, 672, 0}, {1, 2}},
      {{1, -2, -10}, 5, {270, 480, 0}, {1, -2}},
      {{0, 0, -10}, 2.5f, {540, 960, 0}, {1.40625f, 2.5f}},
  };
  // Every case runs in both directions, so the two conversions are also shown to undo each other.
  for (const Case& c : cases) {
    cam->transform().localPosition = c.camPos;
    cam->orthographicSize = c.size;
    ExpectNear(cam->ScreenToWorld(c.screen), c.world);
    ExpectNear(cam->WorldToScreen(c.world), c.screen);
  }
  // The last case left the size at 2.5, while the viewport values below are worked out for 5.
  cam->transform().localPosition = {0, 0, -10};
  cam->orthographicSize = 5;
  ExpectNear(cam->ViewportToWorld({0.5f, 1, 0}), {0, 5});
  ExpectNear(cam->WorldToViewport({-2.8125f, -5, 0}), {0, 0});
  EXPECT_EQ(Camera::main(), cam);
}

TEST_F(CameraTest, WidthFollowsTheScreenAspect) {
  Screen::SetSize(1080, 1920);
  EXPECT_NEAR(cam->halfWidth(), 2.8125f, 1e-4f);
  // The height of 1920 px covers twice the size, 10 units, which gives 192. The half width above
  // stays the same because the aspect does.
  EXPECT_NEAR(cam->pixelsPerUnit(), 192, 1e-3f);
  Screen::SetSize(600, 800);
  // 600 / 800 of the half height 5.
  EXPECT_NEAR(cam->halfWidth(), 3.75f, 1e-4f);
  ExpectNear(cam->ScreenToWorld({600, 400, 0}), {3.75f, 0});
}

TEST_F(CameraTest, WithoutCameraConversionsUseOneAtTheOrigin) {
  Destroy(cam->gameObject());
  // Destroy takes effect when a frame ends, so the camera is gone only after this one.
  h.RunFrames(1);
  EXPECT_EQ(Camera::main(), nullptr);
  ExpectNear(Camera::ScreenToWorldMain({270, 480, 0}), {0, 0});
  ExpectNear(Camera::WorldToScreenMain({1, 2, 0}), {366, 672});
}

TEST(LetterboxTest, KeepsTheAspectCentredInAnyWindow) {
  struct Case {
    int w, h;
    ViewRect want;
  };
  const float portrait = 540.0f / 960.0f;
  // At 1000 x 800 the full height allows a width of 800 x 0.5625 = 450, and the 550 left over is
  // split into two bars of 275. In the 1 x 1 window the view must keep one pixel and not shrink to
  // zero.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1080, 1920, {0, 0, 1080, 1920}},
      {1000, 800, {275, 0, 450, 800}},   // wide window: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // tall window: bars top and bottom
      {1, 1, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    ViewRect v = Letterbox(c.w, c.h, portrait);
    EXPECT_EQ(v.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(v.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(WindowFitTest, TheFirstWindowFitsTheDesktopKeepingItsShape) {
  struct Case {
    WindowSize usable;
    WindowSize want;
  } cases[] = {
      {{1920, 1080}, {540, 960}},  // room enough: the game's own size
      {{1920, 1000}, {540, 960}},  // exactly room for the window and its title bar
      {{1366, 728}, {387, 688}},   // a laptop's screen under its panel
      {{800, 600}, {315, 560}},
      {{400, 1920}, {400, 711}},   // a narrow screen: its width decides
      {{100, 100}, {135, 240}},    // never under a quarter of the game's size
      {{0, 0}, {540, 960}},        // unknown: the game's own size
  };
  for (const Case& c : cases) {
    // The 40 is height kept free for the title bar. With 1366 x 728, 688 remain and the width
    // follows as 688 x 540 / 960 = 387.
    WindowSize got = FitWindow({540, 960}, c.usable, 40);
    EXPECT_EQ(got, c.want) << c.usable.w << "x" << c.usable.h << " gave " << got.w << "x" << got.h;
  }
}

}  // namespace
