/*
 * Turns a template into a live object. Both Instantiate overloads go through Build, which creates
 * the root, places it, runs the factory and sets the active flag, all inside one construction
 * bracket on the World.
 */
#include "engine/Prefab.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

GameObject* Build(const Prefab& prefab, Transform* parent, Vector3 position, Vector3 euler, bool worldPlacement) {
  World& world = World::Get();
  world.BeginConstruction();
  GameObject* obj = world.CreateObject(prefab.name + "(Clone)", parent);
  obj->transform().localScale = prefab.scale;
  // World placement replaces the template's rotation; otherwise the template rotation is applied
  // as a local one. Scale comes from the template either way.
  if (worldPlacement) {
    obj->transform().SetPosition(position);
    obj->transform().SetEulerAngles(euler);
  } else {
    obj->transform().localEulerAngles = prefab.rotation;
  }
  // Without a factory the bare root is still returned, after an error is logged.
  if (prefab.build)
    prefab.build(*obj);
  else
    Debug::LogError("Instantiate: template '" + prefab.name + "' has no factory");
  obj->SetActive(prefab.activeSelf);
  world.EndConstruction();
  return obj;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, {}, {}, false);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles, Transform* parent) {
  return Build(prefab, parent, position, eulerAngles, true);
}

}  // namespace engine
