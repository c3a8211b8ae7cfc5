#pragma once
// Object templates: a name, a factory that builds the tree, and a template rotation and scale.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
  std::string name;
  std::function<void(GameObject&)> build;  // fills the root: components, children
  Vector3 rotation{0, 0, 0};               // template Euler angles; code may change them
  Vector3 scale{1, 1, 1};
  bool activeSelf = true;

  bool valid() const { return static_cast<bool>(build); }
};

// Instances are named prefab.name + "(Clone)"; their components wake once the whole tree exists.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);

}  // namespace engine
