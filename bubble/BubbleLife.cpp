// A bubble's pop, drop and launch sequences, unlocking and the release of a kit. What a bubble
// leaving the grid does to its neighbours is in BubbleGridEvents.cpp.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "board/BubblePrefabManager.h"
#include "board/GameManager.h"
#include "board/IGameplayController.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "bubble/PopFeedback.h"
#include "bubble/BubbleAnim.h"
#include "bubble/BubbleDisplay.h"
#include "bubble/Kid.h"
#include "bubble/MovingQueue.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "rules/ScoreRules.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

// Only the direct children are switched off. The object itself and its renderer stay as they were,
// which is why Kill can still show the bubble's own sprite after this call.
void DeactivateChildren(engine::Transform* t) {
  if (!t) return;
  for (engine::Transform* child : t->children()) child->gameObject()->SetActive(false);
}

void SetOwnRenderer(engine::Transform* t, bool on) {
  if (!t) return;
  if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(on);
}

// Reuses a body left on the object, and angularDrag applies only when a new one is added.
// Kinematic has to be cleared each time because Drop and ShootUp both end by setting it, and a
// kinematic body would ignore the force added next.
engine::Rigidbody2D* FallingBody(engine::GameObject* obj, float angularDrag) {
  auto* body = obj->GetComponent<engine::Rigidbody2D>();
  if (!body) {
    body = obj->AddComponent<engine::Rigidbody2D>();
    body->SetAngularDrag(angularDrag);
  }
  body->SetKinematic(false);
  return body;
}

// The sound of a dropped bubble by its kind.
void (AudioClipManager::*DropSound(const Bubble& b))() {
  if (b.ID == BubbleIds::METAL) return &AudioClipManager::MetaPop;
  if (b.ID == BubbleIds::SPIKE) return &AudioClipManager::SpikePop;
  if (b.IsABounce()) return &AudioClipManager::BounceHit;
  return &AudioClipManager::Pop;
}

// Without a GameManager the answer is true, so Kill then pops a DEATH bubble like any other.
bool IsKitsAllRescued() {
  GameManager* gm = GameManager::currentInstance;
  return !gm || gm->result == gm->targetVoved;
}

// The member pointer picks which prefab of the catalogue to spawn. The result is null when there
// is no catalogue or the prefab is not set, so callers must test it.
engine::GameObject* SpawnNamed(engine::Prefab BubblePrefabManager::*which, Vector3 at) {
  BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
  if (!catalogue || !(catalogue->*which).valid()) return nullptr;
  const engine::Prefab& prefab = catalogue->*which;
  return engine::Instantiate(prefab, at, prefab.rotation);
}

}  // namespace

// Position and length do not affect the score; only the running counts of the shot do. The
// bubble's own controller is preferred over the global one, and with neither the counts are taken
// as 0.
int Bubble::CalculatePoint(Vector3, bool isUnlink, int) {
  IGameplayController* gc = gameplayController ? gameplayController.get() : IGameplayController::Instance;
  int s = gc ? gc->shootScoredCount : 0;
  int d = gc ? gc->shootDropedCount : 0;
  bool isKit = subID == BubbleIds::SUB_KIT;
  return isUnlink ? ScoreRules::DropPoints(d, isKit) : ScoreRules::PopPoints(s, isKit);
}

