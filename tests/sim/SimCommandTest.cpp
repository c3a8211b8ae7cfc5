// The command line of bubble-sim: its errors, and the replays that must repeat byte for byte.
#include <gtest/gtest.h>

#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "tools/bubble-sim/Play.h"
#include "tools/bubble-sim/Report.h"
#include "tools/bubble-sim/SimOptions.h"

namespace {

// What one run of the command gave back. The tests read a status of 0 as success, and they keep
// the two streams apart so that an error can't hide among the result lines.
struct SimRun {
  int status = 0;
  std::string out, err;
};

// Calls sim::Main inside the test process, with string streams in place of the console. Each call
// gets new streams, but any static state of the program carries over from one call to the next.
SimRun Sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  SimRun r;
  r.status = sim::Main(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// A final newline adds no empty entry: "a\nb\n" gives two lines and an empty text gives none. A
// blank line in the middle does count, so the tests that check a line count would notice it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// BUBBLE_FIXTURES_DIR has to come from the build as a string; the name is a path relative to that
// directory.
std::string Fixture(const std::string& name) { return std::string(BUBBLE_FIXTURES_DIR) + "/" + name; }

TEST(SimCommand, BadCommandLinesGiveOneErrorLineAndAFailingStatus) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // a part of the error line
  };
  // The level range is tried just outside both ends, 0 and 301. The row with an empty argument
  // list stands for a call without any options, and sim/missing.json must stay absent from the
  // fixtures for its row to hold.
  const std::vector<Case> cases = {
      {{"--level", "1", "--bogus"}, "unknown option '--bogus'"},
      {{"--level"}, "--level needs a value"},
      {{}, "--level, --endless or --verify is required"},
      {{"--level", "0"}, "not a level from 1 to 300"},
      {{"--level", "301"}, "not a level from 1 to 300"},
      {{"--level", "1", "--bot", "clever"}, "neither 'greedy' nor 'random'"},
      {{"--level", "1", "--shots", "90,up"}, "'up'"},
      {{"--level", "1", "--shots", "90,,80"}, "''"},
      {{"--level", "1", "--shots", "200"}, "'200'"},
      {{"--level", "1", "--shots", "90,lantern:5"}, "'lantern:5' names no lantern"},
      {{"--level", "1", "--shots", "90", "--bot", "greedy"}, "cannot be used together"},
      {{"--level", "1", "--seed", "-4"}, "--seed"},
      {{"--level", "1", "--max-shots", "x"}, "--max-shots"},
      {{"--level", "1", "--runs", "3"}, "--runs needs --verify"},
      {{"--verify", "--bot", "greedy"}, "--bot cannot be used with --verify"},
      {{"--verify", "--levels", "5-2"}, "--levels"},
      {{"--verify", "--levels", "1-301"}, "--levels"},
      {{"--verify", "--jobs", "0"}, "--jobs"},
      {{"--level", "1", "--aim-noise", "2"}, "--aim-noise needs --bot greedy"},
      {{"--level", "1", "--bot", "greedy", "--aim-noise", "90"}, "--aim-noise"},
      {{"--level", "1", "--shots", "booster:hammer"}, "names no booster"},
      {{"--level", "1", "--coins", "-5"}, "--coins"},
      {{"--level", "1", "--boosters", "many"}, "--boosters"},
      {{"--verify", "--coins", "10"}, "--coins cannot be used with --verify"},
      {{"--endless", "--level", "3"}, "--endless and --level cannot be used together"},
      {{"--verify", "--endless"}, "--endless cannot be used with --verify"},
      {{"--endless", "--extra-moves", "5"}, "--extra-moves cannot be used with --endless"},
      {{"--endless", "--bot", "greedy", "--aim-noise", "2"}, "--aim-noise cannot be used with --endless"},
      {{"--level", Fixture("sim/missing.json")}, "cannot read level file"},
      {{"--level", Fixture("sim/broken.json")}, "broken level file"},
  };
  for (const Case& c : cases) {
    // The joined arguments go into the trace, since the failing checks below would not otherwise
    // tell which row they belong to.
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    SimRun r = Sim(c.args);
    EXPECT_NE(r.status, 0);
    // A refused command must not have begun its output: a caller reading the result lines gets
    // none at all.
    EXPECT_TRUE(r.out.empty());
    // The assertion leaves the whole test, so rows after a failing one are not tried; the
    // expectations around it let the loop go on.
    ASSERT_EQ(Lines(r.err).size(), 1u) << r.err;
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // test for the prefix.
    EXPECT_EQ(r.err.rfind("bubble-sim: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(SimCommand, OptionsAreReadAsGiven) {
  // Parses without playing anything, so the level file named here need not exist.
  sim::ParseResult p = sim::ParseArgs({"--level", "some/file.json", "--seed", "9", "--shots", "45.5,swap,120"});
  ASSERT_TRUE(p.options) << p.error;
  // Level numbers start at 1, which leaves 0 free to say that the level comes from levelPath
  // instead.
  EXPECT_EQ(p.options->level, 0);
  EXPECT_EQ(p.options->levelPath, "some/file.json");
  EXPECT_EQ(p.options->seed, 9u);
  ASSERT_EQ(p.options->shots.size(), 3u);
  EXPECT_DOUBLE_EQ(p.options->shots[0].angle, 45.5);
  EXPECT_TRUE(p.options->shots[1].swap);
  // A whole angle is written without a decimal part. Shot lines and replays are compared as text,
  // so "120.0" would already count as a difference.
  EXPECT_EQ(sim::FormatAngle(p.options->shots[2].angle), "120");

  // An endless run is not cut at the puzzle's action limit unless asked, whatever the order.
  struct MaxShots {
    std::vector<std::string> args;
    int expected;
  } maxShots[] = {{{"--endless"}, sim::ENDLESS_MAX_SHOTS},
                  {{"--endless", "--max-shots", "7"}, 7},
                  {{"--max-shots", "7", "--endless"}, 7}};
  // In the last row the 7 is read before --endless, so the endless default must not overwrite a
  // limit that was already given.
  for (const MaxShots& c : maxShots) {
    p = sim::ParseArgs(c.args);
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_TRUE(p.options->endless);
    EXPECT_EQ(p.options->maxShots, c.expected) << c.args.back();
  }

  // A single number is a range of one level: "7" gives 7 both as the first and as the last.
  p = sim::ParseArgs({"--verify", "--levels", "7"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->firstLevel, 7);
  EXPECT_EQ(p.options->lastLevel, 7);
}

TEST(SimCommand, ReplaysAndBotRunsRepeatByteForByte) {
  // The row with the fixture level gives no seed, so the seed used by default has to be the same
  // on each run too.
  const std::vector<std::vector<std::string>> commands = {
      {"--level", "1", "--seed", "5", "--shots", "90,60,swap,120,75"},
      {"--level", "3", "--bot", "greedy", "--seed", "2"},
      {"--level", "4", "--bot", "random", "--seed", "8", "--max-shots", "6"},
      {"--level", Fixture("play/level_1.json"), "--shots", "100,80"},
      {"--level", "6", "--bot", "greedy", "--aim-noise", "3", "--seed", "4"},
      // Question bubbles, smoke and cannons turn with the throws and draw from the same seed.
      {"--level", "51", "--bot", "greedy", "--seed", "3", "--max-shots", "6"},
      {"--level", "141", "--bot", "random", "--seed", "6", "--max-shots", "6"},
      {"--level", "161", "--bot", "greedy", "--seed", "9", "--max-shots", "6"},
      {"--endless", "--bot", "greedy", "--seed", "3", "--max-shots", "5"},
  };
  for (const auto& args : commands) {
    // For the endless row the second argument is "--bot", so its trace reads "--bot 5"; the other
    // rows show their level and their last value.
    SCOPED_TRACE(args[1] + " " + args.back());
    // The second run starts in the process the first one has just used, so a static value left
    // behind by the first would show up here as a difference.
    SimRun first = Sim(args), second = Sim(args);
    ASSERT_EQ(first.status, 0) << first.err;
    // Two empty outputs would also be equal, so the comparison below means something only when
    // there is output.
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
  }
}

TEST(SimCommand, ShotLinesShowTheCannonsShotAndTheQuestionBubblesColours) {
  SimRun r = Sim({"--level", Fixture("play/hazards.json"), "--shots", "150,150"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  // The start line is lines[0], which puts the line of shot 1 at lines[1] and that of shot 2 at
  // lines[2].
  ASSERT_GE(lines.size(), 3u);
  simdjson::dom::parser parser;
  for (size_t shot = 1; shot <= 2; ++shot) {
    simdjson::dom::element line;
    // get returns an error code, and a nonzero one means failure, hence the assertion that it is
    // false. The element points into the parser and is valid until its next parse.
    ASSERT_FALSE(parser.parse(lines[shot]).get(line));
    int fired = 0;
    simdjson::dom::array grid;
    ASSERT_FALSE(line["grid"].get_array().get(grid));
    for (simdjson::dom::element cell : grid) {
      std::vector<int64_t> v;
      simdjson::dom::array values;
      ASSERT_FALSE(cell.get_array().get(values));
      // value() throws if an entry is not an integer, which fails the test. Of the cell's values,
      // the first two are x and y and the third is the colour.
      for (simdjson::dom::element n : values) v.push_back(n.get_int64().value());
      // Counts the red cells of row 0, so the fixture must have no other source of red there. One
      // shot is added per throw and stays: 1 after the first, 2 after the second.
      if (v[1] == 0 && v[2] == 1) ++fired;  // red shots on the cannon's row
      if (v[4] == 26) {
        EXPECT_TRUE(v[2] == 0 || v[2] == 1 || v[2] == 3) << "a question bubble took colour " << v[2];
      }
    }
    EXPECT_EQ(fired, static_cast<int>(shot)) << "after shot " << shot;
  }
}

TEST(SimCommand, ABotRunReplaysFromItsPrintedActions) {
  // The limit of 8 belongs to the bot's run alone; the replay below stops because its list of
  // actions runs out, or because the level ends.
  SimRun bot = Sim({"--level", "2", "--bot", "random", "--seed", "11", "--max-shots", "8"});
  ASSERT_EQ(bot.status, 0) << bot.err;
  simdjson::dom::parser parser;
  std::string actions;
  for (const std::string& line : Lines(bot.out)) {
    simdjson::dom::element e = parser.parse(line);
    // The start and end lines carry no action to replay.
    if (std::string_view(e["event"].get_string()) != "shot") continue;
    if (!actions.empty()) actions += ',';
    actions += std::string(std::string_view(e["action"].get_string()));
  }
  ASSERT_FALSE(actions.empty());
  // The seed has to be repeated, as the actions alone don't fix the bubbles that are dealt.
  SimRun replay = Sim({"--level", "2", "--seed", "11", "--shots", actions});
  ASSERT_EQ(replay.status, 0) << replay.err;
  // The start line does not name the driver, so every line is the same.
  std::vector<std::string> a = Lines(bot.out), b = Lines(replay.out);
  // Equal lengths must be sure before the loop indexes both lists by the same i.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i;
}

TEST(SimCommand, Level1ReplayPrintsWellFormedLines) {
  // 2 degrees lies outside the aiming area: the touch throws nothing.
  const std::vector<std::string> actions = {"2", "100", "swap", "80", "60", "120"};
  SimRun r = Sim({"--level", "1", "--shots", "2,100,swap,80,60,120"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 3u);  // start, at least one action, end
  // The level may end before the list does, so the count has an upper bound and no exact value: at
  // most 6 actions and the start and end lines, 8 in all.
  ASSERT_LE(lines.size(), actions.size() + 2);
  simdjson::dom::parser parser;

  // Checks the form of one grid and returns its number of cells. Cells must come by row and then
  // by x, strictly rising: (11,0) may be followed by (0,1), while the same cell twice fails.
  // Starting from -1 lets (0,0) come first.
  auto checkGrid = [](simdjson::dom::element grid) {
    int lastY = -1, lastX = -1, count = 0;
    for (simdjson::dom::element cell : grid.get_array()) {
      simdjson::dom::array c = cell.get_array();
      EXPECT_EQ(c.size(), 6u);
      int x = static_cast<int>(int64_t(c.at(0))), y = static_cast<int>(int64_t(c.at(1)));
      EXPECT_TRUE(y > lastY || (y == lastY && x > lastX)) << "cell " << x << "," << y << " out of order";
      EXPECT_GE(x, 0);
      EXPECT_LT(x, 12);
      lastY = y;
      lastX = x;
      ++count;
    }
    return count;
  };

  simdjson::dom::element start = parser.parse(lines[0]);
  EXPECT_EQ(std::string_view(start["event"].get_string()), "start");
  EXPECT_EQ(int64_t(start["level"]), 1);
  // Read out as plain numbers now, because the parser is used again for each shot line and the
  // start element is no longer valid after that.
  int64_t required = start["kitsRequired"];
  EXPECT_GE(required, 1);
  int64_t remaining = start["remaining"];
  EXPECT_GT(remaining, 0);
  EXPECT_GT(checkGrid(start["grid"]), 0);

  int thrown = 0;
  std::string lastState = "playing";
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(lastState, "playing");  // nothing is played after the level has ended
    std::string copy = lines[i];
    simdjson::dom::element shot = parser.parse(copy);
    EXPECT_EQ(std::string_view(shot["event"].get_string()), "shot");
    // n counts each action from 1, also a swap or a touch that throws nothing. If all six actions
    // are played, n ends at 6 while the end line reports 4 shots.
    EXPECT_EQ(int64_t(shot["n"]), static_cast<int64_t>(i));
    const std::string& action = actions[i - 1];
    EXPECT_EQ(std::string_view(shot["action"].get_string()), action);
    checkGrid(shot["grid"]);
    EXPECT_GE(int64_t(shot["score"]), 0);
    // The goal is fixed for the whole level, so each shot line must repeat the number from the
    // start line.
    EXPECT_EQ(int64_t(shot["kitsRequired"]), required);
    EXPECT_LE(int64_t(shot["kitsRescued"]), required);
    lastState = std::string(std::string_view(shot["state"].get_string()));
    EXPECT_TRUE(lastState == "playing" || lastState == "won" || lastState == "lost") << lastState;
    // A throw takes one bubble (a plus or Zaviruz bubble may change the count); a swap none.
    int64_t now = shot["remaining"];
    if (action == "swap" || action == "2") {
      EXPECT_EQ(now, remaining);
    } else {
      ++thrown;
      // Allows a gain of at most one over the line before: with 20 remaining, 21 passes and 22
      // fails.
      EXPECT_LT(now, remaining + 2);
    }
    remaining = now;
  }
  simdjson::dom::element end = parser.parse(lines.back());
  EXPECT_EQ(std::string_view(end["event"].get_string()), "end");
  std::string_view result = end["result"].get_string();
  // "stopped" means that the actions ran out while the level was still open; otherwise the end
  // line repeats the last state.
  EXPECT_EQ(result, lastState == "playing" ? "stopped" : lastState);
  EXPECT_EQ(int64_t(end["shots"]), thrown);
  // Holds both ways: a win brings at least one star, and a run that is lost or stopped brings
  // none.
  EXPECT_EQ(int64_t(end["stars"]) > 0, result == "won");
}

TEST(SimCommand, BoosterActionsSpendTheCountsEachShotLineShows) {
  SimRun r = Sim({"--level", "1", "--coins", "55", "--boosters", "1", "--shots",
                  "booster:rainbow,90,booster:rainbow,booster:superaim,booster:antideath,booster:superswap"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  // The start line, six actions and the end line.
  ASSERT_EQ(lines.size(), 8u);
  simdjson::dom::parser parser;
  struct Expected {
    const char* action;
    // The counts after the action. A booster is spent on its own line and not with the throw that
    // follows: rainbow is 0 already before the 90 degree throw, which leaves it at 0.
    int rainbow, superaim, superswap, antideath;
  } expected[] = {
      {"booster:rainbow", 0, 1, 1, 1},   {"90", 0, 1, 1, 1},
      {"booster:rainbow", 0, 1, 1, 1},   // none left: the store opened and was closed again
      {"booster:superaim", 0, 0, 1, 1},  {"booster:antideath", 0, 0, 1, 1},  // level 1 has no death bubble
      {"booster:superswap", 0, 0, 0, 1},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(lines[i + 1].substr(0, 60));
    std::string copy = lines[i + 1];
    simdjson::dom::element shot = parser.parse(copy);
    EXPECT_EQ(std::string_view(shot["action"].get_string()), expected[i].action);
    simdjson::dom::element counts = shot["boosters"];
    EXPECT_EQ(int64_t(counts["rainbow"]), expected[i].rainbow);
    EXPECT_EQ(int64_t(counts["superaim"]), expected[i].superaim);
    EXPECT_EQ(int64_t(counts["superswap"]), expected[i].superswap);
    EXPECT_EQ(int64_t(counts["antideath"]), expected[i].antideath);
    // The three kinds that no action uses keep the 1 that --boosters gave them.
    EXPECT_EQ(int64_t(counts["dragonegg"]), 1);
    EXPECT_EQ(int64_t(counts["antizaviruz"]), 1);
    EXPECT_EQ(int64_t(counts["antidrain"]), 1);
    // The second rainbow finds a count of 0, yet the coins stay at 55: the visit to the store buys
    // nothing.
    EXPECT_EQ(int64_t(shot["coins"]), 55);
  }
}

// Level 100 pops a lantern-fill overlay with its first throw: the greedy bot taps the full green
// lantern, the vine power rides on its next throw, and the lantern is empty again.
TEST(SimCommand, GreedyBotTapsAFullLanternAndThrowsItsPower) {
  SimRun r = Sim({"--level", "100", "--bot", "greedy", "--max-shots", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 5u);
  simdjson::dom::parser parser;
  // Parses the line anew on each call and returns text, so a result stays valid when the next call
  // uses the parser again.
  auto field = [&](size_t line, const char* key) { return simdjson::minify(parser.parse(lines[line])[key]); };
  EXPECT_EQ(field(1, "lanterns"), "[null,0.0,1.0,0.0]") << "full after the overlay";
  // The list counts from 0 and the actions from 1: the full green lantern at index 2 is the one
  // tapped as lantern:3.
  EXPECT_EQ(field(2, "action"), "\"lantern:3\"");
  EXPECT_EQ(field(2, "lanterns"), "[null,0.0,0.0,0.0]") << "emptied by the use";
  EXPECT_EQ(field(3, "effect"), "4") << "the throw carries the vine";
  EXPECT_EQ(field(1, "effect"), "0");
}

// The random bot lets the endless grid reach the danger line within a minute or so: the run ends
// by itself, lost, and its end line says how long it lasted.
TEST(SimCommand, AnEndlessRunEndsByItselfAndSaysHowLongItLasted) {
  // No --max-shots here: the run has to lose before the endless limit is reached, or the result
  // would not be "lost".
  SimRun r = Sim({"--endless", "--bot", "random", "--seed", "4"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 3u);
  simdjson::dom::parser parser;
  simdjson::dom::element start = parser.parse(lines.front());
  // The level is a string in an endless run and a number in a puzzle run; readers of the output
  // must expect both.
  EXPECT_EQ(std::string_view(start["level"].get_string()), "endless");
  EXPECT_EQ(start["grid"].get_array().size(), 10u * 10u) << "ten full rows of ten";
  std::string last = lines.back();
  simdjson::dom::element end = parser.parse(last);
  EXPECT_EQ(std::string_view(end["result"].get_string()), "lost");
  EXPECT_GT(int64_t(end["score"]), 0);
  int64_t frames = end["frames"];
  // Time is counted at 60 frames a second, so 600 frames are 10 seconds. The tolerance covers
  // rounding in the printed value but is far smaller than one frame, about 0.017.
  EXPECT_NEAR(double(end["seconds"]), frames / 60.0, 0.001);
  // The grid creeps to the line and then waits its ten seconds there.
  EXPECT_GT(double(end["seconds"]), 10.0);
  EXPECT_LT(double(end["seconds"]), 20 * 60.0);
}

// Level 10's lesson fills the red and the green lantern after the first throw and holds aiming
// back until both are used: the bot taps both, and the next throw carries fire and vine.
TEST(SimCommand, GreedyBotFollowsTheLanternLessonOfLevel10) {
  SimRun r = Sim({"--level", "10", "--bot", "greedy", "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.err;
  simdjson::dom::parser parser;
  EXPECT_EQ(simdjson::minify(parser.parse(Lines(r.out).front())["lanterns"]), "[0.0,null,0.0,null]") << "empty at the start";
  std::vector<std::string> shots;
  for (const std::string& line : Lines(r.out))
    if (line.find("\"event\":\"shot\"") != std::string::npos) shots.push_back(line);
  auto field = [&](size_t shot, const char* key) { return simdjson::minify(parser.parse(shots[shot])[key]); };
  ASSERT_GE(shots.size(), 4u);
  EXPECT_EQ(field(0, "lanterns"), "[1.0,null,1.0,null]") << "filled by the lesson";
  EXPECT_EQ(field(1, "action"), "\"lantern:1\"");
  EXPECT_EQ(field(1, "lanterns"), "[0.0,null,1.0,null]") << "the red one emptied by its use";
  EXPECT_EQ(field(2, "action"), "\"lantern:3\"");
  EXPECT_EQ(field(2, "lanterns"), "[0.0,null,0.0,null]");
  // Powers add up: 5 is the 4 of the vine alone, as in the level 100 test, plus 1 for the fire.
  EXPECT_EQ(field(3, "effect"), "5") << "the throw carries fire and vine";
}

TEST(SimCommand, GreedyBotWinsTheFirstLevel) {
  SimRun r = Sim({"--level", "1", "--bot", "greedy"});
  ASSERT_EQ(r.status, 0) << r.err;
  simdjson::dom::parser parser;
  // Copies the line, because the list it comes from is a temporary that is gone after this
  // statement.
  std::string last = Lines(r.out).back();
  simdjson::dom::element end = parser.parse(last);
  EXPECT_EQ(std::string_view(end["result"].get_string()), "won");
  EXPECT_GE(int64_t(end["stars"]), 1);
}

TEST(SimVerify, RunsInWorkersGiveTheSameReportWhateverTheJobs) {
  std::string report = ::testing::TempDir() + "/sim-report.md";
  SimRun one = Sim({"--verify", "--levels", "1-2", "--runs", "2", "--jobs", "1"});
  SimRun many = Sim({"--verify", "--levels", "1-2", "--runs", "2", "--jobs", "3", "--report", report});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(many.status, 0) << many.err;
  // Lines must come in the order of levels and runs, not in the order in which workers finish.
  // Only the second run writes a report, so this also shows that the report adds nothing to the
  // output.
  EXPECT_EQ(one.out, many.out);
  std::vector<std::string> lines = Lines(one.out);
  ASSERT_EQ(lines.size(), 7u);  // per level: its two runs, then the level; then the total
  // Run numbers start at 0 and the seed rises with them, 1001 and then 1002, so the runs of a
  // level differ and each can be played again by its seed.
  EXPECT_NE(lines[0].find("{\"event\":\"run\",\"level\":1,\"run\":0,\"seed\":1001,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("{\"event\":\"run\",\"level\":1,\"run\":1,\"seed\":1002,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("{\"event\":\"level\",\"level\":1,\"moves\":"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find(",\"runs\":2,"), std::string::npos) << lines[2];
  // The total counts runs over all levels: 2 levels with 2 runs each make 4.
  EXPECT_NE(lines[6].find("{\"event\":\"verify\",\"levels\":2,\"runs\":4"), std::string::npos) << lines[6];

  std::ostringstream text;
  std::ifstream in(report);
  text << in.rdbuf();
  EXPECT_NE(text.str().find("| level | moves |"), std::string::npos);
  EXPECT_NE(text.str().find("\n| 2 | "), std::string::npos);
}

TEST(SimVerify, ABrokenLevelIsReportedAndTheOthersStillPlay) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(::testing::TempDir()) / "sim-levels";
  fs::create_directories(root / "levels" / "json");
  // The temporary directory may still hold the files of an earlier test run, and without
  // overwrite_existing the copy would then throw.
  fs::copy_file(Fixture("sim/broken.json"), root / "levels/json/Level_1_1.json", fs::copy_options::overwrite_existing);
  fs::copy_file(Fixture("sim/board_a.json"), root / "levels/json/Level_1_2.json", fs::copy_options::overwrite_existing);
  // The roots are shared by the whole process, so from here on levels 1 and 2 are the two files
  // copied above.
  engine::Resources::SetRoots({root.string()});
  std::string report = (root / "report.md").string();
  SimRun r = Sim({"--verify", "--levels", "1-2", "--runs", "1", "--report", report});
  // Comes before the first assertion: a failed one leaves the test at once, and later tests would
  // then look for their levels in this directory.
  engine::Resources::ResetRoots();
  // A level that can't be loaded is a finding of the verification and not a failure of the
  // command.
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u);  // level 1 (no runs), the run of level 2, level 2, the total
  EXPECT_NE(lines[0].find("\"level\":1,\"error\":"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"runs\":0,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("{\"event\":\"run\",\"level\":2,"), std::string::npos) << lines[1];
  // The total counts the runs that were played, so the broken level adds none.
  EXPECT_NE(lines[3].find("\"runs\":1,"), std::string::npos) << lines[3];
  std::ifstream in(report);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("| 1 | 0 | - | unplayable: "), std::string::npos) << text.str();
}

TEST(SimVerify, PercentilesAreNearestRank) {
  struct Case {
    std::vector<int> sorted;
    int percent, expected;
  };
  const Case cases[] = {
      {{}, 50, 0}, {{7}, 10, 7}, {{7}, 90, 7}, {{1, 2, 3, 4}, 50, 2}, {{1, 2, 3, 4}, 90, 4}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1},
  };
  // The rank is the percentage of the count, rounded up: 90 percent of 4 values is 3.6, so the 4th
  // is taken; 50 percent is 2, the 2nd. An empty list has no rank and gives 0.
  for (const Case& c : cases) EXPECT_EQ(sim::Percentile(c.sorted, c.percent), c.expected);
}

}  // namespace
