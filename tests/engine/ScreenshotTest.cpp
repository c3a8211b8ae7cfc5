// A small scene drawn by the headless back end, checked at a few pixels and saved for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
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

using namespace engine;

namespace {

struct ScreenshotTest : ::testing::Test {
  Harness h;
  void SetUp() override { Resources::SetRoots({BUBBLE_FIXTURES_DIR}); }
  void TearDown() override {
    Graphics::SetActiveRenderer(nullptr);
    Resources::ResetRoots();
  }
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

  // Next to the test program, inside the build folder, whatever the working directory.
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
  std::filesystem::create_directories(dir);
  std::string png = (dir / "engine_scene.png").string();
  EXPECT_TRUE(r.SavePng(png));
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);

  // The harness draws the same scene at another size on request.
  std::string small = (dir / "engine_scene_small.png").string();
  EXPECT_TRUE(h.SaveScreenshot(small, 270, 480));
  EXPECT_TRUE(std::filesystem::exists(small));
}

}  // namespace
