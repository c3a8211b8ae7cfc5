/*
 * Wraps the engine for headless runs, with a full reset at both ends and a temporary data folder
 * that is removed afterwards. The engine's state is global, so two harnesses alive at once would
 * share it. Frames pass only through Engine::Tick, and injected input takes effect at the next
 * one.
 */
#include "engine/Harness.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlatformPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"

namespace engine {

Harness::Harness(std::uint64_t seed) : log_(true) {
  Engine::Reset();
  Random::InitState(seed);
  dataFolder_ = platform::MakeTemporaryFolder("/tmp/bubble-harness-").value_or("");
  Application::SetPersistentDataPathForTesting(dataFolder_);
  PlatformPrefs::Reload();
}

Harness::~Harness() {
  Engine::Reset();
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ec);
  Application::SetPersistentDataPathForTesting("");
  PlatformPrefs::Reload();
}

void Harness::Build(const std::function<void()>& builder) {
  World::Get().BeginConstruction();
  builder();
  World::Get().EndConstruction();
}

bool Harness::LoadScene(std::string_view name) { return SceneManager::LoadSceneNow(name); }

void Harness::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Tick();
}

bool Harness::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Engine::Tick();
  }
  // Checks once more after the last frame, so maxFrames 0 still tests pred.
  return pred();
}

// Rounds to the nearest frame: 0.99 s is 59.4 frames, plus 0.5 is 59.9, cut to 59.
void Harness::RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

void Harness::Tap(Vector2 pos) {
  PointerDown(pos);
  RunFrames(1);
  PointerUp(pos);
  RunFrames(1);
}

bool Harness::SaveScreenshot(const std::string& path, int width, int height) {
  HeadlessRenderer r(width, height);
  if (!r.ok()) return false;
  Graphics::DrawFrame(r);
  return r.SavePng(path);
}

void Harness::PressKey(KeyCode key) {
  Input::InjectKey(key, true);
  // Key releases are not held back as those of fast taps are, so without this frame GetKey would
  // never be true.
  RunFrames(1);
  Input::InjectKey(key, false);
  RunFrames(1);
}

}  // namespace engine
