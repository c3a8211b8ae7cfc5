#pragma once
// The component of every bubble: in the grid, in the queue, in flight, popping or falling.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

class IGameplayController;
class MovingQueue;
class Bubble;

// The wall test a flying bubble asks every step: 0 nothing, 1 left wall, 2 right wall, 3 top,
// 4 a deflected bubble fell out at the bottom.
using MotionDetectionDelegate = std::function<int(engine::Vector3 position, Bubble* bubble)>;

class Bubble : public engine::Component {
 public:
  // Sizes shared by all bubbles, in world units; the level start sets them from the screen.
  static inline float BUBBLE_RADIUS = 0.43f;
  static inline float BUBBLE_COLLIDE_RADIUS = 0.32f;
  static inline float BUBBLE_SCALE = 1.0f;

  // Power bits of effectID.
  static constexpr int EFFECT_FIRE = 1, EFFECT_WATER = 2, EFFECT_VINE = 4, EFFECT_SUN = 8, EFFECT_ALL = 15,
                       EFFECT_RAINBOW = 16;

  bool isVisited = false;
  bool isAddedToContainer = false;

  engine::Ref<engine::GameObject> ShowingPart;
  engine::Ref<engine::GameObject> AccessoryPart;
  engine::Ref<engine::GameObject> firePart, waterPart, vinePart, sunPart;
  engine::Ref<engine::GameObject> rainbowPart, dragonPart;

  int ID = 0;
  int special = 0;
  int subID = -1;
  int dataValue = -1;
  int _positionX = -1;
  int _positionY = -1;
  engine::Ref<Bubble> touchedBubble;
  int KillID = -1;
  int effectID = 0;
  int FrostedState = 0;
  int Lock = 0;
  bool markedToKill = false;
  bool isInSpecialList = false;
  bool isBounced = false;
  int wallHitsAfterBumper = 0;  // side-wall contacts since the bumper deflection
  bool isForceKill = false;
  std::vector<engine::Ref<Bubble>> linkedBubbles;
  std::vector<engine::Ref<Bubble>> linkedSpecialList;
  std::vector<engine::Ref<Bubble>> ChainList;
  engine::Ref<IGameplayController> gameplayController;
  engine::Ref<MovingQueue> movingQueue;
  bool isMoving = false;
  engine::Vector2 velocity{};
  bool isBlured = false;
  MotionDetectionDelegate motionDelegate;
  bool isBeingDefrosted = false;
  engine::Ref<Bubble> rootDelay;
  int dieDelayCount = 0;
  unsigned listClaim = 0;  // the level controller's pop/drop list generation that holds this bubble

  // Transforms of the bubble, of ShowingPart and of AccessoryPart (null while that part is absent).
  engine::Transform* m_transform = nullptr;
  engine::Transform* s_transform = nullptr;
  engine::Transform* a_transform = nullptr;
  engine::Ref<engine::Animator> anim;        // of ShowingPart
  engine::Ref<engine::Rigidbody2D> rigid;    // added when the bubble first falls

  // The standard waits, built once per bubble.
  const engine::Wait zeroPointTwentyFive{0.25f}, zeroPointZeroTwo{0.1f}, oneSecond{1.0f}, zeroPointFive{0.5f},
      onePointTwo{1.2f}, onePointFive{1.5f}, onePointEight{1.8f}, zeroPointEight{0.8f}, twoPointThree{2.3f},
      zeroPointTwo{0.2f}, zeroPointSix{0.6f};

  void Awake() override;

  bool IsBlured() const { return isBlured; }
  void SetBlured(bool value) { isBlured = value; }

  // Kind tests. IsChain and IsLock also set Lock to the variant's orientation class.
  bool IsNormalID() const;
  bool IsChain();
  bool IsLock();
  bool IsABounce() const;
  bool IsSmoke() const;
  bool IsCannon() const;

  // Builds the display of the kind; animateTouch has no effect.
  void SetBubbleColor(int typeId, int special = 0, bool animateTouch = false, int subID = -1, int value = -1);
  void UpdateEffectID(int id);
  void AttachFire2(int id);
  void HideAllPart();
  void SetPartVisible();
  void ChangeRandomColor();
  void ResetBadBubble();

  // Leaving the grid: unlinks the bubble from its neighbours; a popped one (isKilled) thaws frozen
  // neighbours and opens gift neighbours.
  void DisconnectBubble(bool isKilled);
  engine::Sequence Defrost(int newID);
  engine::Sequence GetGift(Bubble* b);
  // The death explosion; ends the level unless it has ended already.
  engine::Sequence ActiveDeath();

  // One flight step per frame while isMoving holds; hosted by the level controller.
  engine::Sequence Move();
  void moveTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate);
  void moveToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate);
  engine::Sequence tweenTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate);
  engine::Sequence tweenToLocal(engine::Vector3 destination, float duration, engine::Vector3 manipulate);

  // Pops, drops and life events (BubbleLife.cpp).
  engine::Sequence Kill(engine::Vector3 lowestPosition, int killLength);
  engine::Sequence Drop(engine::Vector3 lowestPostion, int dropLength);
  engine::Sequence ShootUp(int point);
  void UnLock();
  engine::Sequence UnLockChildren();
  engine::Sequence CreateKid(float delay);
  int CalculatePoint(engine::Vector3 lowestPosition, bool isUnlink, int count);

  // The blast of the bubble's lantern powers when it pops (BubbleBlast.cpp).
  engine::Sequence PowerBlast();
  void ActiveSunEffect();
  void ActiveSunFireEffect();

 private:
  void FlightStep();
  engine::Vector3 WideVinePosition() const;
  engine::GameObject* MakePart(int id, engine::Vector3 offset, engine::Transform* parent, int& randomColour,
                               engine::Prefab** used = nullptr);
};
