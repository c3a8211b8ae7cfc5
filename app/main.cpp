// The game program: opens the window, loads the levels and plays the game scene from level 1.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/platform/Platform.h"
#include "rules/GlobalData.h"

int main() {
  engine::Debug::Log("Bubble shooter starting");
  // A new deal at every launch; tests and bubble-sim seed the generator themselves.
  engine::Random::InitState(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::string error;
  if (!engine::Platform::Open("Puffy Pop", 540, 960, &error)) {
    std::fprintf(stderr, "bubble: %s\n", error.c_str());
    return 1;
  }
  GlobalData::LoadLevelData();
  GlobalData::gameMode = GlobalData::PUZZLE_MODE;
  // Level 1, or the first level whose file could be read.
  int first = 1;
  while (first < GlobalData::LEVEL_COUNT && !GlobalData::IsLevelPlayable(first)) ++first;
  GlobalData::SetCurrentLevel(first);
  content::RegisterGameScene();
  engine::SceneManager::LoadSceneNow("GameScene");
  engine::Platform::Run();
  engine::Engine::Reset();
  engine::Platform::Close();
  return 0;
}
