// A small scene drawn by the headless back end, checked at a few pixels and saved for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/TestOutput.h"

using namespace engine;

namespace {

struct ScreenshotTest : ::testing::Test {
  Harness h;
  void SetUp() override { Resources::SetRoots({BUBBLE_FIXTURES_DIR}); }
};

bool Near(Color c, float r, float g, float b, float tol = 0.08f) {
  return std::fabs(c.r - r) < tol && std::fabs(c.g - g) < tol && std::fabs(c.b - b) < tol;
}

TEST_F(ScreenshotTest, DrawsSpritesTextFilledImageAndButton) {
  HeadlessRenderer r(540, 960);
  ASSERT_TRUE(r.ok());
  Graphics::SetActiveRenderer(&r);
  UIImage* bar = nullptr;
  h.Build([&] {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    // 96 px per world unit at 960 px high with size 5.
    auto* red = GameObject::Create("red");
    red->AddComponent<SpriteRenderer>(Sprite::Load("svg/red_square"))->size = {1, 1};
    red->transform().localPosition = {-1, 2, 0};
    auto* green = GameObject::Create("green");
    auto* gr = green->AddComponent<SpriteRenderer>(Sprite::Load("svg/green_circle"));
    gr->size = {2, 2};
    gr->sortingOrder = 1;
    green->transform().localPosition = {1, 2, 0};
    // A red square under a tinted white one: the later order wins.
    auto* under = GameObject::Create("under");
    under->AddComponent<SpriteRenderer>(Sprite::Load("svg/red_square"))->size = {1, 1};
    under->transform().localPosition = {0, -1, 0};
    auto* over = GameObject::Create("over");
    auto* overR = over->AddComponent<SpriteRenderer>(Sprite::Load("svg/white_square"));
    overR->size = {1, 1};
    overR->color = {0, 0, 1, 1};
    overR->sortingOrder = 2;
    over->transform().localPosition = {0, -1, 0};
    GameObject::Create("title")->AddComponent<TextMesh>("Bubble Пузырь Φούσκα")->fontSize = 0.4f;

    auto* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<Canvas>();
    auto* barObj = GameObject::Create("bar", &canvasObj->transform());
    barObj->AddComponent<RectTransform>()->SetAnchor({0.5f, 0}, {400, 40});
    barObj->transform().localPosition = {0, 60, 0};
    bar = barObj->AddComponent<UIImage>(Sprite::Load("svg/white_square"));
    bar->color = {1, 1, 0, 1};
    bar->type = UIImage::Type::Filled;
    bar->SetFillAmount(0.5f);
    auto* button = GameObject::Create("button", &canvasObj->transform());
    button->AddComponent<RectTransform>()->SetAnchor({0.5f, 1}, {200, 60});
    button->transform().localPosition = {0, -60, 0};
    button->AddComponent<UIImage>()->color = {0.2f, 0.4f, 1, 1};
    button->AddComponent<UIButton>();
    auto* label = GameObject::Create("label", &button->transform());
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<UIText>("Play")->color = {1, 1, 1, 1};
  });
  h.RunFrames(1);

  // Centres: red at world (-1, 2) -> px (174, 288); green at (1, 2) -> (366, 288).
  EXPECT_TRUE(Near(r.ReadPixel(174, 288), 1, 0, 0));
  EXPECT_TRUE(Near(r.ReadPixel(366, 288), 0, 1, 0));
  // The green circle's corner stays background.
  EXPECT_TRUE(Near(r.ReadPixel(366 - 92, 288 - 92), 0, 0, 0));
  EXPECT_TRUE(Near(r.ReadPixel(270, 576), 0, 0, 1));  // tinted white over red
  // Canvas scale 540/480 = 1.125: the bar spans x 45..495, y 960-(60+20)*1.125 .. 960-(60-20)*1.125.
  EXPECT_TRUE(Near(r.ReadPixel(100, 892), 1, 1, 0));
  EXPECT_TRUE(Near(r.ReadPixel(400, 892), 0, 0, 0));  // beyond the fill
  // The button's face, left of its label.
  EXPECT_TRUE(Near(r.ReadPixel(170, 67), 0.2f, 0.4f, 1));
  // Some pixel of the title text is bright.
  bool lit = false;
  for (int x = 100; x < 440 && !lit; ++x)
    for (int y = 470; y < 490 && !lit; ++y) lit = r.ReadPixel(x, y).r > 0.8f;
  EXPECT_TRUE(lit);

  std::string png = testsupport::ScreenshotPath("engine_scene.png").string();
  EXPECT_TRUE(r.SavePng(png));
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);

  // The harness draws the same scene at another size on request.
  std::string small = testsupport::ScreenshotPath("engine_scene_small.png").string();
  EXPECT_TRUE(h.SaveScreenshot(small, 270, 480));
  EXPECT_TRUE(std::filesystem::exists(small));
}

