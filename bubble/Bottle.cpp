/*
 * Runs four lanterns from one table whose rows tie a tap type to its colour, power bit, scene
 * parts and animation names. Tapping a full lantern starts UseBottleInside, which plays the
 * effects, drains the water and, after timed waits, passes the power to the loaded bubble; tapping
 * one that is not full leads to the fill offer. EffectID sums the bits of the powers taken, and
 * usesRunning_ counts overlapping uses so that play resumes once. PopLanternFill sends particles
 * from a popped overlay to its lantern, and DrainLanterns empties every lantern the level has.
 */
#include "bubble/Bottle.h"

#include "board/BubblePrefabManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "engine/Log.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "board/GameManager.h"
#include "board/IGameplayController.h"
#include "services/audio/AudioClipManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The controller's states a lantern tap looks at.
constexpr int STATE_LOSING = 4, STATE_WINNING = 5;
constexpr int USINGBOOSTER = 100, USINGLANTERN = 101, PLAYING = 102;

// In tap order: 1 red, 2 blue, 3 green, 4 yellow.
const Bottle::Lantern kLanterns[4] = {
    {1, 1, 5, 1, 9, &GameManager::bombFill, &Bottle::bottleRed, &Bottle::redAnim, &Bottle::redWater, &Bottle::redEffect,
     &Bottle::ParticleRed, &Bottle::RedDrainExplosion, "RedAppear", "RedActive", "RedDeactive"},
    {2, 0, 6, 2, 8, &GameManager::horzFill, &Bottle::bottleBlue, &Bottle::blueAnim, &Bottle::blueWater,
     &Bottle::blueEffect, &Bottle::ParticleBlue, &Bottle::BlueDrainExplosion, "BlueAppear", "BlueActive",
     "BlueDeactive"},
    {3, 3, 7, 4, 11, &GameManager::snakeFill, &Bottle::bottleGreen, &Bottle::greenAnim, &Bottle::greenWater,
     &Bottle::greenEffect, &Bottle::ParticleGreen, &Bottle::GreenDrainExplosion, "GreenAppear", "GreenActive",
     "GreenDeactive"},
    {4, 2, 8, 8, 10, &GameManager::fireFill, &Bottle::bottleYellow, &Bottle::yellowAnim, &Bottle::yellowWater,
     &Bottle::yellowEffect, &Bottle::ParticleYellow, &Bottle::YellowDrainExplosion, "YellowAppear", "YellowActive",
     "YellowDeactive"},
};

// The catalogue's particle template of a colour code.
const engine::Prefab* ParticleTemplate(int colour) {
  BubblePrefabManager* c = BubblePrefabManager::_instance;
  if (!c) return nullptr;
  switch (colour) {
    case 0: return &c->BlueParticle;
    case 1: return &c->RedParticle;
    case 2: return &c->YellowParticle;
    case 3: return &c->GreenParticle;
    default: return nullptr;
  }
}

void Show(GameObject* obj, bool on) {
  // Skips SetActive when the object is already in the wanted state.
  if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

}  // namespace

// Types start at 1 and rows at 0, so type 3 is row 2, green.
const Bottle::Lantern* Bottle::ByType(int type) { return type >= 1 && type <= 4 ? &kLanterns[type - 1] : nullptr; }

// Colour codes do not follow the tap order (colour 0 is type 2, blue), so the row is searched for
// instead of indexed.
const Bottle::Lantern* Bottle::ByColour(int colour) {
  for (const Lantern& l : kLanterns)
    if (l.colour == colour) return &l;
  return nullptr;
}

IGameplayController* Bottle::Controller() const {
  // The linked controller comes first; the static one stands in when no link is set.
  return gamePlayController ? gamePlayController.get() : IGameplayController::Instance;
}

bool Bottle::Exists(const Lantern& l) const {
  GameManager* gm = GameManager::currentInstance;
  // A lantern is part of the level only if its fill field in GameManager is above 0.
  return gm && gm->*l.fill > 0;
}

float Bottle::FillLevel(int type) const {
  const Lantern* l = ByType(type);
  // -1 means the level has no such lantern, which callers can tell from 0, an empty one.
  if (!l || !Exists(*l)) return -1;
  const engine::UIImage* water = (this->*l->water).get();
  return water ? water->fillAmount() : 0;
}

bool Bottle::IsFull(int type) const { return FillLevel(type) >= FULL; }

