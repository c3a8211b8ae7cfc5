#pragma once
// The animation data of one file data/anim/<name>.json: named clips (an Animator's states, an
// AnimationPlayer's clips, a skeleton's animations), the animator's transitions and default state,
// and a skeleton's parts. Format in engine/README.md.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimTransition {
  std::string from;     // a state name, or "Any"
  std::string to;
  std::string trigger;  // fires on SetTrigger(trigger)
  std::string boolName; // or when the bool parameter equals boolValue
  bool boolValue = true;
};

struct SkeletonPart {
  std::string name;
  std::string parent;  // "" hangs from the skeleton's object
  std::string sprite;
  Vector3 position;
  float rotation = 0;
  Vector2 scale{1, 1};
  Vector2 size{0, 0};  // world size; zero is the sprite's own
  int order = 0;       // added to the skeleton's sortingOrder
};

struct AnimationSet {
  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimTransition> transitions;
  std::string defaultState;
  std::vector<SkeletonPart> parts;

  const AnimationClip* Find(std::string_view clip) const;

  // Cached by resource path ("anim/bubble"); a missing or broken file logs one error and gives null.
  static std::shared_ptr<const AnimationSet> Load(std::string_view resourcePath);
  // Parses JSON text; on failure logs an error naming source and gives null.
  static std::shared_ptr<AnimationSet> Parse(std::string_view source, std::string_view json);
  static void ClearCache();
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

class GameObject;

// The clip called name in set, or null. A miss is warned about once per file and name (not at
// every play) as "<component> on '<object>': no <noun> '<name>' in <file>"; noFile names a null set.
const AnimationClip* FindClipOrWarn(const AnimationSet* set, std::string_view name, std::string_view component,
                                    const GameObject* owner, std::string_view noun, std::string_view noFile);

}  // namespace engine
