// Reading the pointer, the aiming guide, the throw and the launch, and the walls of a flight.
#include <algorithm>
#include <cmath>

#include "board/BubbleBoard.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "play/ArrowController.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/Flight.h"
#include "rules/GlobalData.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

// The z coordinate is dropped to 0, so touches lie in the plane where angles and areas are
// measured.
Vector3 ToWorld(engine::Vector2 screen) {
  Vector3 w = engine::Camera::ScreenToWorldMain({screen.x, screen.y, 0});
  return {w.x, w.y, 0};
}

}  // namespace

engine::Vector2 GameplayController::GetVelocity(float angle) const { return Flight::Velocity(angle, _FlyingSpeedDiv); }

// The angle is in degrees. Below 85 gives 3, 85 to 105 inclusive gives 2 and anything above gives
// 1, so straight up (90) is 2 and 120 is 1. TouchBegan and TouchMoved keep the result in stateIdx
// for SetAnimation.
int GameplayController::GetStateIndex(float angle) {
  if (angle < 85) return 3;
  if (angle <= 105) return 2;
  return 1;
}

// Near the sides the limits squeeze the 30 degree spread: aiming at 140 puts this guide at 160,
// not 170, and aiming at 40 puts the other at 20, not 10.
float GameplayController::GetArrow1Angle(float angle) { return std::min(angle + 30, 160.0f); }
float GameplayController::GetArrow2Angle(float angle) { return std::max(angle - 30, 20.0f); }

// Degrees from the launch point to the touch, with 0 to the right and 90 straight up; touches
// below the launch point give negative angles. Without a LoadedPosition the angle is measured from
// the world origin.
float GameplayController::AimAngle(Vector3 world) const {
  Vector3 from = LoadedPosition ? LoadedPosition->transform().position() : Vector3::zero();
  return std::atan2(world.y - from.y, world.x - from.x) * engine::Mathf::Rad2Deg;
}

bool GameplayController::IsOverAimingArea(Vector3 world) const {
  // Asked of the area itself: switching it off and on at every throw rebuilds its shape, so it
  // would not stay the oldest collider and bubbles' own colliders would hide it.
  return touchableArea && touchableArea->OverlapPoint({world.x, world.y});
}

bool GameplayController::IsOverSwapArea(Vector3 world) const {
  return swapBubbleArea && swapBubbleArea->isActiveAndEnabled() && swapBubbleArea->OverlapPoint({world.x, world.y});
}

// Turns pointer state into TouchBegan, TouchMoved and TouchEnded. Mouse button 0 comes first: the
// touch list is read only in a frame where the button is neither pressed, held nor just released,
// so one gesture is not handled twice in a frame.
void GameplayController::UpdateTouchInput() {
  if (CoinShopShown()) return;
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    // A press the UI took (pause button, menus) is not an aim.
    if (Input::pointerConsumed()) return;
    Vector3 p = ToWorld(Input::mousePosition());
    TouchBegan(p);
    MouseLastPosition = p;
  } else if (!Input::GetMouseButton(0)) {
    if (Input::GetMouseButtonUp(0)) {
      TouchEnded(ToWorld(Input::mousePosition()));
      return;
    }
    // The first touch in one of these four phases ends the loop, so at most one finger acts per
    // frame. A touch in another phase is passed over and the next one is looked at.
    for (const engine::Touch& t : Input::touches()) {
      Vector3 p = ToWorld(t.position);
      if (t.phase == engine::TouchPhase::Began) {
        if (!Input::pointerConsumed()) TouchBegan(p);
        break;
      }
      if (t.phase == engine::TouchPhase::Moved) {
        TouchMoved(p);
        break;
      }
      if (t.phase == engine::TouchPhase::Ended) {
        TouchEnded(p);
        break;
      }
      if (t.phase == engine::TouchPhase::Canceled) break;
    }
  } else {
    Vector3 p = ToWorld(Input::mousePosition());
    // A held but still pointer sends nothing, which spares re-aiming and a new guide request each
    // frame.
    if (p.x != MouseLastPosition.x || p.y != MouseLastPosition.y) TouchMoved(p);
    MouseLastPosition = p;
  }
}