Vector3 Bottle::LanternPosition(const Lantern& l) const {
  const engine::UIImage* water = (this->*l.water).get();
  const auto* rect = water ? water->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return Vector3::zero();
  engine::Vector2 c = rect->screenRect().center();
  // The lantern is a screen element, so the centre of its water is converted to a world point
  // where effects can be placed.
  Vector3 w = engine::Camera::ScreenToWorldMain({c.x, c.y, 0});
  return {w.x, w.y, -3};
}

void Bottle::PlaceAt(GameObject* obj, Vector3 world) const {
  if (obj) obj->transform().SetPosition({world.x, world.y, -3});
}

void Bottle::ShowBottles() {
  for (const Lantern& l : kLanterns) {
    GameObject* lantern = (this->*l.bottle).get();
    if (!lantern) continue;
    lantern->SetActive(Exists(l));
    if (engine::UIImage* water = (this->*l.water).get()) water->SetFillAmount(0);
  }
}

void Bottle::AppearBottles() {
  for (const Lantern& l : kLanterns)
    if (Exists(l))
      if (engine::AnimationPlayer* anim = (this->*l.anim).get()) anim->Play(l.appear);
}

// Tests that the type's bit (1, 2, 4 or 8) is not yet in EffectID. With EffectID 5, red and green
// taken: 5 % 2 is 1, so red is refused; 5 % 4 is 1, so blue passes; 5 % 8 is 5, so green is
// refused; 5 < 8, so yellow passes.
bool Bottle::CheckValid(int type) const {
  IGameplayController* gc = Controller();
  if (gc && gc->state == USINGBOOSTER) return false;
  switch (type) {
    case 1: return EffectID % 2 == 0;
    case 2: return !(EffectID > 1 && EffectID % 4 > 1);
    case 3: return !(EffectID > 3 && EffectID % 8 > 3);
    case 4: return EffectID < 8;
    default: return false;
  }
}

void Bottle::UseBottle(int type) {
  IGameplayController* gc = Controller();
  if (!gc || gc->state == STATE_LOSING || gc->state == STATE_WINNING || gc->isShooting) return;
  Sound(&AudioClipManager::LanternTap);
  const Lantern* l = ByType(type);
  if (!l || !Exists(*l)) return;
  engine::UIImage* water = (this->*l->water).get();
  if (water && water->fillAmount() >= FULL) {
    if (!CheckValid(type)) return;
    GameObject* effect = (this->*l->effect).get();
    PlaceAt(effect, LanternPosition(*l));
    // Counted before the sequence starts, since each use counts itself down at its end and the one
    // that reaches 0 resumes play.
    ++usesRunning_;
    StartSequence(UseBottleInside(effect, l->powerID, this->*l->anim, nullptr, water, this->*l->particle, l->deactive));
    // A powered bubble pops what it reaches: the super aim's colour hint goes.
    if (BoosterManager* bar = booster.get(); bar && gc->_loadedBubble) {
      Bubble* loaded = gc->_loadedBubble.get();
      bar->UpdateColor(loaded->ID, loaded->ShowingPart ? loaded->ShowingPart->name : std::string(), type);
    }
    gc->state = USINGLANTERN;
    // Adding works as setting a bit because CheckValid has just refused a power already taken: red
    // 1 and then yellow 8 give 9.
    EffectID += l->bit;
    return;
  }
  // A lantern in use is draining and soon no longer full, so without this test a second tap on it
  // would bring up the fill offer.
  if (gc->state == USINGLANTERN) return;
  if (lanternFillOffer) {
    lanternFillOffer(l->fillItem, LANTERN_FILL_PRICE);
  } else if (!offerWarned_) {
    offerWarned_ = true;
    engine::Debug::Log("Lantern fill offer: the coin store is not in this scene");
  }
}

