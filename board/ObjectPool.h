#pragma once
// A pool of instances of one template, kept under a container that survives scene changes.
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class ObjectPool : public engine::Component {
 public:
  static inline ObjectPool* instance = nullptr;

  engine::Prefab objectPrefab;
  engine::Ref<engine::GameObject> containerObject;

  ObjectPool() { instance = this; }
  ~ObjectPool() override;
  void OnDestroy() override;
  void Start() override;

  engine::GameObject* GetObjectForType(std::string_view objectType, bool onlyPooled);
  void PoolObject(engine::GameObject* obj);
  int NumberOfInstance() const;
};
