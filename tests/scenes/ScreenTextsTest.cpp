// Every text of the home screen and the map, with all their popups open, stays inside its box in
// every language, and no translation is shrunk far below the size its neighbours are drawn at.
#include <cmath>
#include <string>

#include "SceneFixture.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "rules/NumberFormat.h"
#include "services/Localisation.h"
#include "support/InLanguage.h"

namespace {

using scenetest::Game;

void ShowAll(engine::GameObject* obj) {
  obj->SetActive(true);
  for (engine::Transform* t : obj->transform().children()) ShowAll(t->gameObject());
}

// The size a text asks for, in screen pixels, before it is fitted to its box.
float AskedPixelHeight(engine::UIText& text) {
  engine::Canvas* canvas = text.rectTransform()->canvas();
  return text.fontSize * (canvas ? canvas->scaleFactor() : 1) * std::fabs(text.transform().lossyScale().y);
}

// Shrinking a long translation a little keeps it in its frame; below this share of the size the
// screen asks for, it reads as a fault next to texts of the asked size.
constexpr float kLeastShare = 0.75f;

void CheckTexts(const std::string& where) {
  for (engine::Canvas* c : engine::UISystem::CanvasesInOrder()) ShowAll(c->gameObject());
  int checked = 0;
  for (engine::UIGraphic* g : engine::UISystem::GraphicsInDrawOrder()) {
    auto* text = dynamic_cast<engine::UIText*>(g);
    if (!text || text->text.empty()) continue;
    engine::UITextLayout l = engine::LayOutUIText(*text);
    std::string what = where + ": \"" + text->text + "\" (" + text->gameObject()->name + ")";
    ++checked;
    EXPECT_LE(l.drawn.extent.x, l.box.x + 1) << what << " is too wide";
    EXPECT_LE(l.drawn.extent.y, l.box.y + 1) << what << " is too tall";
    EXPECT_GE(l.drawn.pixelHeight, kLeastShare * AskedPixelHeight(*text))
        << what << " is shrunk to " << l.drawn.pixelHeight << " px of " << AskedPixelHeight(*text);
  }
  EXPECT_GT(checked, 10) << where;
}

TEST(ScreenTexts, HomeAndMapPopupsFitInEveryLanguage) {
  for (const char* language : testsupport::kLanguages) {
    testsupport::InLanguage inLanguage(language);
    for (const char* scene : {"HomeScene", "LevelSelect"}) {
      Game g;
      g.WinLevels(3, 3);
      g.Start(scene);
      g.harness.RunFrames(3);
      CheckTexts(std::string(language) + " " + scene);
    }
  }
}

TEST(ScreenTexts, AThreeDigitLevelNumberStaysInsideItsBallOnTheMap) {
  Game g;
  g.WinLevels(3, 3);
  g.Start("LevelSelect");
  g.harness.RunFrames(3);
  ASSERT_NE(LevelSelectMap::instance, nullptr);
  SelectLevel* button = LevelSelectMap::instance->branches->GetButton(1);
  ASSERT_TRUE(button && button->MapName);
  engine::TextMesh& number = *button->MapName;
  number.text = "300";
  // In the ball's own units (a line is fontSize high at scale 1); its rim is the outer sixth.
  float height = engine::FittedPixelHeight(number, number.fontSize, number.box);
  engine::Vector2 drawn = engine::MeasureTextBlock(number.text, height, number.bold, 0);
  EXPECT_LE(drawn.x, 2 * button->radius * 0.7f) << "\"300\" at " << height << " of " << number.fontSize;
}

TEST(ScreenTexts, ScoresGroupThousandsAsTheLanguageWrites) {
  struct Case {
    const char* language;
    const char* shown;
  };
  for (Case c : {Case{"English", "1,234,567"}, Case{"German", "1.234.567"}, Case{"Portuguese", "1.234.567"},
                 Case{"French", "1\u00a0234\u00a0567"}, Case{"Russian", "1\u00a0234\u00a0567"}}) {
    engine::Application::SetSystemLanguageForTesting(c.language);
    Localisation::ResetForTesting();
    Localisation::GetCurrentLanguage();
    EXPECT_EQ(NumberFormat::Thousands(1234567), c.shown) << c.language;
  }
  engine::Application::SetSystemLanguageForTesting("");
  Localisation::ResetForTesting();
  EXPECT_EQ(NumberFormat::Thousands(6930), "6,930") << "before a language is loaded";
}

}  // namespace
