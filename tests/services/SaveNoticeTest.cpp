#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/SaveStatus.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/Localisation.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"
#include "services/SaveNotice.h"
#include "support/InLanguage.h"

namespace {

// Both notices fit their panel in every language at no less than 3/4 of the size they ask for.
TEST(SaveNoticeTest, BothNoticesAreReadableInEveryLanguage) {
  for (const char* language : testsupport::kLanguages) {
    engine::Harness h;
    engine::Screen::SetSize(540, 960);
    testsupport::InLanguage inLanguage(language);
    SaveNotice* notice = nullptr;
    h.Build([&] { notice = SaveNotice::Ensure(); });
    h.RunFrames(1);
    notice->Panel->SetActive(true);
    for (const char* key : {SaveNotice::TEXT_KEY, SaveNotice::UNREADABLE_TEXT_KEY}) {
      notice->Text->text = Localisation::GetString(key);
      engine::UITextLayout l = engine::LayOutUIText(*notice->Text);
      engine::Canvas* canvas = notice->Text->rectTransform()->canvas();
      float asked = notice->Text->fontSize * (canvas ? canvas->scaleFactor() : 1);
      std::string what = std::string(language) + ": \"" + notice->Text->text + "\"";
      EXPECT_LE(l.drawn.extent.x, l.box.x + 1) << what << " is too wide";
      EXPECT_LE(l.drawn.extent.y, l.box.y + 1) << what << " is too tall";
      EXPECT_GE(l.drawn.pixelHeight, 0.75f * asked) << what << " is shrunk to " << l.drawn.pixelHeight << " px of " << asked;
    }
  }
}

// A save that fails is told on screen in the player's language for a few seconds, once per failure.
TEST(SaveNoticeTest, AFailedSaveShowsTheTranslatedNoticeForAFewSeconds) {
  engine::Harness h;
  engine::Application::SetSystemLanguageForTesting("German");
  Localisation::ResetForTesting();
  SaveNotice* notice = nullptr;
  h.Build([&] { notice = SaveNotice::Ensure(); });
  h.RunFrames(2);
  EXPECT_FALSE(notice->showing());

  engine::platform::SetFaultHookForTesting([](std::string_view call) { return call == "write" ? ENOSPC : 0; });
  EXPECT_FALSE(engine::PlatformPrefs::SetInt("coin", 5));
  engine::platform::SetFaultHookForTesting(nullptr);
  h.RunFrames(1);
  EXPECT_TRUE(notice->showing());
  EXPECT_EQ(notice->Text->text, "Fortschritt nicht gespeichert – neuer Versuch folgt");
  h.RunSeconds(SaveNotice::SHOW_SECONDS + 0.2f);
  EXPECT_FALSE(notice->showing());

  EXPECT_TRUE(engine::PlatformPrefs::SetInt("coin", 5));  // the retry works: nothing to tell
  h.RunFrames(2);
  EXPECT_FALSE(notice->showing());
  EXPECT_EQ(SaveNotice::Ensure(), notice);
  engine::Application::SetSystemLanguageForTesting("");
  Localisation::ResetForTesting();
}

// A directory or a symlink loop where a save file should be hides what it holds: the player is told
// at start, before anything is saved, and neither path is ever written over.
TEST(SaveNoticeTest, ASaveFileThatCannotBeReadAtStartIsToldOnScreen) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "symlink loop" : "directory");
    engine::Harness h;
    engine::Application::SetSystemLanguageForTesting("German");
    Localisation::ResetForTesting();
    namespace fs = std::filesystem;
    std::string path = engine::Application::persistentDataPath() + (loop ? "/PlayerPrefs.txt" : "/prefs.kv");
    if (loop) {
      ASSERT_EQ(::symlink((path + ".b").c_str(), path.c_str()), 0);
      ASSERT_EQ(::symlink(path.c_str(), (path + ".b").c_str()), 0);
    } else {
      ASSERT_TRUE(fs::create_directory(path));
    }
    Utilities::PlayerPrefs::Reload();
    engine::PlatformPrefs::Reload();
    Progress::RepairAtStart();  // the start-up reads both stores before the notice exists
    SaveNotice* notice = nullptr;
    h.Build([&] { notice = SaveNotice::Ensure(); });
    h.RunFrames(1);
    EXPECT_TRUE(notice->showing());
    EXPECT_EQ(notice->Text->text, "Gespeicherter Fortschritt nicht lesbar – er bleibt unverändert erhalten");
    h.RunSeconds(SaveNotice::SHOW_SECONDS + 0.2f);
    EXPECT_TRUE(notice->showing()) << "the start-up notice stays longer than a failed save's";
    h.RunSeconds(SaveNotice::UNREADABLE_SHOW_SECONDS - SaveNotice::SHOW_SECONDS);
    EXPECT_FALSE(notice->showing());

    Progress::RecordWin(1, 3, 5000, 0, 10);  // a save point: it fails and says so
    EXPECT_TRUE(loop ? fs::is_symlink(path) : fs::is_directory(path));
    h.RunFrames(1);
    EXPECT_EQ(notice->Text->text, "Fortschritt nicht gespeichert – neuer Versuch folgt");
    Utilities::PlayerPrefs::Reload();
    engine::PlatformPrefs::Reload();
    engine::Application::SetSystemLanguageForTesting("");
    Localisation::ResetForTesting();
  }
}

}  // namespace