// The bubble can be destroyed during any wait, so self is tested before members are used again.
// markedToKill is set before the first wait, so other code sees the bubble as dying while it still
// stands in its delay.
engine::Sequence Bubble::Kill(Vector3 lowestPosition, int killLength) {
  engine::Ref<Bubble> self(this);
  isMoving = false;
  markedToKill = true;
  // Staggers a group: a dieDelayCount of 4 holds this pop back by 0.2 s, while 0 adds no delay.
  co_await engine::Wait(dieDelayCount * 0.05f);
  if (!self) co_return;
  IGameplayController* gc = IGameplayController::Instance;
  // Scored after the delay, so the shot's counts are read as they stand at this bubble's turn.
  int point = CalculatePoint(lowestPosition, false, killLength);
  if (gc) gc->GiveBubblePoint(point);
  if (PopFeedback* feedback = PopFeedback::instance) feedback->Show(transform().position(), ID, point);

  // UnLock replaces ID with the hidden dataValue, so the later tests of ID see the revealed kind.
  // Being the first branch, it also keeps a locked bubble out of the DEATH and smoke cases. The
  // chained bubbles open in a sequence of their own and do not hold up this pop.
  if (IsLock()) {
    UnLock();
    StartSequence(UnLockChildren());
  } else if (ID == BubbleIds::DEATH && !IsKitsAllRescued()) {
    Sound(&AudioClipManager::DeathActive);
    StartSequence(ActiveDeath());
    // The points have been given by now, but no burst and no deactivation follow from here.
    co_return;
  } else if (IsSmoke() && ShowingPart && ShowingPart->transform().childCount() > 0) {
    engine::GameObject* smoke = ShowingPart->transform().GetChild(0)->gameObject();
    if (smoke->activeSelf()) {
      if (auto* ske = smoke->GetComponent<engine::SkeletonAnimation>()) {
        ske->SetAnimation("smoke_bubble_fade_out", false);
        ske->Restart();
      }
      // The smoke gets 0.9 s to fade before the bubble itself bursts; smoke that is already
      // inactive costs no time.
      co_await engine::Wait(0.9f);
      if (!self) co_return;
      smoke->SetActive(false);
    }
  }

  // Stays true for the cases that share the burst at the end. The forced and powered branches show
  // their own ending and clear it.
  bool burst = true;
  // Tested first, so a forced kill skips the whole subID handling: no kit is released and the
  // supply is not changed from here.
  if (isForceKill) {
    DeactivateChildren(s_transform);
    SetOwnRenderer(s_transform, true);
    Sound(&AudioClipManager::Pop);
    BubbleAnim::Play(ShowingPart.get(), "Break");
    burst = false;
  } else if (effectID > 0) {
    // The overlay of a powered bubble still does its part: a kit is set free, a plus or a Zaviruz
    // changes the supply (the end test waits for both), a lantern fill fills its lantern.
    switch (subID) {
      case BubbleIds::SUB_KIT: StartSequence(CreateKid(0.01f)); break;
      case BubbleIds::SUB_ZAVIRUZ:
        if (AccessoryPart) AccessoryPart->SetActive(false);
        // Started on the controller instead of this bubble, which is switched off at the end of
        // Kill.
        if (gc) gc->StartSequence(gc->ReduceShootTrigger(transform().position()));
        break;
      case BubbleIds::SUB_PLUS:
        if (AccessoryPart) AccessoryPart->SetActive(false);
        if (gc) gc->StartSequence(gc->AddShootTrigger(transform().position()));
        break;
      case BubbleIds::SUB_LANTERN_FILL:
        if (AccessoryPart) AccessoryPart->SetActive(false);
        if (gc) gc->PopLanternFill(ID, transform().position());
        break;
      default: break;
    }
    co_await PowerBlast();
    burst = false;
  } else if (subID == BubbleIds::SUB_KIT) {
    StartSequence(CreateKid(0.01f));
    // CreateKid takes the kid out only after 0.01 s plus zeroPointFive, so this longer wait keeps
    // the burst from starting earlier.
    co_await zeroPointSix;
  } else if (subID == BubbleIds::SUB_ZAVIRUZ) {
    if (AccessoryPart) AccessoryPart->SetActive(false);
    if (gc) gc->StartSequence(gc->ReduceShootTrigger(transform().position()));
    co_await zeroPointTwo;
  } else if (subID == BubbleIds::SUB_PLUS) {
    if (AccessoryPart) AccessoryPart->SetActive(false);
    if (gc) gc->StartSequence(gc->AddShootTrigger(transform().position()));
    co_await zeroPointTwo;
  } else if (subID == BubbleIds::SUB_LANTERN_FILL) {
    if (AccessoryPart) AccessoryPart->SetActive(false);
    if (gc) gc->PopLanternFill(ID, transform().position());
  }
  // One test covers the waits of all the branches above, PowerBlast included.
  if (!self) co_return;

  if (burst) {
    // The cloud's own sprite gives way to its first child, which is shown for a moment before the
    // burst.
    if (ID == BubbleIds::CLOUD && s_transform) {
      SetOwnRenderer(s_transform, false);
      if (s_transform->childCount() > 0) s_transform->GetChild(0)->gameObject()->SetActive(true);
      co_await zeroPointFive;
      if (!self) co_return;
    }
    if (ID == BubbleIds::LANTERN_DRAIN && gc && gc->bottles) gc->bottles->DrainLanterns();
    if (dataValue == BubbleIds::QUESTION || IsCannon()) DeactivateChildren(s_transform);
    Sound(&AudioClipManager::Pop);
    BubbleAnim::Play(ShowingPart.get(), "Burst");
  }
  co_await engine::Wait(1.1f);
  // Switched off, not destroyed, so references to the bubble remain valid.
  if (self) gameObject()->SetActive(false);
}

