#pragma once
// The base of every behaviour attached to a scene object, with its life cycle and its timed sequences.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Life cycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The logic tick calls it on every live component 60 times a second; this empty one runs only
  // for a class without an Update of its own, which the tick then skips.
  virtual void Update() { hasUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Runs the sequence now up to its first wait; it then resumes once per frame after the frame ticks.
  // Returns 0 (and does nothing) when the host is inactive or destroyed.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  int runningSequenceCount() const;

  bool IsAlive() const { return !destroyed_; }
  std::shared_ptr<Component> SelfOwner() const { return self_.lock(); }

 private:
  friend class GameObject;
  friend class World;
  friend class SequenceScheduler;

  GameObject* owner_ = nullptr;
  std::weak_ptr<Component> self_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and no OnDisable since
  bool destroyed_ = false;
  bool inHostList_ = false;
  bool pendingStart_ = false;
  bool hasUpdate_ = true;
  std::vector<std::unique_ptr<SequenceRecord>> sequences_;
};

}  // namespace engine
