/*
 * Keeps the latest bird reachable through a static pointer and drives the "fly" flag on its
 * animator and on three copies held by Effect. FlyGo starts the flight; disableGo ends it by
 * destroying all four.
 */
#include "bubble/BirdFly.h"

#include "bubble/Effect.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

BirdFly::~BirdFly() {
  // A newer bird may already have taken the pointer in Awake, so only the current one clears it.
  if (instance == this) instance = nullptr;
}

void BirdFly::Awake() {
  instance = this;
  checkFly = false;
}

void BirdFly::Start() { amin = GetComponent<engine::Animator>(); }

void BirdFly::OnDestroy() {
  if (instance == this) instance = nullptr;
}

namespace {

void SetFly(engine::GameObject* bird) {
  if (!bird) return;
  if (auto* a = bird->GetComponent<engine::Animator>()) a->SetBool("fly", true);
}

}  // namespace

void BirdFly::FlyGo() {
  checkFly = true;
  // Covers a call that comes before Start.
  if (!amin) amin = GetComponent<engine::Animator>();
  if (amin) amin->SetBool("fly", true);
  if (Effect* fx = Effect::instance) {
    SetFly(fx->Bird2NewPrefab.get());
    SetFly(fx->bird4Prefab.get());
    SetFly(fx->bird5Prefab.get());
  }
}

void BirdFly::disableGo() {
  if (Effect* fx = Effect::instance) {
    for (auto* copy : {&fx->Bird2NewPrefab, &fx->bird4Prefab, &fx->bird5Prefab}) {
      if (*copy) engine::Destroy(copy->get());
      *copy = nullptr;
    }
    fx->newPrefab = nullptr;
  }
  engine::Destroy(gameObject());
}
