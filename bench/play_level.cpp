// The longest logic tick of a level (controller, board and every sequence; nothing drawn) over
// headless playthroughs of the ten levels with the most bubbles, thrown by the test bot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "board/BubbleBoard.h"
#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Input.h"
#include "engine/PlatformPrefs.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"
#include "scenes/CartController.h"
#include "tests/play/PlayBot.h"

namespace {

// Gives up to count playable levels, those with the most bubbles first. The list is shorter when
// fewer levels are playable, and empty when none is. LoadLevelData has to come first, as the loop
// reads the map table it fills.
std::vector<int> BiggestLevels(size_t count) {
  GlobalData::LoadLevelData();
  std::vector<std::pair<size_t, int>> sizes;
  for (auto& [level, map] : GlobalData::PreloadedMapData)
    if (map.isPlayable) sizes.push_back({map.bubbleData.size(), level});
  // Sorting through reverse iterators leaves the largest pair in front. Levels with equal bubble
  // counts are ordered by number, the higher first, so the choice does not depend on the order of
  // the map table.
  std::sort(sizes.rbegin(), sizes.rend());
  std::vector<int> out;
  for (size_t i = 0; i < sizes.size() && i < count; ++i) out.push_back(sizes[i].second);
  return out;
}

// One object gathers the figures of every level played, so a maximum here is over the whole run;
// maxLevel and maxFrame say where the longest tick fell.
struct TickStats {
  double maxUs = 0, totalUs = 0, loadUs = 0, maxNoSaveUs = 0;
  int maxLevel = 0, maxFrame = 0;
  struct Tick { double us; int level, frame; };
  std::vector<Tick> all;
  long frames = 0;
  int throws = 0, won = 0;
};

// Thread CPU time: the machine is shared, and wall time would count other programs' turns.
double ThreadMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// Only the engine's tick lies between the two clock readings. The clock is the calling thread's,
// so time asleep and work done on other threads are left out.
double TimedTick() {
  double t0 = ThreadMicros();
  engine::Engine::Tick();
  return ThreadMicros() - t0;
}

// Plays one level for at most 14,400 frames, four minutes at 60 a second. Each pass runs one tick,
// books its time, checks for the end, then takes at most one step of a throw. Input sent after a
// tick can therefore only affect later ticks.
void PlayLevel(int level, TickStats& stats) {
  engine::Harness h(static_cast<std::uint64_t>(level));
  Utilities::PlayerPrefs::Reload();
  engine::Screen::SetSize(1080, 1920);
  GlobalData::SetCurrentLevel(level);
  content::RegisterGameScene();
  h.LoadScene("GameScene");
  int pending = 0;  // frames until the next step of a throw
  // 0: no finger down, a new aim is wanted; 1: pressed, the move comes next; 2: moved, the release
  // comes next.
  int phase = 0;
  engine::Vector2 aim{};
  for (int frame = 0; frame < 60 * 240; ++frame) {
    // Star key and coin balance are read before the tick and compared with their values after it;
    // a difference in either marks the tick as one that saved.
    bool hadStar = Utilities::PlayerPrefs::HasKey(PrefKeys::LevelStar(level));
    int coins = engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0);
    double us = TimedTick();
    // The frames that save progress to disk (the level's record, the coin balance).
    bool saved = hadStar != Utilities::PlayerPrefs::HasKey(PrefKeys::LevelStar(level)) ||
                 coins != engine::PlatformPrefs::GetInt(PrefKeys::COIN, 0);
    if (frame < 2) {  // the scene switch and the level build, not a play tick
      stats.loadUs = std::max(stats.loadUs, us);
      // Leaving here keeps these two frames out of the maxima, the mean and the frame count, and
      // sends no input during them.
      continue;
    }
    if (!saved) stats.maxNoSaveUs = std::max(stats.maxNoSaveUs, us);
    stats.all.push_back({us, level, frame});
    if (us > stats.maxUs) {
      stats.maxUs = us;
      stats.maxLevel = level;
      stats.maxFrame = frame;
    }
    stats.totalUs += us;
    ++stats.frames;
    GameplayController* gc = GameplayController::Instance;
    if (!gc) break;
    // Reached only on the last allowed frame, so it reports a level that did not finish in time.
    // With no target the coordinates print as 0.00.
    if (frame == 60 * 240 - 1 && std::getenv("PLAY_BENCH_VERBOSE")) {
      auto t = playtest::PickTarget(gc);
      std::fprintf(stderr, "level %d stuck: throws %d shooting %d throwing %d loaded %d delay %.2f ended %d target %s (%.2f,%.2f) flying %zu boardMoving %d\n", level,
                   gc->SHOOT_COUNT, gc->isShooting, gc->isThrowing, gc->_loadedBubble ? 1 : 0, gc->shootDelay, gc->gameEnded,
                   t ? "yes" : "no", t ? t->x : 0.f, t ? t->y : 0.f, gc->_flyingBubbles.size(), gc->_bubbleBoard && gc->_bubbleBoard->IsMoving());
    }
    // The end counts only once the win or lose menu is showing, so the ticks between the level's
    // end and its menu are still measured.
    if (gc->gameEnded && (gc->state == 5 || gc->state == 4) && gc->gameSceneController &&
        ((gc->gameSceneController->WinMenu && gc->gameSceneController->WinMenu->activeSelf()) ||
         (gc->gameSceneController->LoseMenu && gc->gameSceneController->LoseMenu->activeSelf()))) {
      stats.won += gc->state == 5;
      if (std::getenv("PLAY_BENCH_VERBOSE"))
        std::fprintf(stderr, "level %d: %s after %d throws, %d frames\n", level, gc->state == 5 ? "won" : "lost",
                     gc->SHOOT_COUNT, frame);
      break;
    }
    // Nobody is there to answer the cart, so it is closed on the frame it is seen, even halfway
    // through a throw.
    if (CartController* cart = CartController::cartcontroller; cart && cart->IsShown()) cart->CloseAddExtraBubble();
    // A wait of 2 uses up two whole frames and the step comes on the third: a press on frame 100
    // is followed by the move on 103 and the release on 106.
    if (pending > 0) {
      --pending;
      continue;
    }
    if (phase == 1) {
      // The pointer moves one pixel to the right, but the release goes back to the stored aim. The
      // aim is not asked for again during a throw.
      engine::Input::InjectPointerMove({aim.x + 1, aim.y});
      phase = 2;
      pending = 2;
      continue;
    }
    if (phase == 2) {
      engine::Input::InjectPointerUp(aim);
      phase = 0;
      ++stats.throws;
      continue;
    }
    auto next = playtest::NextAimOnScreen(gc);
    // With no aim to offer the phase stays 0, so the bot is asked again on the next frame.
    if (!next) continue;
    aim = *next;
    engine::Input::InjectPointerDown(aim);
    phase = 1;
    pending = 2;
  }
}