// Turns, flips, pivots and fills, each where a fault would show: a sprite blue on its left half and
// yellow on its right, and a white image cut by a radial fill.
TEST_F(ScreenshotTest, TurnsFlipsPivotsAndRadialFillLandOnTheRightPixels) {
  HeadlessRenderer r(480, 800);  // canvas units are pixels; 80 px per world unit
  h.Build([&] {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    auto half = [](const char* name, Vector3 pos, float angle, bool flip, Vector2 pivot) {
      auto* go = GameObject::Create(name);
      go->transform().localPosition = pos;
      go->transform().localEulerAngles = {0, 0, angle};
      auto* sr = go->AddComponent<SpriteRenderer>(Sprite::Load("svg/half_blue"));
      sr->size = {2, 1};
      sr->flipX = flip;
      sr->pivot = pivot;
    };
    half("plain", {0, 4, 0}, 0, false, {0.5f, 0.5f});       // px centre (240, 80)
    half("turned", {0, 2, 0}, 180, false, {0.5f, 0.5f});    // (240, 240): yellow now on the left
    half("flipped", {0, 0, 0}, 0, true, {0.5f, 0.5f});      // (240, 400): yellow on the left
    half("upright", {-2, -3, 0}, 90, false, {0.5f, 0.5f});  // (80, 640): blue now below
    half("pivoted", {1, -2, 0}, 0, false, {0, 0});          // bottom-left corner on (1,-2): spans px x 320..480, y 480..560
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* dial = GameObject::Create("dial", &canvas->transform());
    dial->AddComponent<RectTransform>()->SetAnchor({0, 0}, {100, 100});
    dial->transform().localPosition = {400, 100, 0};  // px centre (400, 700)
    auto* img = dial->AddComponent<UIImage>(Sprite::Load("svg/white_square"));
    img->type = UIImage::Type::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    img->SetFillAmount(0.25f);
  });
  h.RunFrames(1);
  Graphics::DrawFrame(r);
  struct Case {
    const char* what;
    int x, y;
    float r, g, b;
  };
  const Case cases[] = {
      {"plain left is blue", 200, 80, 0, 0, 1},       {"plain right is yellow", 280, 80, 1, 1, 0},
      {"turned left is yellow", 200, 240, 1, 1, 0},   {"turned right is blue", 280, 240, 0, 0, 1},
      {"flipped left is yellow", 200, 400, 1, 1, 0},  {"flipped right is blue", 280, 400, 0, 0, 1},
      {"upright bottom is blue", 80, 680, 0, 0, 1},   {"upright top is yellow", 80, 600, 1, 1, 0},
      {"pivoted left part", 340, 520, 0, 0, 1},       {"pivoted right part", 460, 520, 1, 1, 0},
      {"left of the pivot is empty", 300, 520, 0, 0, 0},
      {"dial top right is filled", 425, 675, 1, 1, 1}, {"dial top left is empty", 375, 675, 0, 0, 0},
      {"dial bottom right is empty", 425, 725, 0, 0, 0},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(r.ReadPixel(c.x, c.y), c.r, c.g, c.b)) << c.what;
  r.SavePng(testsupport::ScreenshotPath("engine_transforms.png").string());
}

}  // namespace

namespace {

// A sprite whose file is missing, not an SVG or cut short logs one error and is drawn as the
// placeholder, so the object is seen (and found) instead of playing on invisibly.
TEST_F(ScreenshotTest, MissingOrBrokenSpritesAreDrawnAsAPlaceholder) {
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "sprite-faults";
  std::filesystem::create_directories(dir / "svg");
  std::filesystem::copy_file(std::string(BUBBLE_FIXTURES_DIR) + "/svg/cut_short.svg", dir / "svg/cut_short.svg",
                             std::filesystem::copy_options::overwrite_existing);
  { std::ofstream(dir / "svg/not_svg.svg") << "just text"; }
  Resources::SetRoots({dir.string()});
  for (const char* name : {"svg/missing", "svg/not_svg", "svg/cut_short"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    HeadlessRenderer r(540, 960);
    ASSERT_TRUE(r.ok());
    SpritePtr s = Sprite::Load(name);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->placeholder());
    EXPECT_EQ(Sprite::Load(name), s);  // cached: the error is said once
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Sprite: cannot read SVG '") + name + ".svg'"));
    h.Build([&] {
      auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
      cam->backgroundColor = {0, 0, 0, 1};
      GameObject::Create("bubble")->AddComponent<SpriteRenderer>(s)->size = {2, 2};
    });
    Graphics::DrawFrame(r);
    EXPECT_TRUE(Near(r.ReadPixel(270 - 40, 480 - 70), 1, 0, 1)) << "no magenta where the sprite stands";
    World::Get().DestroyAll();
  }
}

}  // namespace
