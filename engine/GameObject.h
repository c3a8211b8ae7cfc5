#pragma once
// A scene object: name, tag, active flag, a transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an object in the current scene (under parent when given).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The first active object with that name in the loaded scenes, or null.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // The object's own switch only; it can be true while an inactive parent keeps the object
  // inactive.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // On an active object outside construction, Awake runs before this returns, and so does OnEnable
  // if the component is enabled. Fields the caller sets on the result are therefore not visible to
  // them, but are to Start, which is queued.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto comp = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = comp.get();
    Attach(std::static_pointer_cast<Component>(std::move(comp)));
    return raw;
  }
  // Returns the earliest added match, or null.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth first, starting with the object itself: a match deep under the first child beats one
  // directly on the second. Unless includeInactive is set, inactive branches are skipped whole.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Same order as the single search, but collects each match; no match gives an empty vector.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Starts at the object itself and climbs to the root, ignoring whether objects are active.
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  bool IsAlive() const { return !destroyed_; }
  bool destroyPending() const { return destroyPending_; }
  // Needs an object already owned by a shared_ptr; otherwise shared_from_this throws
  // std::bad_weak_ptr.
  std::shared_ptr<GameObject> SelfOwner() { return shared_from_this(); }
  int sceneHandle() const { return sceneHandle_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  void Attach(std::shared_ptr<Component> comp);
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  void ActivateTree();    // Awake and OnEnable where they are due
  void DeactivateTree();  // OnDisable and stop sequences
  // Appends to one shared vector through the recursion, so no lists are merged on the way up.
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  // activeInHierarchy as last walked, good while no object has been switched or moved in the tree
  // since (the logic tick asks it of every component 60 times a second).
  static inline unsigned long long hierarchyEdits_ = 1;
  mutable unsigned long long activeChecked_ = 0;
  mutable bool activeCached_ = false;
  bool destroyed_ = false;
  bool destroyPending_ = false;
  // While set, attaching components or changing activity runs no callbacks.
  bool underConstruction_ = false;
  int sceneHandle_ = 0;
};

// Defined here rather than in Component.h because it needs the complete GameObject type. Without
// an owner it returns null.
template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

// Deferred to the end of the frame (or after delay seconds of game time).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* comp);
// The object (a root) survives scene changes.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
