// Reading the tutorial list: every rule of the format, and broken files and entries refused with
// one clear error while the rest plays on.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/GlobalData.h"

namespace {

using engine::LogLevel;

// Builds one valid entry as JSON text. The booleans mix letter cases on purpose of the first test,
// and "@sui" is null. A non-empty argument is raw JSON and becomes the "TutorialArrow" member;
// with an empty one the key is absent.
std::string Entry(const std::string& arrows = "") {
  std::string e = R"({"@disableGameInput": "False", "@dismissMethod": "2", "@fillBomb": "true",
      "@fillSnake": "FALSE", "@fillHorz": "False", "@fillFirework": "TRUE", "@level": "10", "@showsOnce": "True",
      "@text": "tutorial_1_10_1", "@tutorialAppear": "3", "@sui": null, "@useArtPrefab": "", "@world": "1",
      "@xloc": "-1.25", "@yloc": "0.30")";
  // The closing brace is added only in the return below, so the arrow member can still be appended
  // here.
  if (!arrows.empty()) e += R"(, "TutorialArrow": )" + arrows;
  return e + "}";
}

// The entry with one member's value replaced (raw JSON), or the member dropped (empty value).
std::string EntryWith(const std::string& key, const std::string& raw) {
  std::string e = Entry();
  // The key must be one that Entry() writes; otherwise find gives npos, and erase or replace
  // throws out_of_range.
  size_t at = e.find("\"" + key + "\": ");
  // The search starts at the value itself, past the colon and the space, and stops at the next
  // comma or brace. It therefore suits only values that hold neither character, which is true of
  // every value in Entry().
  size_t end = e.find_first_of(",}", e.find(':', at) + 2);
  // Two characters beyond the value go as well, the comma and the blank after it, so the rest
  // stays valid JSON. This needs a member with another one behind it: dropping the last, "@yloc",
  // would take the closing brace.
  if (raw.empty()) return e.erase(at, end + 2 - at);
  return e.replace(at, end - at, "\"" + key + "\": " + raw);
}

// The caller joins the entries with commas; an entry's place in that text is the index the error
// messages name.
std::string List(const std::string& entries) { return R"({"TutorialList": {"Tutorial": [)" + entries + "]}}"; }

const char* ARROW = R"({"@direction": "3", "@HUDAnchor": "a", "@HUDSUIButtonOverride": "b", "@xloc": "2.30", "@yloc": "-0.50"})";

// The list is static and outlives a test, and LoadTutorial keeps a list it finds filled, so
// leftovers from one test would change the next.
class TutorialReader : public ::testing::Test {
 protected:
  void SetUp() override { GlobalData::lstTutorial.clear(); }
  void TearDown() override { GlobalData::lstTutorial.clear(); }
};

