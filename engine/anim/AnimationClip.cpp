/*
 * Writes a clip's values at a given time onto an object and its named children. Sample first
 * brings the time into the clip's range with WrapTime, then finds each track's target and either
 * interpolates with SampleTrack or takes the held key with HeldKey. Both helpers read the first
 * key unchecked and expect keys in ascending time, so Sample skips tracks without keys.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

void SetColor(GameObject& go, Color c, bool alphaOnly) {
  auto apply = [&](Color& target) {
    if (alphaOnly)
      target.a = c.a;
    else
      target = c;
  };
  if (auto* s = go.GetComponent<SpriteRenderer>()) apply(s->color);
  if (auto* g = go.GetComponent<UIGraphic>()) apply(g->color);
  if (auto* t = go.GetComponent<TextMesh>()) apply(t->color);
}

}  // namespace

float AnimationClip::WrapTime(float t) const {
  if (!(length > 0) || std::isnan(t)) return 0;
  if (std::isinf(t)) return loop || t < 0 ? 0 : length;
  if (loop) {
    // fmod keeps the sign of t: with length 2, -0.5 stays -0.5 and becomes 1.5, while 4.5 gives
    // 0.5.
    float w = std::fmod(t, length);
    return w < 0 ? w + length : w;
  }
  return std::clamp(t, 0.0f, length);
}

const Keyframe& HeldKey(const AnimationTrack& track, float t) {
  const Keyframe* held = &track.keys.front();
  for (const Keyframe& k : track.keys) {
    // The margin lets a key count as reached when rounding leaves t just short of it; before the
    // first key's time the first key is held.
    if (k.time > t + 1e-6f) break;
    held = &k;
  }
  return *held;
}

float SampleTrack(const AnimationTrack& track, float t, int c) {
  const auto& keys = track.keys;
  // Written so that a NaN time also takes the first key and never searches.
  if (!(t > keys.front().time)) return keys.front().value[c];
  if (t >= keys.back().time) return keys.back().value[c];
  // The checks above put t strictly inside the keys, so next is neither the first key nor the end.
  // With value 10 at 1 s and 30 at 3 s, t = 1.5 gives u = 0.25 and a result of 15.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float u = span > 0 ? (t - prev->time) / span : 1;
  return prev->value[c] + (next->value[c] - prev->value[c]) * u;
}

void AnimationClip::Sample(GameObject& root, float rawTime) const {
  float t = WrapTime(rawTime);
  for (const AnimationTrack& track : tracks) {
    if (track.keys.empty()) continue;
    Transform* target = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
    if (!target) continue;
    GameObject& go = *target->gameObject();
    switch (track.property) {
      case AnimProperty::Position:
        target->localPosition.x = SampleTrack(track, t, 0);
        target->localPosition.y = SampleTrack(track, t, 1);
        // A track of two numbers leaves the object's own z alone.
        if (track.components > 2) target->localPosition.z = SampleTrack(track, t, 2);
        break;
      case AnimProperty::Rotation: target->localEulerAngles.z = SampleTrack(track, t, 0); break;
      case AnimProperty::Scale:
        target->localScale.x = SampleTrack(track, t, 0);
        target->localScale.y = SampleTrack(track, t, 1);
        if (track.components > 2) target->localScale.z = SampleTrack(track, t, 2);
        break;
      case AnimProperty::Color:
        SetColor(go, {SampleTrack(track, t, 0), SampleTrack(track, t, 1), SampleTrack(track, t, 2), SampleTrack(track, t, 3)}, false);
        break;
      case AnimProperty::Alpha: SetColor(go, {1, 1, 1, SampleTrack(track, t, 0)}, true); break;
      case AnimProperty::Sprite: {
        const Keyframe& k = HeldKey(track, t);
        // An empty path clears the sprite.
        SpritePtr sprite = k.sprite.empty() ? nullptr : Sprite::Load(k.sprite);
        if (auto* s = go.GetComponent<SpriteRenderer>()) s->sprite = sprite;
        if (auto* img = go.GetComponent<UIImage>()) img->sprite = sprite;
        break;
      }
      case AnimProperty::Active: {
        bool on = HeldKey(track, t).active;
        if (go.activeSelf() != on) go.SetActive(on);
        break;
      }
    }
  }
}

}  // namespace engine
