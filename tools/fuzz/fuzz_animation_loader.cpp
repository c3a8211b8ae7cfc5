// The animation file reader and the three players: whatever a file holds, it is refused with one
// error or played for a few frames by an Animator, an AnimationPlayer and a skeleton without
// reading outside its keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationSet.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"

using namespace engine;

namespace {
Harness* g_harness = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetConsoleEnabled(false);
  g_harness = new Harness(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  std::string_view json(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const AnimationSet> set = AnimationSet::Parse("fuzz", json);
  g_harness->log().Clear();
  if (!set) return 0;
  AnimationPlayer* player = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  g_harness->Build([&] {
    GameObject::Create("animated")->AddComponent<Animator>(set);
    player = GameObject::Create("played")->AddComponent<AnimationPlayer>(set);
    skeleton = GameObject::Create("rig")->AddComponent<SkeletonAnimation>(set);
  });
  for (const AnimationClip& clip : set->clips) {
    player->Play(clip.name);
    skeleton->SetAnimation(clip.name, clip.loop);
    g_harness->RunFrames(3);
  }
  g_harness->RunFrames(2);
  World::Get().DestroyAll();
  g_harness->log().Clear();
  return 0;
}
