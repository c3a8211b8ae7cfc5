/*
 * Turns the argument list into one SimOptions value or one error line. ParseArgs walks the
 * arguments once, passes number, shot and range values to small parsers that accept a text only as
 * a whole, and notes which options it has seen. Combinations are judged after the walk, so a
 * conflict is found whichever option comes first. The options are stored in the result as the last
 * step, so a failure or a call for help leaves them empty.
 */
#include "tools/bubble-sim/SimOptions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace sim {
namespace {

// The upper bound for both --level and --levels. The error messages below and the default
// lastLevel in SimOptions.h spell out 300 themselves, so they have to change together with it.
constexpr int LEVEL_COUNT = 300;

// Succeeds only when the digits reach the end of the text: "12" gives 12, while "12x", " 12",
// "+12" and a number too large for T fail. After "12x" out already holds 12, so a caller must not
// use out after a false.
template <typename T>
bool ParseInteger(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The same whole-text rule as for integers. from_chars also reads "inf" and "nan", which the
// isfinite test turns away.
bool ParseDouble(std::string_view text, double& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Cuts the list at its commas and adds one action per item: "90,swap,lantern:2" gives an aim at
// 90, a swap and a tap on lantern 2. An empty item falls through to the angle branch and fails
// there, so an empty list, a doubled comma and a comma at the end are errors. On failure the items
// before the bad one stay in out.
bool ParseShots(std::string_view list, std::vector<Action>& out, std::string& error) {
  size_t start = 0;
  while (true) {
    size_t comma = list.find(',', start);
    std::string_view item = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    Action a;
    if (item == "swap") {
      a.swap = true;
    } else if (item.substr(0, 8) == "lantern:") {
      if (!ParseInteger(item.substr(8), a.lantern) || a.lantern < 1 || a.lantern > 4) {
        error = "--shots: '" + std::string(item) + "' names no lantern (lantern:1 to lantern:4)";
        return false;
      }
    } else if (item.substr(0, 8) == "booster:") {
      std::string_view name = item.substr(8);
      // The index of the matching name is the booster number, so the order of BOOSTER_NAMES
      // matters. With no match booster keeps its -1, which the next test reports.
      for (int i = 0; i < 7; ++i)
        if (name == BOOSTER_NAMES[i]) a.booster = i;
      if (a.booster < 0) {
        error = "--shots: '" + std::string(item) +
                "' names no booster (rainbow, superaim, superswap, dragonegg, antizaviruz, antideath, antidrain)";
        return false;
      }
    } else if (!ParseDouble(item, a.angle) || a.angle < 0 || a.angle > 180) {
      error = "--shots: '" + std::string(item) + "' is neither an angle from 0 to 180, 'swap', 'lantern:T' nor 'booster:NAME'";
      return false;
    }
    out.push_back(a);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// Reads "10-20" as first 10 and last 20, and a lone "7" as the range 7 to 7. The split is at the
// first dash, so "-5" has an empty first half and fails. Bounds and order are checked once at the
// end for both forms.
bool ParseRange(std::string_view text, int& first, int& last) {
  size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!ParseInteger(text, first)) return false;
    last = first;
  } else if (!ParseInteger(text.substr(0, dash), first) || !ParseInteger(text.substr(dash + 1), last)) {
    return false;
  }
  return first >= 1 && last <= LEVEL_COUNT && first <= last;
}

}  // namespace

const char* Usage() {
  return "usage: bubble-sim --level N|PATH [--seed S] [--shots LIST] [--bot greedy|random] [--max-shots K]\n"
         "       bubble-sim --endless [--seed S] [--shots LIST] [--bot greedy|random] [--max-shots K]\n"
         "                  [--aim-noise D] [--extra-moves N] [--coins N] [--boosters N]\n"
         "       bubble-sim --verify [--levels A-B] [--runs R] [--jobs J] [--report FILE] [--aim-noise D]\n"
         "                  [--extra-moves N]\n";
}

// to_chars without a precision writes the shortest text that reads back as the same double, such
// as 62.5 or 90. That takes at most 24 characters, so the buffer is large enough. It adds no
// terminating zero, hence the string is built from the two pointers.
std::string FormatAngle(double angle) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, angle);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

ParseResult ParseArgs(const std::vector<std::string>& args) {
  ParseResult result;
  SimOptions o;
  // haveLevel tells that something to play was named. singleOnly and verifyOnly tell that an
  // option of one mode was seen, and the two names keep the latest such option for the error
  // message.
  bool haveLevel = false, haveShots = false, singleOnly = false, verifyOnly = false, haveMaxShots = false;
  std::string singleName, verifyName;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.help = true;
      return result;
    }
    if (arg == "--verify") {
      o.verify = true;
      continue;
    }
    if (arg == "--endless") {
      o.endless = true;
      haveLevel = true;
      singleOnly = true;
      singleName = arg;
      // An explicit --max-shots wins in either order: given earlier it blocks this default, given
      // later it overwrites it.
      if (!haveMaxShots) o.maxShots = ENDLESS_MAX_SHOTS;
      continue;
    }
    static const std::string_view withValue[] = {"--level", "--seed",   "--shots", "--bot",   "--max-shots",
                                                 "--levels", "--runs", "--jobs",  "--report", "--aim-noise", "--extra-moves",
                                                 "--coins", "--boosters"};
    bool known = false;
    for (std::string_view name : withValue) known = known || arg == name;
    if (!known) return fail("unknown option '" + arg + "'");
    if (i + 1 >= args.size()) return fail(arg + " needs a value");
    // The next argument is taken as the value even when it starts with dashes, and the increment
    // keeps the loop from reading it again as an option.
    const std::string& value = args[++i];

