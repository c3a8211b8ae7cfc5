/*
 * Plays one game from opening to result and prints it as JSON lines: one for the start, one after
 * each action, one for the end. Main turns the arguments into options, then either runs the
 * verification or calls PlayLevel, and what it returns serves as the exit code. PlayLevel opens a
 * SimGame, takes actions from a bot or from the given list, hands each to the game and prints a
 * snapshot taken afterwards. The small helpers form the nested arrays and objects that go into
 * those lines as ready JSON.
 */
#include "tools/bubble-sim/Play.h"

#include <array>
#include <cstdio>
#include <memory>

#include "tools/bubble-sim/Bots.h"
#include "tools/bubble-sim/JsonLine.h"
#include "tools/bubble-sim/SimGame.h"
#include "tools/bubble-sim/Verify.h"

namespace sim {
namespace {

std::string GridJson(const std::vector<Cell>& grid) {
  std::string s = "[";
  for (const Cell& c : grid) {
    // A size of 1 means only the opening bracket is there, so the first cell gets no comma.
    if (s.size() > 1) s += ',';
    s += '[' + std::to_string(c.x) + ',' + std::to_string(c.y) + ',' + std::to_string(c.id) + ',' +
         std::to_string(c.subID) + ',' + std::to_string(c.dataValue) + ',' + std::to_string(c.effectID) + ']';
  }
  return s + "]";
}

std::string ActionText(const Action& a) {
  // The first match wins: lantern, booster, swap, then angle. No lantern is 0, but no booster is
  // negative, because 0 is a valid index into the names.
  if (a.lantern) return "lantern:" + std::to_string(a.lantern);
  if (a.booster >= 0) return std::string("booster:") + BOOSTER_NAMES[a.booster];
  return a.swap ? "swap" : FormatAngle(a.angle);
}

std::string BoostersJson(const std::array<int, 7>& counts) {
  std::string s = "{";
  for (int i = 0; i < 7; ++i) {
    if (i) s += ',';
    s += JsonLine::Quote(BOOSTER_NAMES[i]) + ':' + std::to_string(counts[i]);
  }
  return s + "}";
}

// Fill levels with two decimals; a lantern the level does not have is null.
std::string LanternsJson(const std::array<double, 4>& fills) {
  // Fills of 0.5, -1, 1 and 0 give [0.50,null,1.00,0.00].
  std::string s = "[";
  for (size_t i = 0; i < fills.size(); ++i) {
    if (i) s += ',';
    if (fills[i] < 0) {
      s += "null";
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%.2f", fills[i]);
      s += buf;
    }
  }
  return s + "]";
}

}  // namespace

// Returns false only when the game can't be opened, before anything is printed. With a null out
// the game is played just the same and only the summary is filled.
bool PlayLevel(const SimOptions& o, std::ostream* out, RunSummary& summary, std::string& error) {
  SimGame game;
  game.SetEndless(o.endless);
  if (!game.Open(o.endless ? 1 : o.level, o.levelPath, o.seed, error, o.extraMoves, o.coins, o.boosters)) return false;

  Snapshot start = game.Snap();
  if (out) {
    JsonLine line;
    line.Field("event", "start");
    // The level is a number when chosen by number, but a string for the endless board or a path.
    if (o.endless)
      line.Field("level", "endless");
    else if (o.levelPath.empty())
      line.Field("level", o.level);
    else
      line.Field("level", o.levelPath);
    line.Field("seed", o.seed)
        .Field("remaining", start.remaining)
        .Field("kitsRequired", start.kitsRequired)
        .Raw("lanterns", LanternsJson(start.lanterns))
        .Real("minAngle", game.MinAngle())
        .Real("maxAngle", game.MaxAngle())
        .Raw("grid", GridJson(start.grid));
    *out << line.str();
  }

  // Both bots live outside the loop because they carry state from one action to the next: the
  // generator, and the greedy bot's memory of having just swapped.
  RandomBot randomBot(o.seed);
  GreedyBot greedyBot(o.aimNoise, o.seed);
  size_t next = 0;
  int actions = 0;
  bool stalled = false;
  // The limit counts actions, so swaps and lantern taps use it up as well as throws.
  while (game.Playing() && actions < o.maxShots && (!o.endless || game.frames() < ENDLESS_MAX_FRAMES)) {
    Action a;
    if (o.bot == Bot::Random)
      a = randomBot.Next(game);
    else if (o.bot == Bot::Greedy)
      a = greedyBot.Next(game);
    else if (next < o.shots.size())
      a = o.shots[next++];
    else
      break;
    ++actions;
    stalled = !game.Act(a);
    summary.shots = game.Throws();
    Snapshot s = game.Snap();
    if (out) {
      JsonLine line;
      line.Field("event", "shot")
          .Field("n", actions)
          .Field("action", ActionText(a))
          .Raw("grid", GridJson(s.grid))
          .Field("score", s.score)
          .Field("kitsRescued", s.kitsRescued)
          .Field("kitsRequired", s.kitsRequired)
          .Field("remaining", s.remaining)
          .Field("state", s.state)
          .Raw("lanterns", LanternsJson(s.lanterns))
          .Field("effect", s.effect)
          .Raw("boosters", BoostersJson(s.boosters))
          .Field("coins", s.coins);
      *out << line.str();
    }
    // Tested after printing, so the action that stalled still has its line.
    if (stalled) break;
  }

  // Reached however the loop ended, a used-up shot list or a stall included.
  Outcome end = game.Finish();
  summary.result = end.result;
  summary.score = end.score;
  summary.stars = end.stars;
  if (out) {
    JsonLine line;
    line.Field("event", "end")
        .Field("result", end.result)
        .Field("score", end.score)
        .Field("stars", end.stars)
        .Field("shots", summary.shots)
        .Field("frames", static_cast<std::int64_t>(game.frames()));
    // How long an endless run lasted, in seconds of game time.
    if (o.endless) line.Real("seconds", static_cast<double>(game.frames()) / 60);
    *out << line.str();
  }
  return true;
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult parsed = ParseArgs(args);
  // Help comes before the options check, so asking for it exits with 0 even if no options were
  // parsed. Bad arguments give 2, a failed run 1.
  if (parsed.help) {
    out << Usage();
    return 0;
  }
  if (!parsed.options) {
    err << "bubble-sim: " << parsed.error << "\n";
    return 2;
  }
  const SimOptions& o = *parsed.options;
  std::string error;
  if (o.verify) {
    if (!RunVerify(o, out, error)) {
      err << "bubble-sim: " << error << "\n";
      return 1;
    }
    return 0;
  }
  RunSummary summary;
  if (!PlayLevel(o, &out, summary, error)) {
    err << "bubble-sim: " << error << "\n";
    return 1;
  }
  out.flush();
  return 0;
}

}  // namespace sim
