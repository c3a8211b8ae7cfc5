/*
 * Keeps a registry of scene builders and at most one waiting switch. The load calls only record
 * the request; ProcessPendingSwitch later hands it to LoadSceneNow, which starts a new scene in
 * the World and runs the builder. All of it shares one static State.
 */
#include "engine/SceneManager.h"

#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct SceneEntry {
  std::string name;
  int buildIndex;
  SceneManager::Builder builder;
};

// An empty pending name means no switch is waiting; pendingOp is set only for an asynchronous
// request.
struct State {
  std::vector<SceneEntry> scenes;
  std::string active;
  int activeIndex = -1;
  std::string pending;
  std::shared_ptr<AsyncOperation> pendingOp;
  int loads = 0;
};

State& S() {
  static State s;
  return s;
}

// The pointer refers into the scenes vector, so it must not be used after a Register or
// ClearRegistry.
const SceneEntry* FindScene(std::string_view name) {
  for (auto& e : S().scenes)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

// Names stay unique: registering a known name replaces its index and builder in place.
void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
  for (auto& e : S().scenes)
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.builder = std::move(builder);
      return;
    }
  S().scenes.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return FindScene(name) != nullptr; }
void SceneManager::ClearRegistry() { S().scenes.clear(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!FindScene(name)) {
    Debug::LogError("LoadScene: no scene named '" + std::string(name) + "'");
    return;
  }
  S().pending = std::string(name);
  // The new request replaces a waiting one. Dropping the old operation keeps its
  // allowSceneActivation from holding this switch back.
  S().pendingOp.reset();
}

void SceneManager::LoadScene(int buildIndex) {
  for (auto& e : S().scenes)
    if (e.buildIndex == buildIndex) return LoadScene(e.name);
  Debug::LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!FindScene(name)) {
    Debug::LogError("LoadSceneAsync: no scene named '" + std::string(name) + "'");
    // An unknown name gives an operation that is already finished, so a caller waiting for isDone
    // does not wait forever.
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  op->progress = 0.9f;  // the build itself happens in one step at activation
  S().pending = std::string(name);
  S().pendingOp = op;
  return op;
}

std::string SceneManager::activeSceneName() { return S().active; }
int SceneManager::activeSceneBuildIndex() { return S().activeIndex; }

void SceneManager::ProcessPendingSwitch() {
  State& s = S();
  if (s.pending.empty()) return;
  if (s.pendingOp && !s.pendingOp->allowSceneActivation) return;
  // The request is taken out of the state before the builder runs, so a LoadScene called from the
  // builder is kept for the next call instead of being cleared here.
  std::string name = std::move(s.pending);
  s.pending.clear();
  auto op = std::move(s.pendingOp);
  LoadSceneNow(name);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  const SceneEntry* e = FindScene(name);
  if (!e) {
    Debug::LogError("LoadScene: no scene named '" + std::string(name) + "'");
    return false;
  }
  // Registering can reallocate the vector or replace this very entry, which would destroy the
  // function while it runs; the copy survives both.
  Builder builder = e->builder;  // the builder may register scenes
  World& world = World::Get();
  world.BeginNewScene();
  // Set before the builder runs, so the builder already sees the new scene as active.
  S().active = e->name;
  S().activeIndex = e->buildIndex;
  ++S().loads;
  world.BeginConstruction();
  if (builder) builder();
  world.EndConstruction();
  return true;
}

int SceneManager::loadCount() { return S().loads; }

// Keeps the registered scenes and the load count.
void SceneManager::Reset() {
  State& s = S();
  s.active.clear();
  s.activeIndex = -1;
  s.pending.clear();
  s.pendingOp.reset();
}

}  // namespace engine
