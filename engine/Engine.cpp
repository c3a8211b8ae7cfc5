/*
 * Runs one frame as a fixed series of steps and lets back ends hook into four of them. Hooks of
 * one phase run in the order they were added, and they survive Reset.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

struct HookEntry {
  int id;
  Phase phase;
  Engine::Hook hook;
};

std::vector<HookEntry>& Hooks() {
  static std::vector<HookEntry> hooks;
  return hooks;
}
// Ids start at 1 and are not reused after removal.
int g_nextHook = 1;

void RunHooks(Phase phase) {
  auto& hooks = Hooks();
  for (size_t i = 0; i < hooks.size(); ++i)
    if (hooks[i].phase == phase) hooks[i].hook();
}

}  // namespace

int Engine::AddHook(Phase phase, Hook hook) {
  int id = g_nextHook++;
  Hooks().push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(Hooks(), [id](const HookEntry& h) { return h.id == id; });
}

void Engine::Tick() {
  World& world = World::Get();
  Time::Advance();
  Input::BeginFrame();
  RunHooks(Phase::Input);
  SceneManager::ProcessPendingSwitch();
  // Starts come before updates, so a component starts before its first Update.
  world.RunStarts();
  world.RunUpdates();
  world.RunSequences();
  RunHooks(Phase::Physics);
  RunHooks(Phase::Animation);
  // Destruction precedes drawing, so objects removed this frame are not drawn.
  world.RunDestroys();
  RunHooks(Phase::Render);
}

void Engine::Reset() {
  World::Get().DestroyAll();
  SceneManager::Reset();
  Time::Reset();
  Input::Reset();
}

}  // namespace engine
