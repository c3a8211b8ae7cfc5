/*
 * Works out where a UI element lies by walking up its parents to the canvas and composing
 * placement frames on the way back down. Nothing is cached: each rectangle query repeats the walk,
 * so changes to anchors, positions or scales show at once. Rotation plays no part.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A placement frame: canvas point = origin + scale * local point; rect is in local units.
struct Frame {
  Vector2 origin;
  Vector2 scale{1, 1};
  Rect rect;
};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Frame FrameOf(const Transform& t) {
  GameObject* go = t.gameObject();
  // The canvas ends the walk, and its own position and scale are ignored.
  if (Canvas* c = go->GetComponent<Canvas>()) return {{0, 0}, {1, 1}, {{0, 0}, c->size()}};
  // With no canvas above, the root's parent rectangle is the whole screen in pixels.
  Frame p = t.parent() ? FrameOf(*t.parent()) : Frame{{0, 0}, {1, 1}, {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}}};
  Vector2 local = t.localPosition.xy();
  Vector2 scale{t.localScale.x, t.localScale.y};
  if (auto* rt = go->GetComponent<RectTransform>()) {
    Vector2 ps = p.rect.size();
    Vector2 amin = p.rect.min + Mul(rt->anchorMin, ps);
    Vector2 amax = p.rect.min + Mul(rt->anchorMax, ps);
    Vector2 size = amax - amin + rt->sizeDelta;
    Vector2 pivotPoint = amin + Mul(amax - amin, rt->pivot) + local;
    Frame f;
    f.origin = p.origin + Mul(p.scale, pivotPoint);
    f.scale = Mul(p.scale, scale);
    // The rectangle is stored relative to the pivot, so scale acts about it. In a 400 x 800 parent
    // with the default anchors, pivot and size, position (0, 50) puts the pivot at (200, 450) and
    // the element at (150, 400) to (250, 500).
    f.rect = {Mul(-rt->pivot, size), Mul(Vector2{1, 1} - rt->pivot, size)};
    return f;
  }
  // A plain object has no rectangle of its own: it passes on its parent's, shifted so that at
  // scale 1 it covers the same area.
  return {p.origin + Mul(p.scale, local), Mul(p.scale, scale), {p.rect.min - local, p.rect.max - local}};
}

}  // namespace

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vector2 p) {
  transform().localPosition.x = p.x;
  transform().localPosition.y = p.y;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  // Uneven margins move the centre by half their difference: left 20 and right 10 in a 400 wide
  // parent give width 370, centre 205, so 20 to 390.
  SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

Rect RectTransform::canvasRect() const {
  Frame f = FrameOf(transform());
  Vector2 a = f.origin + Mul(f.scale, f.rect.min);
  Vector2 b = f.origin + Mul(f.scale, f.rect.max);
  // A negative scale swaps the corners; sorting them keeps min below max, as Rect::Contains needs.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Rect RectTransform::screenRect() const {
  Rect r = canvasRect();
  float s = 1;
  if (Canvas* c = canvas()) s = c->scaleFactor();
  return {r.min * s, r.max * s};
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

}  // namespace engine
