/*
 * Tests how level text becomes map data and how the whole set of levels is loaded and kept. Most
 * cases read a fixture file, pass its text to LoadFromText and check either the parsed fields or
 * the single logged error. Later tests point the resource roots at a small folder and load all 300
 * levels through GlobalData, which keeps an entry even for a level that failed. That global state
 * outlives a test, so the tests that change it reset it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"

using engine::LogLevel;

namespace {

// A missing fixture is reported with EXPECT because ASSERT cannot be used in a function that
// returns a value. The caller then carries on with empty text.
std::string Fixture(const std::string& name) {
  auto text = engine::ReadWholeFile(std::string(BUBBLE_FIXTURES_DIR) + "/levels/" + name + ".json");
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// A world has ten stages and both numbers count from one. Level 20 is therefore stage 10 of world
// 2, not stage 0 of world 3, and level 21 opens world 3.
TEST(MapDataTest, ResourcePathSplitsLevelIntoWorldAndStage) {
  EXPECT_EQ(MapData::ResourcePath(1), "levels/json/Level_1_1");
  EXPECT_EQ(MapData::ResourcePath(10), "levels/json/Level_1_10");
  EXPECT_EQ(MapData::ResourcePath(11), "levels/json/Level_2_1");
  EXPECT_EQ(MapData::ResourcePath(20), "levels/json/Level_2_10");
  EXPECT_EQ(MapData::ResourcePath(21), "levels/json/Level_3_1");
  EXPECT_EQ(MapData::ResourcePath(300), "levels/json/Level_30_10");
}

TEST(MapDataTest, ReadsSettingsAndBuildsCannonAndRandomLists) {
  engine::Harness h;
  MapData map;
  ASSERT_TRUE(map.LoadFromText(Fixture("good"), "good"));
  EXPECT_TRUE(map.isPlayable);
  EXPECT_TRUE(map.isStartWithLeft);
  EXPECT_EQ(map.targets, (std::array<int, 3>{1000, 2000, 3000}));
  EXPECT_EQ(map.moves, 25);
  EXPECT_EQ(map.mapSizeY, 9);
  EXPECT_EQ(map.target, 3);  // three bubbles carry a kit
  EXPECT_FLOAT_EQ(map.bombFill, 0.3f);
  EXPECT_FLOAT_EQ(map.horzFill, 0.0f);
  EXPECT_FLOAT_EQ(map.snakeFill, 0.5f);
  // A negative fill can come out of a load that succeeds, so code reading these values cannot
  // assume they start at zero.
  EXPECT_FLOAT_EQ(map.fireFill, -1.0f);
  EXPECT_EQ(map.gift, "51|2|1,5|-1|0,14|0|1:1|-1|1:2|-1|1:3|-1|1");
  EXPECT_EQ(map.canon[0], (std::vector<int>{3, 2, 1}));
  // Only the first of the six cannon lists differs; the other five hold the same pair of zeros.
  for (int k = 1; k < 6; ++k) EXPECT_EQ(map.canon[k], (std::vector<int>{0, 0})) << k;
  EXPECT_EQ(map.randomlist, (std::vector<std::vector<int>>{{0, 70}, {0}}));
  ASSERT_EQ(map.bubbleData.size(), 7u);
  EXPECT_EQ(map.bubbleData[5], (std::array<int, 5>{5, 0, 19, -1, 28}));  // random inner value kept for the board
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0);
}

// Both fixtures must give the same result, so the loader has to find members by key and not by
// their position in the text.
TEST(MapDataTest, MemberOrderDoesNotMatter) {
  engine::Harness h;
  MapData a, b;
  ASSERT_TRUE(a.LoadFromText(Fixture("good"), "a"));
  ASSERT_TRUE(b.LoadFromText(Fixture("good_reordered"), "b"));
  EXPECT_EQ(a.bubbleData, b.bubbleData);
  EXPECT_EQ(a.canon, b.canon);
  EXPECT_EQ(a.randomlist, b.randomlist);
  EXPECT_EQ(a.targets, b.targets);
}

// A forced colour outside the accepted set does not fail the load; it is replaced by a random
// colour from 0 to 3. So 4, 69 and 70 are kept, while 5, -1 and 71 are replaced.
TEST(MapDataTest, ForcedBubblesKeepColoursAndRepairTheRest) {
  engine::Harness h;
  std::string base = Fixture("good");
  struct Case {
    std::string value;
    bool kept;
  } cases[] = {{"69", true}, {"70", true}, {"4", true}, {"0", true}, {"5", false}, {"-1", false}, {"71", false}};
  for (const auto& c : cases) {
    std::string text = base;
    auto at = text.find("\"@forcedFirstBubble\": \"69\"");
    // Without a match the replace below would be given npos and throw, so the test stops here
    // instead.
    ASSERT_NE(at, std::string::npos);
    // 26 is the length of the searched text, quotes included, and must change along with it.
    text.replace(at, 26, "\"@forcedFirstBubble\": \"" + c.value + "\"");
    // The replacement is random, so one load could land in range by luck; twenty make that
    // unlikely.
    for (int round = 0; round < 20; ++round) {
      MapData map;
      ASSERT_TRUE(map.LoadFromText(text, "forced")) << c.value;
      if (c.kept) {
        EXPECT_EQ(map.forcedFirstBubble, std::stoi(c.value));
      } else {
        EXPECT_GE(map.forcedFirstBubble, 0) << c.value;
        EXPECT_LE(map.forcedFirstBubble, 3) << c.value;
      }
      EXPECT_GE(map.forcedSecondBubble, 0);  // 5 in the file
      EXPECT_LE(map.forcedSecondBubble, 3);
    }
  }
}

// Every kind of broken file: one error naming the file, the key (and bubble index) and the value.
TEST(MapDataTest, BrokenFilesLogOneErrorAndAreUnplayable) {
  // The mentions are fragments that must all occur in the error line, so the wording around them
  // is free to change. Values have to be JSON strings: a bare 25 is refused for the move count.
  // Fills must also be finite, so "nan" and "-inf" are refused although common float parsers
  // accept them.
  struct Case {
    const char* fixture;
    std::vector<std::string> mentions;
  } cases[] = {
      {"bad_not_json", {"not valid JSON"}},
      {"bad_missing_key", {"\"@star2\"", "missing"}},
      {"bad_not_string", {"\"@remainingBubble\"", "25", "not a string"}},
      {"bad_not_integer", {"\"@star3\"", "\"30o0\"", "not an integer"}},
      {"bad_not_float", {"\"@horzFill\"", "\"0,5\"", "not a number"}},
      {"bad_nan_fill", {"\"@snakeFill\"", "\"nan\"", "not a number"}},
      {"bad_infinite_fill", {"\"@bombFill\"", "\"-inf\"", "not a number"}},
      {"bad_bubble_value", {"\"Bubble\"[3]", "\"@grid_y\"", "\"three\""}},
      {"bad_bubble_missing_key", {"\"Bubble\"[2]", "\"@dataValue\"", "missing"}},
      {"bad_short_cannon_list", {"\"@cannonFreq\"", "\"2,0,0\"", "fewer than 6"}},
      {"bad_short_random_list", {"\"@randomGreenChance\"", "\"0\""}},
      {"bad_empty_random_entry", {"\"Bubble\"[7]", "\"@typeID\"", "\"28\"", "entry 1"}},
      {"bad_empty_random_inner", {"\"Bubble\"[7]", "\"@dataValue\"", "\"50\"", "entry 2"}},
      {"bad_bubble_not_array", {"\"Bubble\"", "not an array"}},
      {"bad_no_bubbles", {"\"Bubble\"", "no bubbles"}},
      {"bad_column", {"\"Bubble\"[7]", "\"@grid_x\"", "\"12\""}},
      {"bad_row", {"\"Bubble\"[7]", "\"@grid_y\"", "\"2000000000\""}},
      {"bad_same_cell", {"\"Bubble\"[7]", "(0, 9)"}},
      {"bad_cannon_without_colour", {"\"Bubble\"[7]", "\"79\"", "no colour"}},
      // Levels that would load and never end.
      {"bad_no_moves", {"\"@remainingBubble\"", "\"0\"", "at least one bubble to throw"}},
      {"bad_negative_moves", {"\"@remainingBubble\"", "\"-3\""}},
  };
  for (const auto& c : cases) {
    // A new capture for each fixture keeps the count of one error tied to one load.
    engine::LogCapture log;
    MapData map;
    EXPECT_FALSE(map.LoadFromText(Fixture(c.fixture), c.fixture)) << c.fixture;
    EXPECT_FALSE(map.isPlayable) << c.fixture;
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.fixture;
    const std::string& line = log.lines().front().text;
    EXPECT_NE(line.find(std::string("\"") + c.fixture + "\""), std::string::npos) << line;
    for (const auto& m : c.mentions) EXPECT_NE(line.find(m), std::string::npos) << c.fixture << ": " << line;
  }
}

// Hand edits can break a file anywhere: every cut and every odd character gives one error or a level.
TEST(MapDataTest, DamagedFilesNeverCrashAndLogAtMostOneError) {
  engine::LogCapture log;
  std::string good = Fixture("good");
  // Damage may still leave a valid level, for instance when one digit becomes another. The check
  // therefore ties the error count to the result: none on success, exactly one on failure.
  auto check = [&](const std::string& text) {
    log.Clear();
    MapData map;
    bool ok = map.LoadFromText(text, "damaged");
    EXPECT_EQ(log.Count(LogLevel::Error), ok ? 0 : 1);
  };
  // The cuts run from empty text up to all but the last character. With the eight replacements per
  // position below, a fixture of n characters costs 9n loads, so a larger one slows this test
  // quickly.
  for (size_t cut = 0; cut < good.size(); ++cut) check(good.substr(0, cut));
  for (size_t at = 0; at < good.size(); ++at)
    for (char c : {'"', '}', ']', ',', '9', '-', 'x', '\0'}) {
      std::string text = good;
      // The zero character goes into the middle of the string without shortening it, so the loader
      // receives the full length.
      text[at] = c;
      check(text);
    }
}

struct LevelRootTest : ::testing::Test {
  engine::Harness h;
  void SetUp() override {
    GlobalData::Reset();
    engine::Resources::SetRoots({std::string(BUBBLE_FIXTURES_DIR) + "/levelroot"});
  }
  void TearDown() override { GlobalData::Reset(); }
};

// A level that fails does not stop the others from loading. Of the 300 levels only 1 and 11 are
// good, which leaves the 298 errors expected below. Level 301 is past the end and simply reports
// as not playable.
TEST_F(LevelRootTest, LoadLevelDataKeepsGoodLevelsBesideBrokenAndMissingOnes) {
  GlobalData::LoadLevelData();
  EXPECT_TRUE(GlobalData::DataLoaded);
  EXPECT_EQ(GlobalData::PreloadedMapData.size(), 300u);
  EXPECT_TRUE(GlobalData::IsLevelPlayable(1));
  EXPECT_FALSE(GlobalData::IsLevelPlayable(2));   // broken
  EXPECT_TRUE(GlobalData::IsLevelPlayable(11));   // Level_2_1
  EXPECT_FALSE(GlobalData::IsLevelPlayable(3));   // missing
  EXPECT_FALSE(GlobalData::IsLevelPlayable(301));
  EXPECT_EQ(GlobalData::FindMapData(1)->mapSizeY, 9);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 298);  // one per broken or missing file
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"levels/json/Level_1_3\": the file is missing"));
}

TEST_F(LevelRootTest, SecondLoadReadsNothing) {
  GlobalData::LoadLevelData();
  // The edited value marks the copy in memory: reading the file again would overwrite 99. The
  // empty log is a second proof, since a real reload would repeat the errors for broken and
  // missing files.
  GlobalData::FindMapData(1)->moves = 99;
  h.log().Clear();
  GlobalData::LoadLevelData();
  EXPECT_EQ(GlobalData::FindMapData(1)->moves, 99);
  EXPECT_TRUE(h.log().lines().empty());
}

TEST(GlobalDataTest, StartsAtLevelFiftyInPuzzleMode) {
  GlobalData::Reset();
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 50);
  EXPECT_EQ(GlobalData::gameMode, GlobalData::PUZZLE_MODE);
  GlobalData::SetCurrentLevel(7);
  EXPECT_EQ(GlobalData::GetCurrentLevel(), 7);
  // No fixture cleans up here, so the test restores the default level itself.
  GlobalData::Reset();
}

// No level text is involved: the endless map sets its own values and reports a height of zero
// rows.
TEST(MapDataTest, EndlessMapShiftsTheEvenRows) {
  MapData map;
  map.LoadEndlessMapData();
  EXPECT_FALSE(map.isStartWithLeft);
  EXPECT_EQ(map.mapSizeY, 0);
}

}  // namespace