void GameplayController::TrySwap() {
  if (bubbleSwapping || !_waitingBubble || !_loadedBubble) return;
  // Raised before the sequence starts, so another tap during the swap stops at the guard above.
  // TouchBegan and TouchEnded also refuse to aim or throw while it is set.
  bubbleSwapping = true;
  StartSequence(SwappingBubble());
}

// The order of the checks decides who gets the tap: a flight in progress, the tutorial's lock, a
// tutorial waiting for a click (which uses the tap up), the swap area, a tutorial waiting for
// another action, and only then aiming. The swap test precedes the last tutorial test, so a swap
// tap still goes through while the tutorial waits for one.
void GameplayController::TouchBegan(Vector3 touch) {
  if (isShooting) {
    engine::Debug::Log("isShooting");
    return;
  }
  TutorialController* tut = TutorialController::instance;
  if (tut && tut->lockingGamePlay) return;
  if (tut && tut->isWaitingClick) {
    tut->isWaitingClick = false;
    return;
  }
  if (!IsOverAimingArea(touch) || bubbleSwapping) {
    if (IsOverSwapArea(touch)) TrySwap();
    return;
  }
  if (tut && (tut->isWaitingSwap || tut->FillLantern > 0 || tut->isWaitingCoin)) {
    tut->GiveUpWaiting();
    return;
  }
  if (!_shootArrow) return;
  _shootArrow->gameObject()->SetActive(true);
  usingArrow = displayingArrow = true;
  float angle = AimAngle(touch);
  stateIdx = GetStateIndex(angle);
  SetAnimation(BigCatState, stateIdx);
  _shootArrow->SetAngle(angle);
  _shootArrow->UpdateArrow(false);
  if (_shootArrow1 && _shootArrow2) {
    _shootArrow1->SetAngle(GetArrow1Angle(angle));
    _shootArrow1->UpdateArrow(false);
    _shootArrow2->SetAngle(GetArrow2Angle(angle));
    _shootArrow2->UpdateArrow(false);
  }
  // Asks the next UpdateArrow() to trace the guide again; TouchMoved then applies the same
  // visibility rules as a drag.
  needUpdateArrowPosition = true;
  TouchMoved(touch);
}

// Does nothing unless TouchBegan has started an aim, so dragging after a refused press has no
// effect.
void GameplayController::TouchMoved(Vector3 touch) {
  if (!usingArrow || !_shootArrow) return;
  displayingArrow = true;
  float angle = AimAngle(touch);
  stateIdx = GetStateIndex(angle);
  SetAnimation(BigCatState, stateIdx);
  _shootArrow->SetAngle(angle);
  if (_shootArrow1 && _shootArrow2) {
    _shootArrow1->SetAngle(GetArrow1Angle(angle));
    _shootArrow2->SetAngle(GetArrow2Angle(angle));
  }
  // Leaving the area only hides the guide. usingArrow stays true, so dragging back in shows it
  // again, while releasing outside cancels the throw in TouchEnded.
  if (!IsOverAimingArea(touch))
    displayingArrow = false;
  else if (_loadedBubble && !_loadedBubble->isMoving)
    needUpdateArrowPosition = true;
}

void GameplayController::TouchEnded(Vector3 touch) {
  displayingArrow = false;
  if (!_loadedBubble || _loadedBubble->isMoving || !usingArrow || isShooting) return;
  if (!IsOverAimingArea(touch) || bubbleSwapping || CoinShopShown()) {
    if (_shootArrow) {
      _shootArrow->SetAngle(90);
      _shootArrow->UpdateArrow(_arrowUpgraded);
    }
  } else {
    // The aim is accepted here, but the bubble leaves later, in WaitThrow. The release point is
    // passed by value, so later pointer movement does not alter the shot.
    isThrowing = true;
    ++SHOOT_COUNT;
    SetAnimation(BigCatState == 1 ? 3 : 2, stateIdx);
    StartSequence(WaitThrow(touch));
  }
  usingArrow = false;
}

