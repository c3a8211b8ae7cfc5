/*
 * Checks that stored values outlive the copy in memory, that damaged or out-of-bounds input is
 * turned away, and that language names and seeded random numbers come out as expected. The tests
 * that touch files build a Harness first. Persistence is shown by calling Reload, or by setting
 * the data path again, and then reading the same values back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

TEST(PlatformPrefsTest, ValuesSurviveAReloadAndOddKeysRoundTrip) {
  Harness h;
  PlatformPrefs::SetInt("coins", 250);
  // Tab and newline are also the separators of the stored "value, tab, key" lines, so written raw
  // this key would break its own record.
  PlatformPrefs::SetInt("odd\tkey\\with\nbreaks", -7);
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coins"), 250);
  EXPECT_EQ(PlatformPrefs::GetInt("odd\tkey\\with\nbreaks"), -7);
  EXPECT_EQ(PlatformPrefs::GetInt("missing", 42), 42);
  // Asked after the GetInt above, so this also shows that reading with a default does not create
  // the key.
  EXPECT_FALSE(PlatformPrefs::HasKey("missing"));
}

TEST(PlatformPrefsTest, CrashBetweenWriteAndRenameKeepsTheLastSavedValues) {
  Harness h;
  PlatformPrefs::SetInt("coins", 100);
  // A crash after writing the temporary file but before the rename leaves it behind.
  ASSERT_TRUE(WriteFileAtomically(h.dataFolder() + "/ignored", "x"));
  FILE* stray = std::fopen((PlatformPrefs::filePath() + ".tmp-99999").c_str(), "w");
  ASSERT_NE(stray, nullptr);
  std::fputs("5\tco", stray);  // half written
  std::fclose(stray);
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coins"), 100);
  // Saving must still work with the stray file lying beside the real one.
  PlatformPrefs::SetInt("coins", 101);
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("coins"), 101);
}

TEST(PlatformPrefsTest, BrokenLinesAreSkippedWithOneErrorEach) {
  Harness h;
  // Only the first line is valid. The others have a value that is no number, no tab, and a value
  // above 2147483647, the largest 32-bit int, which gives the three errors counted below.
  ASSERT_TRUE(WriteFileAtomically(PlatformPrefs::filePath(), "12\tgood\nnot-a-number\tbad\nnotab\n99999999999\tbig\n"));
  PlatformPrefs::Reload();
  EXPECT_EQ(PlatformPrefs::GetInt("good"), 12);
  EXPECT_FALSE(PlatformPrefs::HasKey("bad"));
  EXPECT_FALSE(PlatformPrefs::HasKey("big"));
  EXPECT_EQ(h.log().Count(LogLevel::Error), 3);
}

TEST(ApplicationTest, DeviceIdentifierIsStableForOneInstallation) {
  Harness h;
  std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  Application::SetPersistentDataPathForTesting(h.dataFolder());  // drops the cached copy
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
}

TEST(ApplicationTest, LanguageCodesMapToEnglishNames) {
  EXPECT_EQ(Application::LanguageNameForCode("de_DE"), "German");
  EXPECT_EQ(Application::LanguageNameForCode("ru"), "Russian");
  EXPECT_EQ(Application::LanguageNameForCode("pt-BR"), "Portuguese");
  // Here the region matters: the name tells Traditional Chinese apart, while de_DE above gives
  // plain "German".
  EXPECT_EQ(Application::LanguageNameForCode("zh_TW"), "ChineseTraditional");
  EXPECT_EQ(Application::LanguageNameForCode("xx"), "Unknown");
}

TEST(ResourcesTest, RefusesPathsThatLeaveTheDataRoots) {
  Harness h;
  Resources::SetRoots({h.dataFolder()});
  ASSERT_TRUE(WriteFileAtomically(h.dataFolder() + "/Level_1_1.json", "{}"));
  // The name is passed without its .json extension.
  EXPECT_EQ(Resources::LoadText("Level_1_1").value_or(""), "{}");
  EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
  EXPECT_FALSE(Resources::LoadText("/etc/passwd"));
  EXPECT_FALSE(Resources::LoadText("missing"));
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random::InitState(7);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 6));
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 20; ++i) {
    int v = Random::Range(0, 6);
    EXPECT_EQ(v, a[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  // The upper bound is exclusive for ints, so Range(-3, 3) yields -3 to 2, six values; 2000 draws
  // are ample to meet each one.
  EXPECT_EQ(seen.size(), 6u);
  // An empty range gives back its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