    if (arg == "--level") {
      haveLevel = true;
      int n = 0;
      // A text that is not wholly a number is a path, so "7" is level 7 and "7.json" is a file.
      // Each branch clears what the other sets, so the last --level counts and level is 0 whenever
      // a path is used.
      if (ParseInteger(std::string_view(value), n)) {
        if (n < 1 || n > LEVEL_COUNT) return fail("--level: " + value + " is not a level from 1 to 300");
        o.level = n;
        o.levelPath.clear();
      } else {
        o.level = 0;
        o.levelPath = value;
      }
    } else if (arg == "--seed") {
      if (!ParseInteger(std::string_view(value), o.seed)) return fail("--seed: '" + value + "' is not a whole number");
    } else if (arg == "--shots") {
      haveShots = true;
      o.shots.clear();
      // ParseShots has already put its message into result.error, so the result is returned
      // without going through fail.
      if (!ParseShots(value, o.shots, result.error)) return result;
    } else if (arg == "--bot") {
      if (value == "greedy")
        o.bot = Bot::Greedy;
      else if (value == "random")
        o.bot = Bot::Random;
      else
        return fail("--bot: '" + value + "' is neither 'greedy' nor 'random'");
    } else if (arg == "--max-shots") {
      haveMaxShots = true;
      if (!ParseInteger(std::string_view(value), o.maxShots) || o.maxShots < 0)
        return fail("--max-shots: '" + value + "' is not a count");
    } else if (arg == "--aim-noise") {
      if (!ParseDouble(value, o.aimNoise) || o.aimNoise < 0 || o.aimNoise > 45)
        return fail("--aim-noise: '" + value + "' is not a spread from 0 to 45 degrees");
    } else if (arg == "--extra-moves") {
      if (!ParseInteger(std::string_view(value), o.extraMoves) || o.extraMoves < 0 || o.extraMoves > 500)
        return fail("--extra-moves: '" + value + "' is not a count from 0 to 500");
    } else if (arg == "--coins" || arg == "--boosters") {
      int& target = arg == "--coins" ? o.coins : o.boosters;
      if (!ParseInteger(std::string_view(value), target) || target < 0 || target > 1'000'000'000)
        return fail(arg + ": '" + value + "' is not a count from 0 to 1000000000");
    } else if (arg == "--levels") {
      if (!ParseRange(value, o.firstLevel, o.lastLevel))
        return fail("--levels: '" + value + "' is not a range A-B within 1-300");
    } else if (arg == "--runs") {
      if (!ParseInteger(std::string_view(value), o.runs) || o.runs < 1) return fail("--runs: '" + value + "' is not a positive count");
    } else if (arg == "--jobs") {
      if (!ParseInteger(std::string_view(value), o.jobs) || o.jobs < 1 || o.jobs > 256)
        return fail("--jobs: '" + value + "' is not a count from 1 to 256");
    } else {
      // Only --report is left here. A new name in withValue needs its own branch above, or its
      // value would land in reportPath, and also a place in the tests below, or it would count as
      // an option of --verify.
      o.reportPath = value;
    }
    if (arg == "--aim-noise" || arg == "--extra-moves") continue;  // alone or in a verification
    bool single = arg == "--level" || arg == "--seed" || arg == "--shots" || arg == "--bot" || arg == "--max-shots" ||
                  arg == "--coins" || arg == "--boosters";
    if (single) {
      singleOnly = true;
      singleName = arg;
    } else {
      verifyOnly = true;
      verifyName = arg;
    }
  }

  // The mode is known only now, as --verify may come last. "--level 5 --runs 3" ends here with
  // "--runs needs --verify".
  if (o.verify) {
    if (singleOnly) return fail(singleName + " cannot be used with --verify");
  } else {
    if (verifyOnly) return fail(verifyName + " needs --verify");
    if (!haveLevel) return fail("--level, --endless or --verify is required");
    if (o.endless && (o.level != 0 || !o.levelPath.empty())) return fail("--endless and --level cannot be used together");
    // No move limit to extend, and the endless bot aims without a stray.
    if (o.endless && o.extraMoves != 0) return fail("--extra-moves cannot be used with --endless");
    if (o.endless && o.aimNoise > 0) return fail("--aim-noise cannot be used with --endless");
    if (haveShots && o.bot != Bot::None) return fail("--shots and --bot cannot be used together");
    // Tests the value and not the presence of the option, so "--aim-noise 0" passes with any bot
    // or none.
    if (o.aimNoise > 0 && o.bot != Bot::Greedy) return fail("--aim-noise needs --bot greedy");
  }
  result.options = std::move(o);
  return result;
}

}  // namespace sim
