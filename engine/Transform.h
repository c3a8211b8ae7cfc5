#pragma once
// Position, rotation (Euler degrees; drawing uses z) and scale of a scene object, and its place in the tree.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vector3 localPosition{};
  Vector3 localEulerAngles{};
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;  // z is the sum along the parent chain
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // Finds a direct child by name; "a/b" walks a path of children.
  Transform* Find(std::string_view path) const;
  // Finds a descendant at any depth by name (children before grandchildren at each level).
  Transform* FindDeep(std::string_view name) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