engine::Sequence Bubble::Drop(Vector3 lowestPostion, int dropLength) {
  engine::Ref<Bubble> self(this);
  isMoving = false;
  markedToKill = true;
  if (subID == BubbleIds::SUB_KIT) {
    // Not awaited: the bubble starts to fall while CreateKid is still running.
    StartSequence(CreateKid(0));
  } else if (IsABounce()) {
    if (ShowingPart) {
      // A bouncing bubble would otherwise go on colliding with others while it falls.
      if (auto* c = ShowingPart->GetComponent<engine::CircleCollider2D>()) c->SetEnabled(false);
      if (auto* c = ShowingPart->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
    }
  } else if (IsSmoke() && ShowingPart && ShowingPart->transform().childCount() > 0) {
    ShowingPart->transform().GetChild(0)->gameObject()->SetActive(false);
  }
  if (IGameplayController* gc = IGameplayController::Instance)
    gc->GiveBubblePoint(CalculatePoint(lowestPostion, true, dropLength));

  // Detached so that movement of the former parent no longer carries the falling bubble along.
  transform().SetParent(nullptr, true);
  engine::Rigidbody2D* body = FallingBody(gameObject(), 0.12f);
  // A small hop: up to 60 to either side and 60 to 70 upwards, after which gravity takes over.
  body->AddForce({engine::Random::Range(-60.0f, 60.0f), engine::Random::Range(60.0f, 70.0f)});

  co_await zeroPointEight;
  if (!self) co_return;
  // Looked up again because the component may have gone during the wait. Kinematic ends the pull
  // of gravity before the break animation.
  if (auto* b = GetComponent<engine::Rigidbody2D>()) b->SetKinematic(true);
  if (AccessoryPart) AccessoryPart->SetActive(false);
  Sound(DropSound(*this));
  if (IsABounce() || IsCannon())
    for (engine::Transform* child : s_transform ? s_transform->children() : std::vector<engine::Transform*>{})
      SetOwnRenderer(child, false);
  // With a vine or sun overlay, the overlay's sprite is hidden and its first child plays the break
  // in place of ShowingPart.
  engine::GameObject* display = ShowingPart.get();
  if (effectID == EFFECT_VINE && vinePart && vinePart->transform().childCount() > 0) {
    SetOwnRenderer(&vinePart->transform(), false);
    display = vinePart->transform().GetChild(0)->gameObject();
  } else if (effectID == EFFECT_SUN && sunPart && sunPart->transform().childCount() > 0) {
    SetOwnRenderer(&sunPart->transform(), false);
    display = sunPart->transform().GetChild(0)->gameObject();
  }
  BubbleAnim::Play(display, "Break");
  co_await engine::Wait(0.3f);
  co_await zeroPointEight;
  if (self) gameObject()->SetActive(false);
}

// The caller supplies the points here, CalculatePoint is not used. Unlike Kill and Drop, this
// leaves the object active at the end and does not set markedToKill.
engine::Sequence Bubble::ShootUp(int point) {
  engine::Ref<Bubble> self(this);
  Sound(&AudioClipManager::Shoot);
  isMoving = true;
  if (IGameplayController* gc = IGameplayController::Instance) gc->GiveBubblePoint(point);
  transform().SetParent(nullptr, true);
  engine::Rigidbody2D* body = FallingBody(gameObject(), 0.15f);
  // Endless mode throws higher and wider: 300 to 530 upwards against 250 to 350 elsewhere.
  if (GlobalData::gameMode == GlobalData::ENDLESS_MODE)
    body->AddForce({engine::Random::Range(-100.0f, 150.0f), engine::Random::Range(300.0f, 530.0f)});
  else
    body->AddForce({engine::Random::Range(-20.0f, 150.0f), engine::Random::Range(250.0f, 350.0f)});
  co_await oneSecond;
  if (!self) co_return;
  if (auto* b = GetComponent<engine::Rigidbody2D>()) b->SetKinematic(true);
  Sound(&AudioClipManager::Burst);
  BubbleAnim::Play(ShowingPart.get(), "Break");
  // Nothing follows these waits; they keep the sequence open while the break animation plays, for
  // a caller that awaits it.
  co_await zeroPointTwo;
  co_await zeroPointSix;
}

void Bubble::UnLock() {
  // Makes a repeated call harmless, for instance when a bubble is reached through more than one
  // chain.
  if (Lock <= 0) return;
  Lock = 0;
  ID = dataValue;
  if (s_transform) s_transform->localEulerAngles = {0, 0, 0};
  engine::GameObject* inner = AccessoryPart.get();
  // Must come before the Destroy below: if the inner part hangs under ShowingPart, it would be
  // destroyed together with it.
  if (inner) inner->transform().SetParent(&transform(), true);
  BubbleAnim::Play(ShowingPart.get(), "LockBreak");
  if (ShowingPart) engine::Destroy(ShowingPart.get(), 0.35f);
  if (inner) {
    // The inner part takes over as the visible bubble at once, while the old lock lives on for
    // 0.35 s to finish its animation.
    ShowingPart = inner;
    s_transform = &inner->transform();
    inner->transform().localPosition = {0, 0, 0};
    inner->transform().localScale = {1, 1, 1};
    firePart = waterPart = vinePart = sunPart = inner;
  }
  // The part now serves as ShowingPart. If AccessoryPart still pointed to it, the calls in Kill
  // and Drop that hide the accessory would hide the bubble itself.
  AccessoryPart = nullptr;
  a_transform = nullptr;
}

engine::Sequence Bubble::UnLockChildren() {
  engine::Ref<Bubble> self(this);
  // Iterates over a copy, so changes to ChainList during the waits cannot upset the loop. Entries
  // destroyed meanwhile read as null and are skipped, though their 0.1 s still passes: three
  // bubbles open at 0, 0.1 and 0.2 s.
  std::vector<engine::Ref<Bubble>> chain = ChainList;
  for (auto& ref : chain) {
    if (!self) co_return;
    if (Bubble* b = ref.get()) {
      b->IsChain();
      b->UnLock();
    }
    co_await engine::Wait(0.1f);
  }
}

engine::Sequence Bubble::CreateKid(float delay) {
  engine::Ref<Bubble> self(this);
  co_await engine::Wait(delay);
  if (!self) co_return;
  Sound(&AudioClipManager::UnLockEnd);
  // Remembered before the next wait because Drop lets the bubble fall meanwhile; the kid later
  // starts from this spot.
  Vector3 f = transform().position();
  engine::Ref<engine::GameObject> face(SpawnNamed(&BubblePrefabManager::face, f));
  co_await zeroPointFive;
  if (!self) co_return;
  IGameplayController* gc = IGameplayController::Instance;
  if (face) {
    auto* mover = face->GetComponent<MovingQueue>();
    if (!mover) mover = face->AddComponent<MovingQueue>();
    if (gc && gc->CFP) mover->moveTo(gc->CFP->transform().position(), 0.6f, {0, 0, 0});
    // The flight takes 0.6 s, so the face is removed just after it arrives.
    engine::Destroy(face.get(), 0.62f);
  }
  Kid* kid = s_transform ? s_transform->gameObject()->GetComponentInChildren<Kid>(true) : nullptr;
  // Without a ready-made Kid among the children, the accessory itself is turned into one.
  if (!kid && AccessoryPart) kid = AccessoryPart->AddComponent<Kid>();
  if (kid) {
    if (gc) gc->AddKitToKitList(kid);
    // Gives up the kid before Drop or Kill can hide it through AccessoryPart. Detaching it below
    // likewise keeps it visible when the bubble is deactivated.
    AccessoryPart = nullptr;
    a_transform = nullptr;
    engine::Transform& k = kid->transform();
    k.SetParent(nullptr, true);
    k.localScale = {1, 1, 1};
    k.SetPosition(f + Vector3(0, -0.2f, -0.5f));
    kid->Move();
  }
  co_await engine::Wait(0.02f);
  if (gc && gc->CFP)
    if (engine::GameObject* p = SpawnNamed(&BubblePrefabManager::Particle, gc->CFP->transform().position()))
      engine::Destroy(p, 0.8f);
  // Runs even when no kid was found. Nothing after the last wait touches the bubble, so self needs
  // no further test.
  if (IGameplayController* now = IGameplayController::Instance) now->UpdateTarget();
}
