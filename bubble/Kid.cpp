/*
 * Takes a kit from waiting to flight in timed sequences. Start turns it to the nearer side and
 * idles it; Move swaps the bubble look for the free one, picks a landing point and starts tweenTo,
 * which waits, flies there, starts the banner and checks for completion. The sequences share the
 * destination and the two side distances, so ComputeDistances must run before the nearer side is
 * read.
 */
#include "bubble/Kid.h"

#include <cmath>

#include "board/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using engine::Vector3;

namespace {

Vector3 SidePoint(float viewportX) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {viewportX < 0.5f ? -3.0f : 3.0f, 0, 1};
  return cam->ViewportToWorld({viewportX, 0.5f, 1});
}

}  // namespace

// The game manager must exist by now: its banner is fetched only here, and without it ShowBabySave
// has nothing to show.
void Kid::Awake() {
  _transform = &transform();
  if (GameManager* gm = GameManager::currentInstance) {
    kitList = gm->KitList;
    babysaved = gm->BabySaved;
  }
  if (!Children[0]) Children[0] = gameObject();
  if (!Children[1]) {
    engine::GameObject* free = engine::GameObject::Create("FreeLook", &transform());
    free->AddComponent<engine::SkeletonAnimation>("anim/kit");
    free->SetActive(false);
    Children[1] = free;
  }
}

void Kid::Start() { StartSequence(ActiveNormalState()); }

engine::SkeletonAnimation* Kid::FreeLook() const {
  return Children[1] ? Children[1]->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// Depth is zeroed so that only the offset across the screen counts. With the sides at x = -3 and 3
// and the kit at (1, 0), the distances are 4 and 2, so right is nearer.
void Kid::ComputeDistances() {
  Vector3 p = transform().position();
  Vector3 left = SidePoint(0), right = SidePoint(1);
  distance1 = Vector3::Distance({p.x, p.y, 0}, {left.x, left.y, 0});
  distance2 = Vector3::Distance({p.x, p.y, 0}, {right.x, right.y, 0});
}

void Kid::FaceRight(bool right) {
  Vector3& s = transform().localScale;
  if ((s.x > 0) != right) s.x = -s.x;
}

void Kid::FaceNearerSide() { FaceRight(distance1 > distance2); }

engine::Sequence Kid::ActiveNormalState() {
  co_await engine::Wait(0.05f);
  ComputeDistances();
  FaceNearerSide();
  if (engine::SkeletonAnimation* look = FreeLook()) {
    look->SetAnimation("idle", true);
    look->Restart();
  }
}

void Kid::Move() {
  released_ = true;
  // Only the renderer goes off: Children[0] may be the kit's own object, and deactivating that
  // would hide the free look parented under it.
  if (Children[0])
    if (auto* r = Children[0]->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
  if (Children[1]) Children[1]->SetActive(true);
  ComputeDistances();
  finallyY = engine::Random::Range(-3.38f, 3.24f);
  if (distance1 > distance2) {
    destination = {3, finallyY, 0};
    FaceRight(true);
  } else {
    FaceRight(false);
    destination = {-3, finallyY, 0};
  }
  // Dropped before the duration is worked out, so the time fits the path flown: at 0.25 seconds a
  // unit, 3 units take 0.75 seconds.
  transform().Translate({0, -0.3f, 0});
  float duration = 0.25f * Vector3::Distance(transform().position(), destination);
  StartSequence(tweenTo(destination, duration, 0.9f, {0, 0, 0}));
}

engine::Sequence Kid::tweenTo(Vector3 dest, float duration, float delayTime, Vector3 manipulate) {
  co_await engine::Wait(delayTime);
  ComputeDistances();
  FaceNearerSide();
  if (engine::SkeletonAnimation* look = FreeLook()) {
    static const char* kFlights[] = {"fly_01", "fly_02", "fly_03", "fly_04", "fly_05"};
    look->SetAnimation(kFlights[engine::Random::Range(0, 5)], true);
    look->Restart();
  }
  // Runs beside the flight, timed from take-off; 2.8 seconds cover 11.2 units at Move's pace, so
  // shorter flights end first. The loop below may stop just under 0.05 units short, and
  // NonActiveObj closes that gap.
  StartSequence(NonActiveObj(2.8f));
  Vector3 start = transform().position();
  float elapsed = 0;
  while (Vector3::Distance(transform().position(), dest) >= 0.05f && elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    float half = duration / 2;
    float pingPong = half > 0 ? std::fmod(elapsed, 2 * half) : 0;
    if (pingPong > half) pingPong = 2 * half - pingPong;
    transform().SetPosition(Vector3::Lerp(start, dest, duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f) +
                            Vector3::Lerp({0, 0, 0}, manipulate, pingPong));
    co_await engine::NextFrame();
  }
  StartSequence(ShowBabySave());
  GameManager* gm = GameManager::currentInstance;
  if (gm && gm->result >= gm->targetVoved) gm->isCompleted = true;  // one throw may free more than needed
}

engine::Sequence Kid::NonActiveObj(float t) {
  co_await engine::Wait(t);
  transform().SetPosition(destination);
  if (engine::SkeletonAnimation* look = FreeLook()) {
    look->SetAnimation("idle", true);
    look->Restart();
  }
}

engine::Sequence Kid::ShowBabySave() {
  if (babysaved) {
    babysaved->SetActive(true);
    if (auto* anim = babysaved->GetComponent<engine::AnimationPlayer>()) anim->Play("BabysaveAppear");
  }
  co_await engine::Wait(1.1f);
}
