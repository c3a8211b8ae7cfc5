#pragma once
// Owns every live scene object and drives the component life cycle and the sequences.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class World {
 public:
  static World& Get();

  GameObject* CreateObject(std::string name, Transform* parent);
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

  // While constructing (a template or a scene being built), Awake and OnEnable wait until the
  // whole tree exists, so a component's Awake can find its siblings and children.
  void BeginConstruction();
  void EndConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

  void ScheduleDestroy(GameObject* obj, float delay);
  void ScheduleDestroy(Component* comp);

  // Frame phases, called by the engine loop.
  void RunStarts();
  void RunUpdates();
  void RunSequences();
  void RunDestroys();

  // Scene handles: 0 is the persistent scene of objects that survive scene changes.
  int currentSceneHandle() const { return sceneHandle_; }
  void BeginNewScene();                   // destroys every object not marked to survive
  void MarkPersistent(GameObject* obj);
  void DestroyAll();                      // everything, persistent objects too

  // Internal hooks used by GameObject and Component.
  void RegisterComponent(std::shared_ptr<Component> c);
  void RegisterHost(Component* c);
  void QueueStart(Component* c);
  SequenceId NextSequenceId() { return ++lastSequenceId_; }

 private:
  World() = default;
  void DestroyNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void Compact();

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<Component>> components_;  // creation order
  // The components whose class has an Update of its own, in creation order, remade after the
  // list above changes: the tick walks these only.
  std::vector<Component*> updaters_;
  bool updatersStale_ = true;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> hosts_;
  struct PendingDestroy {
    std::weak_ptr<GameObject> obj;
    std::weak_ptr<Component> comp;
    double at;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<GameObject*> constructed_;
  int constructionDepth_ = 0;
  int sceneHandle_ = 1;
  bool needsCompact_ = false;
  SequenceId lastSequenceId_ = 0;
};

}  // namespace engine