engine::Sequence GameplayController::WaitThrow(Vector3 touch) {
  co_await zeroPointTwo;
  // A lantern tapped just after the release loads its power into this bubble: the throw waits
  // for it rather than leaving the power to whichever bubble is loaded next.
  while (bottles && bottles->IsInUse()) co_await engine::NextFrame();
  Sound(&AudioClipManager::Throw);
  ShootBubble(touch);
  if (_shootArrow) {
    _shootArrow->SetAngle(90);
    _shootArrow->UpdateArrow(_arrowUpgraded);
  }
  co_await zeroPointThree;
  isThrowing = false;
  // BigCatState is read after the waits, so the thrower returns to the state that holds now, not
  // the one at release.
  SetAnimation(BigCatState, stateIdx);
  if (SHOOT_COUNT == 1 && TutorialController::instance) {
    co_await zeroPointSix;
    int level = GlobalData::GetCurrentLevel();
    // The instance is fetched again because the tutorial may have gone during the 0.6 s wait.
    if (TutorialController* tut = TutorialController::instance) {
      tut->ShowTutorial(level, TutorialAppear::laternFill);
      tut->ShowTutorial(level, TutorialAppear::afterFirstThrow);
    }
  }
}

// Launches the loaded bubble towards pos. The conditions are tested again here because WaitThrow
// let time pass since the release: the bubble may already be flying, the board may be moving, or
// the 0.5 s shootDelay of the previous shot may still be running. In those cases nothing is
// changed.
void GameplayController::ShootBubble(Vector3 pos) {
  Bubble* loaded = _loadedBubble.get();
  if ((loaded && loaded->isMoving) || shootDelay > 0 || (_bubbleBoard && _bubbleBoard->IsMoving())) return;
  if (!loaded) return;
  if (touchableArea) touchableArea->SetEnabled(false);
  minusAmount = 0;
  isShooting = true;
  if (bottles) bottles->EffectID = 0;
  if (isSuperAim && booster) StartSequence(ToogleBlurBubbles(true, 0));
  float angle = AimAngle(pos);
  if (_shootArrow) _shootArrow->SetAngle(angle);
  engine::Vector2 v = GetVelocity(angle);
  loaded->velocity = v;
  loaded->isMoving = true;
  _flyingBubbles.emplace_back(loaded);
  // The two side guides double as the mark of a triple shot: if both exist, three bubbles fly.
  // That is why DestroyBranchArrow may run only after the copies are launched.
  if (_shootArrow1 && _shootArrow2) {
    // The sun's triple shot: two more of the same bubble, 30 degrees to either side.
    float a1 = GetArrow1Angle(angle), a2 = GetArrow2Angle(angle);
    _shootArrow1->SetAngle(a1);
    LaunchCopy(loaded, a1);
    _shootArrow2->SetAngle(a2);
    LaunchCopy(loaded, a2);
  }
  _loadedBubble = nullptr;
  needUpdateHUD = needUpdateRemainBubble = true;
  shootDelay = SHOOT_DELAY_TIME;
  DestroyBranchArrow();
  state = 102;
  NeedUpdateFlyingBubbles = true;
  StartSequence(UpdateSmokeBubble());
  StartSequence(UpdateCannonBubble());
}

// Returns null without a valid prefab, a loaded bubble or a Bubble component on the clone.
// Otherwise the copy joins _flyingBubbles with its own velocity.
Bubble* GameplayController::LaunchCopy(Bubble* loaded, float angle) {
  if (!BubblePrefab.valid() || !loaded) return nullptr;
  engine::GameObject* obj = engine::Instantiate(BubblePrefab, loaded->transform().position(), {0, 0, 0},
                                                loaded->transform().parent());
  obj->transform().SetPosition(loaded->transform().position());
  obj->transform().localScale = loaded->transform().localScale;
  Bubble* copy = obj->GetComponent<Bubble>();
  if (!copy) return nullptr;
  copy->gameplayController = this;
  copy->SetBubbleColor(loaded->ID);  // shown under the power rims, as on the loaded bubble
  static constexpr int kPowers[4][2] = {{Bubble::EFFECT_FIRE, 5}, {Bubble::EFFECT_WATER, 6},
                                        {Bubble::EFFECT_VINE, 7}, {Bubble::EFFECT_SUN, 8}};
  // Powers combine as bits, so a bubble carrying two of them passes both to the copy, in table
  // order. Each bit is paired with the id that AttachFire2 and UpdateEffectID take.
  for (const auto& [bit, id] : kPowers)
    if (loaded->effectID & bit) {
      copy->AttachFire2(id);
      copy->UpdateEffectID(id);
    }
  SetOnBubbleMove(copy);
  copy->velocity = GetVelocity(angle);
  copy->isMoving = true;
  _flyingBubbles.emplace_back(copy);
  return copy;
}