TEST_F(TutorialReader, ReadsEveryKeyOfAnEntryAndBothFormsOfItsArrows) {
  engine::LogCapture log;
  std::string arrays = std::string("[") + ARROW + ", " + ARROW + "]";
  // Three entries in a fixed order: index 0 has a single arrow object, index 1 an array of two,
  // index 2 no arrow key.
  ASSERT_TRUE(GlobalData::LoadTutorialFromText(List(Entry(ARROW) + ", " + Entry(arrays) + ", " + Entry()), "t"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ASSERT_EQ(GlobalData::lstTutorial.size(), 3u);
  const TutorialItem& t = GlobalData::lstTutorial[0];
  EXPECT_EQ(t.tutorialAppear, TutorialAppear::laternFill);
  EXPECT_EQ(t.dismissMethod, DismissMethod::eitherFiveSecondOrClick);
  EXPECT_EQ(t.world, 1);
  EXPECT_EQ(t.level, 10);
  EXPECT_FLOAT_EQ(t.xloc, -1.25f);
  EXPECT_FLOAT_EQ(t.yloc, 0.3f);
  EXPECT_TRUE(t.showOnce);
  EXPECT_FALSE(t.disableGameInput);
  EXPECT_TRUE(t.fillBomb);  // any letter case
  EXPECT_FALSE(t.fillSnake);
  EXPECT_TRUE(t.fillFirework);
  EXPECT_EQ(t.text, "tutorial_1_10_1");
  EXPECT_EQ(t.sui, "");  // null
  ASSERT_EQ(t.tutorialArrows.size(), 1u);  // a single object is one arrow
  const TutorialArrowItem& a = t.tutorialArrows[0];
  EXPECT_EQ(a.direction, Direction::right);
  EXPECT_EQ(a.hudAnchor, "a");
  EXPECT_EQ(a.hudSUIButtonOverride, "b");
  EXPECT_FLOAT_EQ(a.xloc, 2.3f);
  EXPECT_FLOAT_EQ(a.yloc, -0.5f);
  EXPECT_EQ(GlobalData::lstTutorial[1].tutorialArrows.size(), 2u);
  // The arrow key is optional: its absence gives an empty list and no error, unlike a missing
  // "@level" in the next test.
  EXPECT_TRUE(GlobalData::lstTutorial[2].tutorialArrows.empty());
}

TEST_F(TutorialReader, ABrokenEntryIsLeftOutWithOneErrorAndTheOthersStay) {
  struct Case {
    const char* what;
    std::string entry;
    // The end of the expected log line, after the list's name and the entry's index.
    const char* message;
  } cases[] = {
      {"missing key", EntryWith("@level", ""), R"(key "@level" is missing)"},
      {"not a boolean", EntryWith("@showsOnce", R"("Yes")"), R"(key "@showsOnce" holds "Yes", which is neither True nor False)"},
      {"not an integer", EntryWith("@dismissMethod", R"("two")"), R"(key "@dismissMethod" holds "two", which is not an integer)"},
      {"comma decimal", EntryWith("@xloc", R"("1,5")"), R"(key "@xloc" holds "1,5", which is not a number)"},
      {"infinite", EntryWith("@yloc", R"("inf")"), R"(key "@yloc" holds "inf", which is not a number)"},
      {"not a number", EntryWith("@xloc", R"("NaN")"), R"(key "@xloc" holds "NaN", which is not a number)"},
      {"number not text", EntryWith("@level", "3"), R"(key "@level" holds 3, which is not a string)"},
      {"broken arrow", Entry(R"([{"@direction": "1"}])"), R"("TutorialArrow"[0] key "@HUDAnchor" is missing)"},
      {"not an object", "7", "holds 7, which is not an object"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the size checked below counts only the entries of this load.
    GlobalData::lstTutorial.clear();
    engine::LogCapture log;
    // The bad entry stands between two good ones, so reading must go on after it. Indexes count
    // from 0, which makes it entry 1, and the load as a whole still succeeds with two items.
    ASSERT_TRUE(GlobalData::LoadTutorialFromText(List(Entry() + ", " + c.entry + ", " + Entry()), "TutorialList"))
        << c.what;
    EXPECT_EQ(GlobalData::lstTutorial.size(), 2u) << c.what;
    // Fatal on failure, because the message below reads the last log line and needs one to exist.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Tutorial list \"TutorialList\": entry 1 ") + c.message))
        << c.what << ": " << log.lines().back().text;
  }
}

TEST_F(TutorialReader, ABrokenFileIsRefusedWithOneErrorAndLeavesNoTutorials) {
  // In turn: JSON cut short, no "Tutorial" member, "Tutorial" as an object instead of an array,
  // and an array at the top level. Here the load returns false, while a bad entry alone does not
  // make it fail.
  for (const char* text : {"{", R"({"TutorialList": {}})", R"({"TutorialList": {"Tutorial": {}}})", "[]"}) {
    engine::LogCapture log;
    EXPECT_FALSE(GlobalData::LoadTutorialFromText(text, "TutorialList")) << text;
    EXPECT_TRUE(GlobalData::lstTutorial.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
  }
}

TEST_F(TutorialReader, TheShippedListLoadsOnceWithoutErrors) {
  engine::LogCapture log;
  GlobalData::LoadTutorial();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  ASSERT_FALSE(GlobalData::lstTutorial.empty());
  size_t n = GlobalData::lstTutorial.size();
  // A mark in memory only: a second read would bring back the old text or change the number of
  // items.
  GlobalData::lstTutorial.back().text = "changed";
  GlobalData::LoadTutorial();  // a list already read is kept
  EXPECT_EQ(GlobalData::lstTutorial.size(), n);
  EXPECT_EQ(GlobalData::lstTutorial.back().text, "changed");
}

TEST(TutorialLevels, GameLevelsMapToWorldAndLevelWithinIt) {
  struct Case { int game, world, level; };
  // Ten levels make a world, and both numbers count from 1. Level 10 is still world 1, level 11
  // starts world 2, and for 211 the 210 levels before it fill 21 worlds, giving world 22, level 1.
  for (Case c : {Case{1, 1, 1}, Case{10, 1, 10}, Case{11, 2, 1}, Case{20, 2, 10}, Case{211, 22, 1}}) {
    EXPECT_EQ(TutorialItem::WorldOf(c.game), c.world) << c.game;
    EXPECT_EQ(TutorialItem::LevelInWorld(c.game), c.level) << c.game;
  }
}

}  // namespace
