// The small components the scenes share.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SceneBits.h"

namespace {

using engine::GameObject;

// One scene holds all the components and the checks build on each other, so the order matters. The
// object fx goes last because disable lives on it.
TEST(SceneBits, EachSmallComponentDoesItsOneJob) {
  engine::Harness h;
  GameObject* cam = nullptr;
  GameObject *fx = nullptr, *shown = nullptr, *child = nullptr, *far = nullptr, *near = nullptr, *sparks = nullptr;
  DisableAnimator* disable = nullptr;
  VisibleController* visible = nullptr;
  h.Build([&] {
    cam = GameObject::Create("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>();
    fx = GameObject::Create("Fx");
    disable = fx->AddComponent<DisableAnimator>();
    disable->animator = fx->AddComponent<engine::Animator>();
    fx->AddComponent<engine::AnimationPlayer>();
    shown = GameObject::Create("Shown");
    shown->AddComponent<engine::SpriteRenderer>();
    shown->AddComponent<SetEnableEff>();
    child = GameObject::Create("Child", &shown->transform());
    far = GameObject::Create("Far");
    // At height 40 this object is outside the camera's view, so its animator is expected to be off
    // until it is moved to height 1.
    far->transform().localPosition = {0, 40, 0};
    visible = far->AddComponent<VisibleController>();
    visible->animator = far->AddComponent<engine::Animator>();
    near = GameObject::Create("Near");
    // Switched off here, so that finding it on later can only be the work of Render.
    near->AddComponent<engine::SpriteRenderer>()->SetEnabled(false);
    near->AddComponent<Render>();
    sparks = GameObject::Create("Sparks");
    sparks->AddComponent<engine::ParticleEmitter>();
    sparks->AddComponent<ParticleSystemItem>();
  });
  h.RunFrames(1);
  // Nothing in the test assigns animationA; the component has found the player on its own object
  // by the end of the first frame.
  EXPECT_EQ(disable->animationA.get(), fx->GetComponent<engine::AnimationPlayer>());
  disable->disableAnimator();
  EXPECT_FALSE(disable->animator->enabled());
  EXPECT_FALSE(disable->animationA->enabled());

  EXPECT_TRUE(child->activeSelf());
  shown->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
  h.RunFrames(1);
  EXPECT_FALSE(child->activeSelf());

  EXPECT_FALSE(visible->animator->enabled());
  far->transform().localPosition = {0, 1, 0};
  h.RunFrames(1);
  EXPECT_TRUE(visible->animator->enabled());
  EXPECT_TRUE(near->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(sparks->GetComponent<engine::ParticleEmitter>()->sortingOrder, 20);

  // The reference reads as false once its object is destroyed. It is checked after 0.05 s and
  // again after about 0.15 s in all, so the delay in Suicide must run out between the two.
  engine::Ref<GameObject> doomed(fx);
  disable->Suicide();
  h.RunSeconds(0.05f);
  EXPECT_TRUE(doomed);
  h.RunSeconds(0.1f);
  EXPECT_FALSE(doomed);

  GameSetting::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
  // The volume is static and would otherwise stay at 0.25 for later tests.
  engine::AudioListener::Reset();
}

}  // namespace
