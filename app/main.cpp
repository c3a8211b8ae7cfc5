// The game program: opens the window and runs the scenes from the start-up scene on.
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlatformPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Threads.h"
#include "engine/render/Fonts.h"
#include "play/GameSceneRandomizeControl.h"
#include "rules/GlobalData.h"
#include "services/PrefKeys.h"
#include "services/SaveNotice.h"

namespace {

// "--level N" opens level N at once instead of the start-up scene (benchmarks, play-testing).
int LevelArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--level") == 0) return std::atoi(argv[i + 1]);
  return 0;
}

// "--seed S" deals the same bubbles at every launch (measuring, reproducing a report); false with
// `seed` untouched when the option is absent, and a note on stderr when its value is no number.
bool SeedArgument(int argc, char** argv, const std::string& program, std::uint64_t& seed) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") != 0) continue;
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    char* end = nullptr;
    errno = 0;
    unsigned long long parsed = std::strtoull(value, &end, 10);
    if (*value == '\0' || *value == '-' || *end != '\0' || errno == ERANGE) {
      std::fprintf(stderr, "%s: --seed wants a whole number, not '%s'; dealing at random\n", program.c_str(), value);
      return false;
    }
    seed = parsed;
    return true;
  }
  return false;
}

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return true;
  return false;
}

// The name the program was started by (puffy-pop when installed, bubble in the build folder).
std::string ProgramName(const char* argv0) {
  std::string name = argv0 && *argv0 ? argv0 : "bubble";
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The window as the player left it (its size out of full screen, and full screen or not), kept in
// the platform's key-value store for the next start.
constexpr const char* kWindowWidth = "WindowWidth";
constexpr const char* kWindowHeight = "WindowHeight";
constexpr const char* kWindowFullscreen = "WindowFullscreen";

engine::WindowSize LastWindow() {
  return {engine::PlatformPrefs::GetInt(kWindowWidth, 0), engine::PlatformPrefs::GetInt(kWindowHeight, 0)};
}

void KeepWindow() {
  if (!engine::Platform::isOpen()) return;
  engine::WindowSize size = engine::Platform::windowedSize();
  if (size.w <= 0 || size.h <= 0) return;
  engine::PlatformPrefs::SetInts({{kWindowWidth, size.w},
                                  {kWindowHeight, size.h},
                                  {kWindowFullscreen, engine::Platform::isFullscreen() ? 1 : 0}});
}

constexpr const char* kHelp =
    "Usage: %s [--level N] [--seed S] [--help] [--version]\n"
    "Puffy Pop, a bubble shooter: aim from the bottom, pop groups of three, rescue every kit.\n"
    "\n"
    "  --level N   open level N at once (a level you could play) instead of the start screen\n"
    "  --seed S    deal the same bubbles at every launch (S a whole number)\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Controls: mouse or touch; or Left/Right to aim (held keys turn faster), Space or Enter to\n"
    "throw, Tab or S to swap, 1-4 for the lanterns, Escape to go back; a game pad's stick or\n"
    "d-pad, A, X and B do the same. In menus and on the map the arrows or Tab move a focus ring\n"
    "and Enter presses. F11 or Alt+Enter toggles full screen.\n"
    "Progress is saved in $XDG_DATA_HOME/BubbleStudio/BubbleShooter (~/.local/share/... by default).\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  if (HasFlag(argc, argv, "--help") || HasFlag(argc, argv, "-h")) {
    std::printf(kHelp, program.c_str());
    return 0;
  }
  if (HasFlag(argc, argv, "--version")) {
    std::printf("Puffy Pop %s\n", BUBBLE_VERSION);
    return 0;
  }
  engine::Debug::Log("Bubble shooter starting");
  // A new deal at every launch unless a seed is given; tests and bubble-sim seed the generator
  // themselves.
  auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  SeedArgument(argc, argv, program, seed);
  engine::Random::InitState(seed);
  GameSceneRandomizeControl::InitState(seed);
  // The level files, the tutorial list and the font lookup are read while the window opens.
  auto load = [] {
    GlobalData::LoadLevelData();
    GlobalData::LoadTutorial();
    engine::Fonts::FontPath(false);
    engine::Fonts::FontPath(true);
  };
  std::thread loader;
  if (engine::platform::HelperThreadsAvailable())
    loader = std::thread(load);
  else
    load();
  std::string error;
  bool opened = engine::Platform::Open("Puffy Pop", 540, 960, &error, LastWindow());
  if (loader.joinable()) loader.join();
  if (!opened) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return 1;
  }
  if (engine::PlatformPrefs::GetInt(kWindowFullscreen, 0) == 1) engine::Platform::ToggleFullscreen();
  // A win recorded just before the last run ended may not have reached the coin balance yet.
  Progress::RepairAtStart();
  content::RegisterScenes();
  int level = LevelArgument(argc, argv);
  if (level >= 1 && level <= GlobalData::LEVEL_COUNT && GlobalData::IsLevelPlayable(level)) {
    GlobalData::gameMode = GlobalData::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(level);
    engine::SceneManager::LoadSceneNow("GameScene");
  } else {
    if (level != 0) std::fprintf(stderr, "%s: no playable level %d; starting as usual\n", program.c_str(), level);
    engine::SceneManager::LoadSceneNow(content::STARTUP_SCENE);
  }
  // A save that fails from now on is told on screen, whatever the scene.
  SaveNotice::Ensure();
  // Runs until the quit menu or the window's close button ends it. In the browser it never returns:
  // every save has been kept as it was made.
  engine::Platform::Run();
  // Whatever the player changed since the last save is kept (the store writes only when changed).
  Progress::Save();
  KeepWindow();
  engine::Engine::Reset();
  engine::Platform::Close();
  return 0;
}
