// The board's two heaviest resolutions on a full 12-column, 40-row board: one pop that drops the
// whole board below it, and an all-four-powers area with chain reactions through 20 power bubbles.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "tests/support/BoardRules.h"

using boardtest::RulesScene;

namespace {

constexpr int ROWS = 40;

// Rows from the top down: the top row holds only two reds at its left end; below it every cell
// holds a bubble, coloured so that no colour touches itself.
std::string HangingBoard(int rows) {
  std::string out = "r r\n";
  const char* colours = "byg";
  for (int y = rows - 2; y >= 0; --y) {
    int columns = y % 2 == 1 ? 11 : 12;
    for (int x = 0; x < columns; ++x) {
      out += x ? " " : "";
      out += colours[(x + 2 * (y % 3)) % 3];
    }
    out += '\n';
  }
  return out;
}

// The thrown red completes the top row's three reds; everything below them drops: 402 bubbles
// with 36 rows, 449 with 40.
void BM_UpdateProcessListDropsTheBoard(benchmark::State& state) {
  int rows = static_cast<int>(state.range(0));
  std::string picture = HangingBoard(rows);
  int drops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<RulesScene>();
    s->Make(picture);
    s->Throw(1, 2, rows - 1);
    state.ResumeTiming();
    s->board->UpdateProcessList();
    state.PauseTiming();
    drops = s->Drops();
    s.reset();  // the scene's teardown is not part of the resolution
    state.ResumeTiming();
  }
  state.counters["drops"] = drops;
}
BENCHMARK(BM_UpdateProcessListDropsTheBoard)->Arg(36)->Arg(40)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A full board with 20 power bubbles around the middle rows and an all-four-powers bubble at its centre.
struct PowerBoard {
  RulesScene s;
  Bubble* root = nullptr;
  std::vector<std::pair<Bubble*, int>> effects;  // every bubble's power bits, restored between runs

  PowerBoard() {
    std::string picture;
    for (int y = ROWS - 1; y >= 0; --y) {
      int columns = y % 2 == 1 ? 11 : 12;
      for (int x = 0; x < columns; ++x) picture += std::string(x ? " " : "") + "bryg"[(x * 7 + y * 3) % 4];
      picture += '\n';
    }
    s.Make(picture);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> column(0, 10), row(ROWS / 2 - 6, ROWS / 2 + 6), bits(1, 15);
    root = s.board->GetBubbleAt(5, ROWS / 2);
    root->effectID = Bubble::EFFECT_ALL;
    for (int placed = 0; placed < 20;) {
      Bubble* b = s.board->GetBubbleAt(column(rng), row(rng));
      if (!b || b->effectID != 0) continue;
      b->effectID = bits(rng);
      ++placed;
    }
    for (const auto& r : s.board->_bubbleList) effects.emplace_back(r.get(), r->effectID);
  }

  void Reset() {
    s.board->ClearProcessList();
    for (auto [b, effect] : effects) {
      b->effectID = effect;
      b->dieDelayCount = 0;
      b->isInSpecialList = false;
      b->linkedSpecialList.clear();
      b->rootDelay = nullptr;
    }
    s.board->movingDelay = 0;
    GameplayController::DROP_DELAY_TIME = 0;
  }
};

void BM_AllFourPowersWithChainReactions(benchmark::State& state) {
  PowerBoard board;
  size_t taken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    board.Reset();
    state.ResumeTiming();
    board.s.board->UpdateProccessListForSpecialBubble(board.root, &board.s.board->_connectedList, nullptr);
    benchmark::DoNotOptimize(board.s.board->_nextProcessList.data());
    taken = board.s.board->_nextProcessList.size();
  }
  state.counters["entries"] = static_cast<double>(taken);
}
BENCHMARK(BM_AllFourPowersWithChainReactions)->Unit(benchmark::kMicrosecond);

}  // namespace