// The levels are chosen before the timed loop, so reading the level data is not in the benchmark's
// own time. The counters come from the per-tick figures instead.
void BM_LongestLogicTick(benchmark::State& state) {
  std::vector<int> levels = BiggestLevels(10);
  TickStats stats;
  for (auto _ : state)
    for (int level : levels) PlayLevel(level, stats);
  if (std::getenv("PLAY_BENCH_VERBOSE")) {
    // Slowest first, for the list of twelve. This loses the order of play, which nothing below
    // needs.
    std::sort(stats.all.begin(), stats.all.end(), [](auto& a, auto& b) { return a.us > b.us; });
    for (size_t i = 0; i < 12 && i < stats.all.size(); ++i)
      std::fprintf(stderr, "tick %.0f us level %d frame %d\n", stats.all[i].us, stats.all[i].level, stats.all[i].frame);
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["max_tick_us"] = stats.maxUs;
  state.counters["max_tick_without_saves_us"] = stats.maxNoSaveUs;
  state.counters["mean_tick_us"] = stats.frames ? stats.totalUs / stats.frames : 0;
  state.counters["frames"] = static_cast<double>(stats.frames);
  state.counters["throws"] = stats.throws;
  state.counters["load_us"] = stats.loadUs;
  state.counters["max_level"] = stats.maxLevel;
  state.counters["max_frame"] = stats.maxFrame;
  state.counters["won"] = stats.won;
}
// The iteration count is fixed at one because a single pass already plays every chosen level.
BENCHMARK(BM_LongestLogicTick)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
