#include <gtest/gtest.h>

#include <cerrno>

#include "engine/Application.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/SaveStatus.h"
#include "engine/platform/FileSystem.h"
#include "services/Localisation.h"
#include "services/SaveNotice.h"

namespace {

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

}  // namespace
