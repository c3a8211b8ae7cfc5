// One greedy-bot playthrough of a level, headless, as bubble-sim --verify plays each run.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/bubble-sim/Play.h"
#include "tools/bubble-sim/SimOptions.h"

namespace {

// Plays whole levels with the greedy bot, a new seed for each pass, and reports the average shots
// and share of wins. The argument is the level number.
void BM_GreedyPlaythrough(benchmark::State& state) {
  sim::SimOptions o;
  o.level = static_cast<int>(state.range(0));
  o.bot = sim::Bot::Greedy;
  o.maxShots = 400;
  std::uint64_t seed = 1;
  int shots = 0, wins = 0, runs = 0;
  for (auto _ : state) {
    o.seed = seed++;
    sim::RunSummary s;
    std::string error;
    if (!sim::PlayLevel(o, nullptr, s, error)) {
      // After SkipWithError the loop must be left by hand. Passes already finished still count in
      // the averages.
      state.SkipWithError(error.c_str());
      break;
    }
    shots += s.shots;
    wins += s.result == "won";
    ++runs;
  }
  if (runs > 0) {
    state.counters["shots"] = static_cast<double>(shots) / runs;
    state.counters["winRate"] = static_cast<double>(wins) / runs;
  }
}
BENCHMARK(BM_GreedyPlaythrough)->Arg(1)->Arg(60)->Arg(150)->Arg(240)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
