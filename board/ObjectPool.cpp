/*
 * Keeps idle copies of objectPrefab as children of one container object that outlives scene loads.
 * Start has to run first, because PoolObject ignores objects until the container exists.
 */
#include "board/ObjectPool.h"

ObjectPool::~ObjectPool() {
  if (instance == this) instance = nullptr;
}

void ObjectPool::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ObjectPool::Start() {
  engine::GameObject* container = engine::GameObject::Find("CachedBubblePool");
  if (!container) container = engine::GameObject::Create("CachedBubblePool");
  engine::DontDestroyOnLoad(container);
  containerObject = container;
}

engine::GameObject* ObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
  if (objectType != objectPrefab.name) return nullptr;
  // The pooled child is returned still parented and inactive, so the caller must reparent and
  // activate it; otherwise the next request gets the same object.
  if (containerObject && containerObject->transform().childCount() > 0)
    return containerObject->transform().GetChild(0)->gameObject();
  if (onlyPooled) return nullptr;
  return engine::Instantiate(objectPrefab);
}

void ObjectPool::PoolObject(engine::GameObject* obj) {
  if (!obj || !containerObject || obj->name != objectPrefab.name + "(Clone)") return;
  obj->SetActive(false);
  obj->transform().SetParent(&containerObject->transform());
  engine::DontDestroyOnLoad(containerObject.get());
}

int ObjectPool::NumberOfInstance() const { return containerObject ? containerObject->transform().childCount() : 0; }