// The parameters are taken by value because the sequence outlives the call; a reference to a
// caller's temporary would dangle after the first wait. The whole run lasts about 2.8 seconds
// (0.45 + 1.3 + 1.05).
engine::Sequence Bottle::UseBottleInside(engine::Ref<GameObject> obj, int ID, engine::Ref<engine::AnimationPlayer> anim,
                                         engine::Ref<GameObject>, engine::Ref<engine::UIImage> water,
                                         engine::Ref<GameObject> particle, std::string deactive) {
  IGameplayController* gc = Controller();
  if (gc) gc->SetBubbleSwapping(true);
  Show(obj.get(), true);
  co_await engine::Wait(0.45f);

  if (particle && water) {
    // The row is not passed in, so the lantern is recognised by its water image.
    for (const Lantern& l : kLanterns)
      if ((this->*l.water).get() == water.get()) PlaceAt(particle.get(), LanternPosition(l));
  }
  Show(particle.get(), true);
  if (anim) anim->Play(deactive);
  // Runs alongside instead of being awaited: from 1, steps of 0.02 every 0.02 seconds take about
  // one second, which fits in the 1.3 second wait.
  StartSequence(Reset(water));
  co_await engine::Wait(1.3f);

  // Looked up again after the wait, as the controller may have changed or gone meanwhile.
  gc = Controller();
  if (lastEffect && gc && gc->_loadedBubble) PlaceAt(lastEffect.get(), gc->_loadedBubble->transform().position());
  Show(lastEffect.get(), true);
  if (gc) gc->UpdateLoadedBubble(ID);
  co_await engine::Wait(1.05f);

  Show(obj.get(), false);
  Show(particle.get(), false);
  Show(lastEffect.get(), false);
  if ((gc = Controller())) gc->CountLanternUseForTutorial();
  // With several lanterns tapped at once, play resumes when the last of them has passed its power.
  if (--usesRunning_ > 0) co_return;
  gc = Controller();
  if (gc) {
    gc->SetBubbleSwapping(false);
    gc->state = PLAYING;
    gc->StartSequence(gc->ShowFullLanternTutorial());
  }
}

engine::Sequence Bottle::Reset(engine::Ref<engine::UIImage> water) {
  // The image is tested on each round because it can be destroyed during a wait.
  while (water && water->fillAmount() > 0) {
    water->SetFillAmount(water->fillAmount() - 0.02f);
    co_await engine::Wait(0.02f);
  }
}

engine::Sequence Bottle::PopLanternFill(int ID, Vector3 Pos, engine::Ref<GameObject> effect) {
  // ID is a colour code here, not a tap type.
  const Lantern* l = ByColour(ID);
  if (!l) co_return;
  PlaceAt(effect.get(), Pos);
  Show(effect.get(), true);
  co_await engine::Wait(0.3f);
  // Held as a Ref because the object can be destroyed during the next wait.
  engine::Ref<GameObject> particles(GetParticle(ID, Pos));
  co_await engine::Wait(1.3f);
  // Comes 1.6 seconds after the start, so the particles have time to fly before the lantern's
  // status changes.
  if (IGameplayController* gc = Controller()) gc->UpdateBottleStatus(ID, true);
  Show(effect.get(), false);
  if (particles) engine::Destroy(particles.get(), 0.5f);
}

GameObject* Bottle::GetParticle(int ID, Vector3 Pos) {
  const Lantern* l = ByColour(ID);
  const engine::Prefab* prefab = ParticleTemplate(ID);
  if (!l || !prefab || !prefab->valid()) return nullptr;
  GameObject* p = engine::Instantiate(*prefab, {Pos.x, Pos.y, -3}, {0, 0, 0});
  // The particles fly to a point at the lantern: the lantern itself is a screen element.
  GameObject* target = GameObject::Create("LanternTarget", &p->transform());
  // The target is a child of the particle object, so destroying the particles removes it too.
  target->transform().SetPosition(LanternPosition(*l));
  if (auto* pull = p->GetComponent<engine::ParticleAttractor>()) pull->target = target;
  // Activated last, once the attractor has its target.
  p->SetActive(true);
  return p;
}

void Bottle::DrainLanterns() {
  // Each lantern gets its own sequence, so all of them drain at the same time.
  for (const Lantern& l : kLanterns)
    if (Exists(l)) StartSequence(DrainLantern(this->*l.drain, this->*l.anim, this->*l.water, l.deactive));
}

engine::Sequence Bottle::DrainLantern(engine::Ref<GameObject> explosion, engine::Ref<engine::AnimationPlayer> anim,
                                      engine::Ref<engine::UIImage> water, std::string deactive) {
  for (const Lantern& l : kLanterns)
    if ((this->*l.water).get() == water.get()) PlaceAt(explosion.get(), LanternPosition(l));
  Show(explosion.get(), true);
  if (anim) anim->Play(deactive);
  StartSequence(Reset(water));
  // Outlasts the drain of about one second, so the explosion is hidden only after the water is
  // gone.
  co_await engine::Wait(1.5f);
  Show(explosion.get(), false);
}