// Reports what a flying bubble has reached: 0 for open field, WallPassed's nonzero result for a
// side wall, 3 for the top and 4 when a bumped bubble has fallen out. With 4 the bubble has
// already been erased from _flyingBubbles, so a caller walking that vector must not go on using
// its old iterator.
int GameplayController::onBubbleMove(Vector3 position, Bubble* b) {
  float half = Bubble::BUBBLE_RADIUS / 2;
  int wall = Flight::WallPassed(position.x, LeftWall, RightWall, Bubble::BUBBLE_RADIUS);
  // A bumper can send a bubble level along a height where nothing hangs; it would cross the field
  // for ever and the turn would never end, so after a few crossings it falls out as below.
  bool endless = wall != 0 && b && b->isBounced && ++b->wallHitsAfterBumper > MAX_WALL_HITS_AFTER_BUMPER;
  if (wall != 0 && !endless) return wall;
  if (!endless && position.y > TopWall - half) return 3;
  if ((endless || position.y < BotWall - half) && b && b->isBounced) {
    isShooting = false;
    NeedExecutingBubbleList = true;
    b->isForceKill = true;
    b->isMoving = false;
    auto it = std::find_if(_flyingBubbles.begin(), _flyingBubbles.end(),
                           [b](const engine::Ref<Bubble>& r) { return r.get() == b; });
    if (it != _flyingBubbles.end()) _flyingBubbles.erase(it);
    // Tested after the erase, so in a triple shot only the bubble that empties the list is
    // recorded as the last one.
    if (_flyingBubbles.empty() && _bubbleBoard) _bubbleBoard->_lastFlyingBubble = b;
    AddBubbleToKillList(b);
    if (Board()) Board()->SetNeedUpdateBoard(true);
    return 4;
  }
  return 0;
}

// Traces the guide once per request, however many moves arrived before it. A request made while
// the guide is hidden stays pending until it is shown. The loop below then brings each guide's
// visibility into line with displayingArrow.
void GameplayController::UpdateArrow() {
  if (displayingArrow && needUpdateArrowPosition) {
    needUpdateArrowPosition = false;
    if (_shootArrow) _shootArrow->UpdateArrow(_arrowUpgraded);
    if (_shootArrow1 && _shootArrow2) {
      _shootArrow1->UpdateArrow(_arrowUpgraded);
      _shootArrow2->UpdateArrow(_arrowUpgraded);
    }
  }
  for (ArrowController* arrow : {_shootArrow.get(), _shootArrow1.get(), _shootArrow2.get()}) {
    if (!arrow) continue;
    if (arrow->partsContainer && arrow->partsContainer->activeSelf() != displayingArrow)
      arrow->partsContainer->SetActive(displayingArrow);
    if (!displayingArrow && arrow->extender && arrow->extender->activeSelf()) arrow->extender->SetActive(false);
  }
}

