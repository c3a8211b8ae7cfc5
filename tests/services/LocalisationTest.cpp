/*
 * Drives Localisation through its static functions with the device language overridden, and checks
 * the returned texts together with the log. The language and its dictionary are settled at the
 * first lookup and then kept. A test must therefore set the resource roots and the device language
 * before it asks for a string, and reset before it tries another language. The fixture class
 * points at small test resources, while the final test goes through the game's own language files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "services/Localisation.h"

using engine::LogLevel;

namespace {

class LocalisationTest : public ::testing::Test {
 protected:
  LocalisationTest() {
    engine::Resources::SetRoots({BUBBLE_FIXTURES_DIR});
    Localisation::ResetForTesting();
  }
  ~LocalisationTest() override {
    // The override and the loaded dictionary are both static and would leak into the next test.
    engine::Application::SetSystemLanguageForTesting("");
    Localisation::ResetForTesting();
  }
  void OnDevice(const std::string& language) { engine::Application::SetSystemLanguageForTesting(language); }

  engine::Harness h;
};

TEST_F(LocalisationTest, GermanDeviceReadsGermanAndLogsTheLanguage) {
  OnDevice("German");
  EXPECT_EQ(Localisation::GetString("Level"), "Stufe");
  EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::German);
  // A string and the current language have both been asked for by now, yet detection and loading
  // are each logged once.
  EXPECT_EQ(h.log().Count(LogLevel::Info, "DetectedLanguage: German"), 1);
  EXPECT_EQ(h.log().Count(LogLevel::Info, "LoadLanguage: German"), 1);
  // Spaces at either end are part of the key.
  EXPECT_EQ(Localisation::GetString(" pet"), " Haustier");
  EXPECT_EQ(Localisation::GetString("The only "), "Das einzige ");
  // The inner text gathers every text below the element, markup and entities resolved.
  EXPECT_EQ(Localisation::GetString("Rich"), "fett und & <roh>");
}

TEST_F(LocalisationTest, DuplicatesKeepTheFirstAndNamelessElementsAreSkipped) {
  OnDevice("German");
  EXPECT_EQ(Localisation::GetString("Level"), "Stufe");
  EXPECT_EQ(h.log().Count(LogLevel::Error,
                          "An element with 'Level' key already exists in the localisation dictionary. Node number 4"),
            1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "string element number 3 has no \"name\" attribute"));
}

TEST_F(LocalisationTest, LanguagesWithoutAUsableResourceFallBackToEnglish) {
  // The detected language is what GetCurrentLanguage reports, and it can differ from the language
  // of the texts: Italian stays Italian while its strings come from English. A null log means that
  // no message is checked.
  struct Case {
    const char* system;
    Languages detected;
    const char* log;
  };
  const Case cases[] = {
      {"Italian", Languages::Italian, nullptr},            // no resource
      {"French", Languages::French, "is not valid XML"},   // a broken resource
      {"Klingon", Languages::English, "is not one we know"},
      {"Unknown", Languages::Unknown, nullptr},
  };
  for (const Case& c : cases) {
    Localisation::ResetForTesting();
    h.log().Clear();
    OnDevice(c.system);
    // The English text for this key equals the key itself. A failed lookup would give "^Level", so
    // a bare "Level" shows that the English resource was loaded.
    EXPECT_EQ(Localisation::GetString("Level"), "Level") << c.system;
    EXPECT_EQ(Localisation::GetCurrentLanguage(), c.detected) << c.system;
    if (c.log) {
      // An unrecognised system name such as Klingon is only a warning, while a resource that does
      // not parse is an error.
      EXPECT_TRUE(h.log().Contains(c.detected == Languages::English ? LogLevel::Warning : LogLevel::Error, c.log));
    }
  }
}

TEST_F(LocalisationTest, GermanWithoutItsFileShowsEnglish) {
  std::string root = h.dataFolder() + "/data";
  std::filesystem::create_directories(root + "/Localisation");
  // English alone is copied into the new root, so the German lookup has to fall back.
  std::filesystem::copy_file(std::string(BUBBLE_FIXTURES_DIR) + "/Localisation/English.xml",
                             root + "/Localisation/English.xml");
  engine::Resources::SetRoots({root});
  OnDevice("German");
  EXPECT_EQ(Localisation::GetString("Level"), "Level");
  EXPECT_EQ(Localisation::GetCurrentLanguage(), Languages::German);
}

TEST_F(LocalisationTest, MissingKeysShowACaretAndLogEveryTime) {
  OnDevice("English");
  EXPECT_EQ(Localisation::GetString("Nope"), "^Nope");
  EXPECT_EQ(Localisation::GetString("Nope"), "^Nope");
  // The stored key is " pet" with its leading space, so the bare word is a miss.
  EXPECT_EQ(Localisation::GetString("pet"), "^pet");
  EXPECT_EQ(h.log().Count(LogLevel::Error, "Unknown string: 'Nope'"), 2);
}

TEST_F(LocalisationTest, TheLanguageIsChosenOncePerProcess) {
  OnDevice("German");
  EXPECT_EQ(Localisation::GetString("Level"), "Stufe");
  OnDevice("English");
  // Without a reset in between, the new device language is not looked at and the German dictionary
  // stays.
  EXPECT_EQ(Localisation::GetString("Level"), "Stufe");
  EXPECT_EQ(h.log().Count(LogLevel::Info, "LoadLanguage: German"), 1);
}

TEST_F(LocalisationTest, NoResourceAtAllStillAnswers) {
  engine::Resources::SetRoots({h.dataFolder()});
  OnDevice("German");
  EXPECT_EQ(Localisation::GetString("Level"), "^Level");
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no language resource found"));
}

}  // namespace

namespace {

// The game's own language files load cleanly through the loader and hold every key the code asks for.
TEST(LocalisationDataTest, EveryShippedLanguageLoadsWithoutComplaintAndHasTheCodeKeys) {
  engine::Harness h;
  const char* codeKeys[] = {"Level", "Extends your aim which gives you expert accuracy",
                            "Lets you see an extra bubble in your queue", "The only ", " pet", " pets", " to save",
                            "Get 10 bubbles to save ", "it", "them"};
  for (const char* language : {"English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"}) {
    Localisation::ResetForTesting();
    h.log().Clear();
    engine::Application::SetSystemLanguageForTesting(language);
    // Searching backwards from position 0 can match only at the start: "^Level" gives 0, while a
    // translated text gives npos.
    for (const char* key : codeKeys)
      EXPECT_NE(Localisation::GetString(key).rfind('^', 0), 0u) << language << ": '" << key << "'";
    EXPECT_EQ(LanguageName(Localisation::GetCurrentLanguage()), language);
    if (std::string_view(language) != "English") {  // really that language's file, not the fallback
      // A whole sentence is compared because a short word could be spelt alike in two languages.
      EXPECT_NE(Localisation::GetString(codeKeys[2]), codeKeys[2]) << language;
    }
    EXPECT_EQ(h.log().Count(LogLevel::Error) + h.log().Count(LogLevel::Warning), 0) << language;
  }
  engine::Application::SetSystemLanguageForTesting("");
  Localisation::ResetForTesting();
}

}  // namespace
