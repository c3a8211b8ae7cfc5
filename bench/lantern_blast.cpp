// The lanterns' heaviest moments on a full board at 1080 x 1920: the longest logic tick while a
// bubble with all four powers lands and its dragon blast pops nine rows, and the headless frame
// time while the dragon's birds, bursts and sweeps are all on screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "board/BubbleBoard.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "bubble/Effect.h"
#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"
#include "services/PlayerPrefs.h"

namespace {

constexpr int kLevel = 50, kRows = 14, kHoleX = 5, kHoleY = 6;
constexpr int WARM_FRAMES = 30;

double ThreadMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// A shipped level's settings with every lantern and a board full from row 1 to row 14 (one hole
// where the powered bubble lands, one kit at the top so the level goes on).
bool LoadFullBoard() {
  std::optional<std::string> text = engine::Resources::LoadText(MapData::ResourcePath(kLevel));
  if (!text) return false;
  std::string level = std::regex_replace(*text, std::regex(R"re("@(bombFill|horzFill|snakeFill|fireFill)": "[0-9.]+")re"),
                                         "\"@$1\": \"0.50\"");
  std::string cells;
  for (int y = 1; y <= kRows; ++y)
    for (int x = 0; x < 12; ++x) {
      if (x == kHoleX && y == kHoleY) continue;
      if (!cells.empty()) cells += ",\n";
      cells += R"({"@typeID": ")" + std::to_string((x / 2 + y) % 4) + R"(", "@normalBubbleSubType": ")" +
               (x == 6 && y == kRows ? "51" : "0") + R"(", "@grid_x": ")" + std::to_string(x) +
               R"(", "@grid_y": ")" + std::to_string(y) + R"(", "@dataValue": "-1"})";
    }
  size_t start = level.find("\"Bubble\"");
  if (start == std::string::npos) return false;
  level = level.substr(0, start) + "\"Bubble\": [" + cells + "]\n  }\n}\n";
  MapData& map = GlobalData::PreloadedMapData[kLevel];
  map = MapData();
  return map.LoadFromText(level, "full_board.json");
}

struct Blast {
  engine::Harness harness{5};
  bool ok = false;

  Blast() {
    Utilities::PlayerPrefs::Reload();
    engine::Screen::SetSize(1080, 1920);
    GlobalData::Reset();
    GlobalData::gameMode = GlobalData::PUZZLE_MODE;
    GlobalData::DataLoaded = true;
    if (!LoadFullBoard()) return;
    GlobalData::SetCurrentLevel(kLevel);
    content::RegisterGameScene();
    harness.LoadScene("GameScene");
    harness.RunUntil([] { return GameplayController::Instance && GameplayController::Instance->gameStarted; }, 60 * 30);
    GameplayController* gc = GameplayController::Instance;
    harness.RunUntil([gc] { return gc->_loadedBubble && !gc->_loadedBubble->isMoving && !gc->isShooting; }, 60 * 20);
    for (int type = 1; type <= 4; ++type) {
      gc->UpdateBottleStatus(Bottle::ByType(type)->colour, true);
      harness.RunFrames(1);
      gc->bottles->UseBottle(type);
    }
    harness.RunSeconds(3);
    ok = gc->_loadedBubble && gc->_loadedBubble->effectID == Bubble::EFFECT_ALL;
  }

  // The powered bubble lands in the hole, as the board's meeting test would put it there.
  void Land() {
    GameplayController* gc = GameplayController::Instance;
    BubbleBoard* board = gc->_bubbleBoard.get();
    Bubble* b = gc->_loadedBubble.get();
    gc->_loadedBubble = nullptr;
    engine::Vector3 cell = board->CellLocalPosition(kHoleX, kHoleY);
    b->transform().SetPosition(board->transform().position() + engine::Vector3(cell.x, cell.y, 0));
    b->isMoving = true;
    gc->isShooting = true;
    gc->_flyingBubbles.emplace_back(b);
    board->AddFlyingBubble(b, kHoleX, kHoleY);
  }
};

void BM_LongestTickOfTheDragonBlast(benchmark::State& state) {
  double longest = 0, total = 0;
  int frames = 0, popped = 0;
  for (auto _ : state) {
    Blast blast;
    if (!blast.ok) {
      state.SkipWithError("the dragon egg was not loaded");
      return;
    }
    size_t before = GameplayController::Instance->_bubbleBoard->_bubbleList.size();
    blast.Land();
    for (int frame = 0; frame < 60 * 10; ++frame) {
      double t0 = ThreadMicros();
      engine::Engine::Tick();
      double us = ThreadMicros() - t0;
      longest = std::max(longest, us);
      total += us;
      ++frames;
    }
    popped = static_cast<int>(before - GameplayController::Instance->_bubbleBoard->_bubbleList.size());
  }
  state.counters["longest_tick_us"] = longest;
  state.counters["mean_tick_us"] = frames ? total / frames : 0;
  state.counters["bubbles_taken"] = popped;
}
BENCHMARK(BM_LongestTickOfTheDragonBlast)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrameDuringTheDragon(benchmark::State& state) {
  std::vector<double> times;
  int mostCells = 0;
  engine::HeadlessRenderer renderer(1080, 1920);
  for (auto _ : state) {
    Blast blast;
    if (!blast.ok) {
      state.SkipWithError("the dragon egg was not loaded");
      return;
    }
    // The board has been on screen for a while before the throw: its art is made by then.
    for (int frame = 0; frame < WARM_FRAMES; ++frame) {
      engine::Engine::Tick();
      engine::Graphics::DrawFrame(renderer);
    }
    blast.Land();
    // From the burst through the birds' flight to the end of the sweeps.
    for (int frame = 0; frame < 60 * 2; ++frame) {
      engine::Engine::Tick();
      double t0 = ThreadMicros();
      engine::Graphics::DrawFrame(renderer);
      times.push_back(ThreadMicros() - t0);
      if (Effect::instance) mostCells = std::max(mostCells, Effect::instance->ActiveCellEffects());
    }
  }
  // The slowest frames rasterise an effect's art at a size first seen.
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) { return sorted.empty() ? 0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))]; };
  double total = 0;
  for (double t : times) total += t;
  state.counters["median_frame_us"] = at(0.5);
  state.counters["p90_frame_us"] = at(0.9);
  state.counters["longest_frame_us"] = at(1.0);
  state.counters["mean_frame_us"] = times.empty() ? 0 : total / times.size();
  state.counters["most_cell_effects"] = mostCells;
}
BENCHMARK(BM_HeadlessFrameDuringTheDragon)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
