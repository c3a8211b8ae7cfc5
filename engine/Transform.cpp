/*
 * Converts between local and world space by walking the parent chain on each call, with nothing
 * cached. Positions go through a 2D affine map, while angles and scales are combined separately
 * along the chain. SetParent ties these together: it reads the world values, changes the links,
 * then solves for new local values under the new parent.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

// A 2D affine map with depth carried as a plain offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  float tx = 0, ty = 0, tz = 0;

  // Scales first, then rotates about z, then moves. With a z angle of 90 and scale (2, 1), a is 0
  // and b is 2, so the local point (1, 0) lands at (0, 2) plus the position. The x and y angles
  // play no part.
  static Affine Local(const Transform& t) {
    float rad = t.localEulerAngles.z * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    m.a = cs * t.localScale.x;
    m.b = sn * t.localScale.x;
    m.c = -sn * t.localScale.y;
    m.d = cs * t.localScale.y;
    m.tx = t.localPosition.x;
    m.ty = t.localPosition.y;
    m.tz = t.localPosition.z;
    return m;
  }
  // The right-hand map is applied first, so a parent goes on the left of its child.
  Affine operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    m.tz = tz + o.tz;
    return m;
  }
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vector3 ApplyInverse(Vector3 p) const {
    float det = a * d - b * c;
    // A zero scale flattens the map and leaves no inverse; x and y become 0 instead of the result
    // of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, p.z - tz};
    float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det, p.z - tz};
  }
};

// Includes t's own local map, then multiplies each ancestor on the left up to the root.
Affine WorldMatrix(const Transform* t) {
  Affine m = Affine::Local(*t);
  for (const Transform* p = t->parent(); p; p = p->parent()) m = Affine::Local(*p) * m;
  return m;
}

}  // namespace

Vector3 Transform::position() const {
  if (!parent_) return localPosition;
  // Starts at the parent, because localPosition is already expressed in the parent's space.
  return WorldMatrix(parent_).Apply(localPosition);
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? WorldMatrix(parent_).ApplyInverse(world) : world;
}

// Only z adds up along the chain; x and y are this transform's own angles.
Vector3 Transform::eulerAngles() const {
  Vector3 e = localEulerAngles;
  for (const Transform* p = parent_; p; p = p->parent_) e.z += p->localEulerAngles.z;
  return e;
}

void Transform::SetEulerAngles(Vector3 world) {
  float parentZ = 0;
  for (const Transform* p = parent_; p; p = p->parent_) parentZ += p->localEulerAngles.z;
  // The inverse of eulerAngles: under a parent chain totalling 30 degrees, a world z of 90 is
  // stored as 60.
  localEulerAngles = {world.x, world.y, world.z - parentZ};
}

// A plain product per axis along the chain, which leaves rotation out.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* p = parent_; p; p = p->parent_) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix(this).Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix(this).ApplyInverse(world); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  ++GameObject::hierarchyEdits_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
  bool wasActive = owner_->activeInHierarchy();
  // The world values must be read before detaching, since they are worked out through the old
  // parent.
  Vector3 worldPos = position();
  Vector3 worldEuler = eulerAngles();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  ++GameObject::hierarchyEdits_;
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    // These run after parent_ has changed, because both setters solve against the current parent.
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
    // A world scale of 2 under a parent scale of 4 becomes 0.5. An axis on which the parent's
    // scale is 0 gets 0, avoiding a division by zero.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                  ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  // Comes last, once the new links are in place, and passes on the active state from before the
  // move.
  owner_->OnHierarchyActiveMaybeChanged(wasActive);
}

// Matches one path segment per level: "a/b" looks for a child "a", then "b" below it. If several
// children are named "a", the next one is tried when the first has no "b".
Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Direct children are checked first, then each child's whole subtree in turn, so a deep match
// under the first child comes before a shallower one under the second.
Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_)
    if (c->owner_->name == name) return c;
  for (Transform* c : children_)
    if (Transform* found = c->FindDeep(name)) return found;
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

}  // namespace engine
