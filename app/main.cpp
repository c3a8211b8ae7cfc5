// The game program: opens the window and runs the scenes from the start-up scene on.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/Fonts.h"
#include "rules/GlobalData.h"
#include "services/PlayerPrefs.h"

int main() {
  engine::Debug::Log("Bubble shooter starting");
  // A new deal at every launch; tests and bubble-sim seed the generator themselves.
  engine::Random::InitState(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // The level files and the font lookup are read while the window opens.
  std::thread loader([] {
    GlobalData::LoadLevelData();
    engine::Fonts::FontPath(false);
    engine::Fonts::FontPath(true);
  });
  std::string error;
  bool opened = engine::Platform::Open("Puffy Pop", 540, 960, &error);
  loader.join();
  if (!opened) {
    std::fprintf(stderr, "bubble: %s\n", error.c_str());
    return 1;
  }
  content::RegisterScenes();
  engine::SceneManager::LoadSceneNow(content::STARTUP_SCENE);
  // Runs until the quit menu or the window's close button ends it.
  engine::Platform::Run();
  // Whatever the player changed since the last save is kept (the store writes only when changed).
  Utilities::PlayerPrefs::Flush();
  engine::Engine::Reset();
  engine::Platform::Close();
  return 0;
}
