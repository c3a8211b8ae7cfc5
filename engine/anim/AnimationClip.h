#pragma once
// A clip: keyframed tracks on an object and its named children. Numbers are interpolated linearly;
// sprite and active keys hold until the next key.
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class AnimProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active };

struct Keyframe {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
  std::string sprite;  // Sprite keys: resource path
  bool active = true;  // Active keys
};

struct AnimationTrack {
  std::string path;  // "" is the animated object itself, "a/b" a child path
  AnimProperty property = AnimProperty::Position;
  int components = 3;  // numbers per key: position/scale 2 or 3, rotation 1, colour 4, alpha 1
  std::vector<Keyframe> keys;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::string next;  // state entered when a once clip ends (Animator)
  float speed = 1;
  std::vector<AnimationTrack> tracks;

  // Writes the clip's values at time t (seconds, wrapped when looping) onto root and its children.
  void Sample(GameObject& root, float t) const;
  float WrapTime(float t) const;
};

// The value of a numeric track at t, one component.
float SampleTrack(const AnimationTrack& track, float t, int component);
const Keyframe& HeldKey(const AnimationTrack& track, float t);

}  // namespace engine
