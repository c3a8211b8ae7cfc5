/*
 * Runs the game one fixed step at a time and can return it to a fresh state. Hooks of all phases
 * share one list, and Tick walks it once per phase, so within a phase they run in the order they
 * were added. Pending destruction comes after the animation hooks and before the render hooks, so
 * drawing works on what is left.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SaveStatus.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/AnimationSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIFocus.h"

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
// Counts up and is never reset, so an id is not reused after its hook is removed.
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
  world.RunStarts();
  world.RunUpdates();
  world.RunSequences();
  RunHooks(Phase::Physics);
  RunHooks(Phase::Animation);
  world.RunDestroys();
  RunHooks(Phase::Render);
}

void Engine::Reset() {
  // Objects go first, so callbacks made during their teardown still find the old time, input and
  // caches. The hooks are not touched and stay plugged in.
  World::Get().DestroyAll();
  SceneManager::Reset();
  Time::Reset();
  Input::Reset();
  UIFocus::Reset();
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Resources::ResetRoots();
  SaveStatus::Reset();
  AudioListener::Reset();
  Physics2D::ResetSettings();
  if (Graphics::activeRenderer()) Graphics::SetActiveRenderer(nullptr);
  Sprite::ClearCache();
  AudioClip::ClearCache();
  AnimationSet::ClearCache();
}

}  // namespace engine
