// Every text of the game scene's HUD, banners and popups stays inside its box in every language.
#include <cmath>
#include <functional>

#include "PlayFixture.h"
#include "board/BubblePrefabManager.h"
#include "engine/Application.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/render/Sprite.h"
#include "play/tutorial/TutorialController.h"
#include "services/Localisation.h"
#include "support/InLanguage.h"

namespace {

void ShowAll(engine::GameObject* obj) {
  obj->SetActive(true);
  for (engine::Transform* t : obj->transform().children()) ShowAll(t->gameObject());
}

TEST(TextFits, EveryPopupAndTheHudInEveryLanguage) {
  for (const char* language : testsupport::kLanguages) {
    testsupport::InLanguage inLanguage(language);
    // A level, then an endless run: its HUD, banners and end menu have texts of their own.
    for (bool endless : {false, true}) {
      playtest::PlayScene s(1, "level_1.json", 540, 960, true);
      ASSERT_TRUE(s.loaded);
      if (endless) {
        GlobalData::gameMode = GlobalData::ENDLESS_MODE;
        s.harness.LoadScene("GameScene");
        s.harness.RunFrames(1);
      }
      for (engine::Canvas* c : engine::UISystem::CanvasesInOrder()) ShowAll(c->gameObject());
      s.harness.RunFrames(1);
      int checked = 0;
      for (engine::UIGraphic* g : engine::UISystem::GraphicsInDrawOrder()) {
        auto* text = dynamic_cast<engine::UIText*>(g);
        if (!text || text->text.empty()) continue;
        engine::UITextLayout l = engine::LayOutUIText(*text);
        ++checked;
        EXPECT_LE(l.drawn.extent.x, l.box.x + 1) << language << ": \"" << text->text << "\" ("
                                                 << text->gameObject()->name << ") is too wide";
        EXPECT_LE(l.drawn.extent.y, l.box.y + 1) << language << ": \"" << text->text << "\" ("
                                                 << text->gameObject()->name << ") is too tall";
        engine::Canvas* canvas = text->rectTransform()->canvas();
        float asked = text->fontSize * (canvas ? canvas->scaleFactor() : 1) * std::fabs(text->transform().lossyScale().y);
        EXPECT_GE(l.drawn.pixelHeight, 0.75f * asked) << language << ": \"" << text->text << "\" ("
                                                      << text->gameObject()->name << ") is shrunk to "
                                                      << l.drawn.pixelHeight << " px of " << asked;
      }
      EXPECT_GT(checked, 10) << language;
      // The banners' words stay on the red body of the ribbon art (x 86-554 of its 640), off the rim
      // and the tails; the danger countdown is checked with the longest it shows.
      int banners = 0;
      for (engine::UIGraphic* g : engine::UISystem::GraphicsInDrawOrder()) {
        auto* text = dynamic_cast<engine::UIText*>(g);
        engine::Transform* parent = text ? text->transform().parent() : nullptr;
        auto* ribbon = parent ? parent->gameObject()->GetComponent<engine::UIImage>() : nullptr;
        if (!ribbon || !ribbon->sprite || ribbon->sprite->name().find("ribbon_banner") == std::string::npos) continue;
        if (text->gameObject()->name == "txtDangerTimer") text->text = Localisation::Format("Danger! {0}", "10");
        ++banners;
        engine::UITextLayout l = engine::LayOutUIText(*text);
        float body = ribbon->rectTransform()->screenRect().size().x * 468 / 640;
        EXPECT_LE(l.drawn.extent.x, body) << language << ": \"" << text->text << "\" ("
                                          << text->gameObject()->name << ") runs off the banner's body";
      }
      EXPECT_GE(banners, 6) << language;
      // The extra-bubbles offer's message, written when it opens: the plural, the longer one.
      if (engine::GameObject* offer = endless ? nullptr : engine::GameObject::Find("ExtraBubblesPopup")) {
        auto* message = offer->transform().GetChild(7)->gameObject()->GetComponent<engine::UIText>();
        ASSERT_NE(message, nullptr);
        message->text = Localisation::GetString("The only ") + "2" + Localisation::GetString(" pets") +
                        Localisation::GetString(" to save") + "\r\n" +
                        Localisation::GetString("Get 10 bubbles to save ") + Localisation::GetString("them");
        engine::UITextLayout l = engine::LayOutUIText(*message);
        float asked = message->fontSize * message->rectTransform()->canvas()->scaleFactor();
        EXPECT_LE(l.drawn.extent.y, l.box.y + 1) << language << ": the offer's message is too tall";
        EXPECT_GE(l.drawn.pixelHeight, 0.75f * asked) << language << ": \"" << message->text << "\" is shrunk to "
                                                      << l.drawn.pixelHeight << " px of " << asked;
      }
      // One picture a popup, over the HUD, for a look by eye.
      engine::GameObject* popups = engine::GameObject::Find("Popups");
      engine::GameObject* fade = engine::GameObject::Find("Fade");
      if (fade) fade->SetActive(false);
      if (popups)
        for (engine::Transform* shown : popups->transform().children()) {
          for (engine::Transform* t : popups->transform().children())
            t->gameObject()->SetActive(t == shown || t->gameObject()->name == "PopupBackground");
          s.harness.RunFrames(1);
          s.Screenshot(std::string("texts_") + language + (endless ? "_endless_" : "_") +
                       shown->gameObject()->name + ".png");
        }
      GlobalData::gameMode = GlobalData::PUZZLE_MODE;
    }
  }
}

TEST(TextFits, TheComboRibbonHoldsItsWordsInEveryLanguage) {
  for (const char* language : testsupport::kLanguages) {
    testsupport::InLanguage inLanguage(language);
    playtest::PlayScene s(1, "level_1.json", 540, 960, true);
    ASSERT_TRUE(s.WaitForPlay());
    s.gc()->ShowComboPopup(12);
    s.harness.RunFrames(2);
    engine::TextMesh& words = *s.gc()->ComboNumText;
    // In screen pixels, as drawn: the red body of the 3.2 x 0.8 ribbon is 468/640 of its width and
    // 86/160 of its height; a line is fontSize high.
    float ppu = std::fabs(engine::Camera::WorldToScreenMain({0, 1, 0}).y - engine::Camera::WorldToScreenMain({0, 0, 0}).y);
    ASSERT_GT(ppu, 10) << "pixels per world unit";
    float height = engine::FittedPixelHeight(words, words.fontSize * ppu, words.box * ppu);
    engine::Vector2 drawn = engine::MeasureTextBlock(words.text, height, words.bold, words.box.x * ppu);
    EXPECT_LE(drawn.x, 3.2f * 468 / 640 * ppu) << language << ": \"" << words.text << "\" is wider than the ribbon's body";
    EXPECT_LE(height, 0.8f * 86 / 160 * ppu) << language << ": \"" << words.text << "\" is taller than the ribbon's body";
    if (std::string(language) == "Russian") s.Screenshot("texts_Russian_combo.png");
  }
}

TEST(TextFits, EveryTutorialTextInEveryLanguage) {
  // The text bubble's text and the picture panel's caption, each shown where the list shows it.
  for (const char* language : testsupport::kLanguages) {
    testsupport::InLanguage inLanguage(language);
    playtest::PlayScene s(1, "level_1.json", 540, 960, true, true);
    ASSERT_TRUE(s.loaded);
    TutorialController* tut = TutorialController::instance;
    ASSERT_TRUE(tut && tut->txt && tut->tutorialText);
    engine::TextMesh& bubble = *tut->txt;
    ASSERT_GT(bubble.box.x, 0);
    float ppu = std::fabs(engine::Camera::WorldToScreenMain({0, 1, 0}).y - engine::Camera::WorldToScreenMain({0, 0, 0}).y);
    ASSERT_GT(ppu, 10) << "pixels per world unit";
    engine::Vector2 box{bubble.box.x * ppu, bubble.box.y * ppu};
    int checked = 0;
    for (const TutorialItem& item : GlobalData::lstTutorial) {
      std::string text = BubblePrefabManager::GetTutorialText(item.text).value_or("");
      if (text.empty()) continue;
      ++checked;
      std::string what = std::string(language) + " " + item.text + ": \"" + text + "\"";
      if (BubblePrefabManager::GetIndexOf(item.useArtPrefab) >= 0) {
        tut->tutorialText->text = text;
        engine::UITextLayout l = engine::LayOutUIText(*tut->tutorialText);
        EXPECT_LE(l.drawn.extent.x, l.box.x + 1) << what << " is too wide for the panel";
        EXPECT_LE(l.drawn.extent.y, l.box.y + 1) << what << " is too tall for the panel";
      } else {
        bubble.text = text;
        float px = engine::FittedPixelHeight(bubble, bubble.fontSize * ppu, box);
        engine::Vector2 drawn = engine::MeasureTextBlock(text, px, bubble.bold, box.x);
        ASSERT_GT(drawn.y, 0) << what << ": the font measures nothing";
        EXPECT_LE(drawn.x, box.x + 1) << what << " is too wide for the text bubble";
        EXPECT_LE(drawn.y, box.y + 1) << what << " is too tall for the text bubble";
      }
    }
    EXPECT_GT(checked, 30) << language;
  }
}

}  // namespace
