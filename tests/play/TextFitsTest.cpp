// Every text of the game scene's HUD, banners and popups stays inside its box in every language.
#include <functional>

#include "PlayFixture.h"
#include "engine/Application.h"
#include "engine/render/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "services/Localisation.h"

namespace {

void ShowAll(engine::GameObject* obj) {
  obj->SetActive(true);
  for (engine::Transform* t : obj->transform().children()) ShowAll(t->gameObject());
}

TEST(TextFits, EveryPopupAndTheHudInEveryLanguage) {
  for (const char* language : {"English", "German", "French", "Russian", "Spanish", "Italian", "Portuguese"}) {
    engine::Application::SetSystemLanguageForTesting(language);
    Localisation::ResetForTesting();
    {
      playtest::PlayScene s(1, "level_1.json", 540, 960, true);
      ASSERT_TRUE(s.loaded);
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
      }
      EXPECT_GT(checked, 10) << language;
      // One picture a popup, over the HUD, for a look by eye.
      engine::GameObject* popups = engine::GameObject::Find("Popups");
      engine::GameObject* fade = engine::GameObject::Find("Fade");
      if (fade) fade->SetActive(false);
      if (popups)
        for (engine::Transform* shown : popups->transform().children()) {
          for (engine::Transform* t : popups->transform().children())
            t->gameObject()->SetActive(t == shown || t->gameObject()->name == "PopupBackground");
          s.harness.RunFrames(1);
          s.Screenshot(std::string("texts_") + language + "_" + shown->gameObject()->name + ".png");
        }
    }
  }
  engine::Application::SetSystemLanguageForTesting("");
  Localisation::ResetForTesting();
}

}  // namespace
