/*
 * Builds labels, a logo and a coloured text in a harness scene and checks what their components
 * have done to them. A label's initial text is its key: the component looks it up when it starts
 * and writes the translation, with any setting for the language, into the text beside it. The
 * device language is therefore set, and Localisation reset, before the scene is built.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/ui/UIImage.h"
#include "scenes/GameNameLocalisation.h"
#include "scenes/UpdateTextColor.h"
#include "services/Localisation.h"
#include "services/LocalisedString.h"
#include "services/LocalisedUIText.h"

using namespace engine;

namespace {

class LocalisedTextTest : public ::testing::Test {
 protected:
  LocalisedTextTest() {
    Resources::SetRoots({BUBBLE_FIXTURES_DIR});
    Localisation::ResetForTesting();
  }
  ~LocalisedTextTest() override {
    Application::SetSystemLanguageForTesting("");
    Localisation::ResetForTesting();
  }
  Harness h;
};

TEST_F(LocalisedTextTest, LabelsAreTranslatedAtStartWithTheirLanguagesFont) {
  Application::SetSystemLanguageForTesting("German");
  UIText* label = nullptr;
  UIText* missing = nullptr;
  TextMesh* world = nullptr;
  h.Build([&] {
    auto* a = GameObject::Create("Label");
    label = a->AddComponent<UIText>("Level");
    auto* la = a->AddComponent<LocalisedUIText>();
    // Only the entry of the current language applies: on this German device LanguageFont{true}
    // makes the label bold, and the Russian entry has no effect.
    la->AdditionalSettingForUIText = {{Languages::German, LanguageFont{true}}, {Languages::Russian, LanguageFont{false}}};

    auto* b = GameObject::Create("Untranslated");
    missing = b->AddComponent<UIText>("No such label");
    b->AddComponent<LocalisedUIText>();

    auto* c = GameObject::Create("WorldLabel");
    world = c->AddComponent<TextMesh>(" pet");
    auto* lc = c->AddComponent<LocalisedString>();
    // Both German entries match, so the size ends at 0.4 rather than 0.3 and the second entry's
    // font makes the text bold. The English 0.9 is passed over.
    lc->AdditionalSettingForLanguages = {{Languages::German, 0.3f, std::nullopt},
                                         {Languages::German, 0.4f, LanguageFont{true}},
                                         {Languages::English, 0.9f, std::nullopt}};
  });
  h.RunFrames(1);
  EXPECT_EQ(label->text, "Stufe");
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(missing->text, "^No such label");
  EXPECT_EQ(world->text, " Haustier");
  EXPECT_FLOAT_EQ(world->fontSize, 0.4f);  // the later setting wins
  EXPECT_TRUE(world->bold);
  EXPECT_EQ(GameObject::Find("Label")->GetComponent<LocalisedUIText>()->CurrentText.get(), label);
}

TEST_F(LocalisedTextTest, TitleLogoSwitchesOnCyrillicDevicesOnly) {
  auto logo = Sprite::FromSvg("logo", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  auto logoRu = Sprite::FromSvg("logo_ru", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  for (const char* language : {"Ukrainian", "Russian", "Belarusian", "German", "English"}) {
    // Without this reset the first language, Ukrainian, would stay in force for all five turns.
    Localisation::ResetForTesting();
    Application::SetSystemLanguageForTesting(language);
    UIImage* image = nullptr;
    h.Build([&] {
      auto* o = GameObject::Create("Logo");
      image = o->AddComponent<UIImage>(logo);
      o->AddComponent<GameNameLocalisation>()->logo_ru = logoRu;
    });
    h.RunFrames(1);
    bool cyrillic = std::string_view(language) != "German" && std::string_view(language) != "English";
    EXPECT_EQ(image->sprite, cyrillic ? logoRu : logo) << language;
  }
}

TEST_F(LocalisedTextTest, TextColourIsSetFromByteChannelsWhenCreated) {
  UIText* text = nullptr;
  h.Build([&] {
    auto* o = GameObject::Create("Coloured");
    text = o->AddComponent<UIText>("x");
    // Half transparent at first, so that an alpha of 1 at the end shows it is overwritten along
    // with the other channels.
    text->color = Color(0, 0, 0, 0.5f);
    auto* c = o->AddComponent<UpdateTextColor>();
    c->txt = text;
    c->r = 255;
    c->g = 51;
    c->b = 0;
  });
  // Here 255/255 gives 1 and 51/255 gives 0.2. No frame has been run since Build, so the colour is
  // already set when Build returns.
  EXPECT_EQ(text->color, Color(1.0f, 0.2f, 0.0f, 1.0f));
}

}  // namespace