void GameplayController::UpdateLoadedBubble(int bubbleId) {
  Bubble* loaded = _loadedBubble.get();
  if (!loaded) return;
  loaded->transform().localScale = {1, 1, 1};
  // The power's art is a rim over the bubble's own colour (AttachFire2), so the colour stays shown:
  // hidden, it left an empty glass ring and the player could not tell what colour was thrown.
  loaded->AttachFire2(bubbleId);
  loaded->UpdateEffectID(bubbleId);
  if (_shootArrow) _shootArrow->UpdateDotColor(loaded->ID, loaded->effectID);
  // Bit 8 asks for the triple shot, and at most one other power may join it: 8, 9 (8+1), 10 (8+2)
  // and 12 (8+4) create the side guides. Two or more others, such as 11 (8+2+1) or 13 (8+4+1),
  // remove them. Values below 8 leave them as they are.
  int e = loaded->effectID;
  if (e == 8 || e == 9 || e == 10 || e == 12)
    CreateBranchArrow();
  else if (e == 11 || e > 12)
    DestroyBranchArrow();
}

void GameplayController::CreateBranchArrow() {
  if (!_shootArrow || !arrowPrefab.valid() || (_shootArrow1 && _shootArrow2)) return;
  engine::Transform& guide = _shootArrow->transform();
  auto make = [&](float angle) {
    engine::GameObject* obj = engine::Instantiate(arrowPrefab, guide.position(), {0, 0, 0}, guide.parent());
    obj->transform().localScale = {1, 1, 1};
    ArrowController* arrow = obj->GetComponent<ArrowController>();
    if (arrow) {
      arrow->gameplayController = this;
      arrow->LimitLevel = _shootArrow->LimitLevel;
      arrow->CreateDots();
      arrow->SetAngle(angle);
      arrow->UpdateDotColor(_loadedBubble ? _loadedBubble->ID : 0, _loadedBubble ? _loadedBubble->effectID : 0);
    }
    return arrow;
  };
  // Starting angles only; TouchBegan, TouchMoved and ShootBubble set the real ones from the main
  // guide.
  _shootArrow1 = make(30);
  _shootArrow2 = make(0);
}

void GameplayController::DestroyBranchArrow() {
  if (_shootArrow1) engine::Destroy(_shootArrow1->gameObject());
  if (_shootArrow2) engine::Destroy(_shootArrow2->gameObject());
  // Clearing the references at once makes every later test for the pair fail, so the next shot is
  // single again.
  _shootArrow1 = nullptr;
  _shootArrow2 = nullptr;
}

void GameplayController::PowerUp(int id) {
  switch (id) {
    case 2: _arrowUpgraded = true; break;
    case 0:
    case 1: {
      // With no loaded bubble, as just after a launch, the waiting one is recoloured instead.
      Bubble* target = _loadedBubble ? _loadedBubble.get() : _waitingBubble.get();
      if (target) target->SetBubbleColor(id == 0 ? 27 : 26);
      break;
    }
    default: break;
  }
}

bool GameplayController::CoinShopShown() const { return booster && booster->isActiveShop(); }

// The flag picks between two jobs. True clears the blur from the board's blurred bubbles and turns
// them white; false passes the colour, part name and powers of the loaded bubble to the booster.
engine::Sequence GameplayController::ToogleBlurBubbles(bool blur, float wait) {
  // Remembered before the wait, because _loadedBubble may be empty or another bubble by the time
  // it ends.
  engine::Ref<Bubble> remembered = _loadedBubble;
  co_await engine::Wait(wait);
  if (!blur) {
    Bubble* b = remembered.get();
    if (b && booster)
      booster->UpdateColor(b->ID, b->ShowingPart ? b->ShowingPart->name : std::string(), b->effectID);
    co_return;
  }
  if (!_bubbleBoard) co_return;
  for (auto& ref : *_bubbleBoard->GetBubbleList()) {
    Bubble* b = ref.get();
    if (!b || !b->IsBlured()) continue;
    engine::GameObject* part = b->ShowingPart.get();
    // On a locked or chained bubble the last child of the showing part is whitened instead of the
    // part itself.
    if (part && (b->IsLock() || b->IsChain()) && part->transform().childCount() > 0)
      part = part->transform().GetChild(part->transform().childCount() - 1)->gameObject();
    if (part)
      if (auto* r = part->GetComponent<engine::SpriteRenderer>()) r->color = engine::Color::white();
    b->SetBlured(false);
  }
}
