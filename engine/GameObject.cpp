/*
 * Finds scene objects and turns changes of their active state into component callbacks. An object
 * counts as active only when it and all its ancestors are switched on, so SetActive compares that
 * answer before and after the switch and walks the subtree if it changed. Flags on each component
 * record which callbacks have run, so overlapping walks do not repeat them. Creation, the start
 * queue and destruction are handed to World.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
  for (auto& o : World::Get().objects())
    if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& o : World::Get().objects())
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : World::Get().objects())
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

bool GameObject::activeInHierarchy() const {
  // The edit count is shared by all objects, so one switch anywhere makes each cached answer
  // stale. It starts at 1 and activeChecked_ at 0, so the first call walks the parents.
  if (activeChecked_ == hierarchyEdits_) return activeCached_;
  activeCached_ = true;
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) {
      activeCached_ = false;
      break;
    }
  activeChecked_ = hierarchyEdits_;
  return activeCached_;
}

void GameObject::SetActive(bool value) {
  if (value == activeSelf_ || destroyed_) return;
  // Must be read before the flag changes. Switching on a child of an inactive parent gives false
  // before and after, so no callback runs.
  bool wasActive = activeInHierarchy();
  activeSelf_ = value;
  ++hierarchyEdits_;
  OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || underConstruction_) return;
  if (nowActive)
    ActivateTree();
  else
    DeactivateTree();
}

void GameObject::ActivateTree() {
  // A child that is itself switched off ends the walk here, its whole subtree included.
  if (!activeSelf_ || destroyed_ || underConstruction_) return;
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The copied pointer keeps the component alive even if a callback changes the list.
    auto c = components_[i];
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (!activeInHierarchy()) return;  // Awake deactivated us
    if (c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
      c->enableCalled_ = true;
      c->OnEnable();
      if (!c->started_) World::Get().QueueStart(c.get());
    }
  }
  for (size_t i = 0; i < transform_.children().size(); ++i) transform_.children()[i]->gameObject()->ActivateTree();
}

void GameObject::DeactivateTree() {
  for (size_t i = 0; i < components_.size(); ++i) {
    auto c = components_[i];
    c->StopAllSequences();
    if (c->enableCalled_) {
      // Cleared before the call, so a nested deactivation from OnDisable does not call it again.
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < transform_.children().size(); ++i) {
    GameObject* child = transform_.children()[i]->gameObject();
    if (child->activeSelf_) child->DeactivateTree();
  }
}

void GameObject::Attach(std::shared_ptr<Component> comp) {
  Component* c = comp.get();
  c->owner_ = this;
  c->self_ = comp;
  components_.push_back(comp);
  World::Get().RegisterComponent(std::move(comp));
  // Awake then waits for the first ActivateTree that reaches this object.
  if (underConstruction_ || !activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && !c->destroyed_ && activeInHierarchy() && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->OnEnable();
    World::Get().QueueStart(c);
  }
}

void Destroy(GameObject* obj, float delay) {
  if (obj) World::Get().ScheduleDestroy(obj, delay);
}

void Destroy(Component* comp) {
  if (comp) World::Get().ScheduleDestroy(comp);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (obj) World::Get().MarkPersistent(obj);
}

}  // namespace engine
