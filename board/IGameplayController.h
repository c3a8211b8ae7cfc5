#pragma once
// The level controller as the board and the bubbles see it: exactly the fields and operations they
// use, so that a new call from the board or a bubble into the level is added here, in one
// reviewable place. GameplayController (play/) derives from it; where the full controller is
// visible the names read as before (GameplayController::LeftWall, gc->KillList).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class Bottle;
class BoosterManager;
class Bubble;
class BubbleBoard;
class BubbleBoardEndless;
class IBubbleBoard;
class CannonBubbleManager;
class Kid;

class IGameplayController : public engine::Component {
 public:
  // The controller of the level being played; GameplayController sets and clears it.
  static inline IGameplayController* Instance = nullptr;

  // The play field; StartGame recomputes the side walls from the screen.
  static inline float LeftWall = -2.15f;
  static inline float RightWall = 2.2f;
  static inline float TopWall = 3.0f;
  static inline float TopLimit = 3.0f;
  static inline float BotLimit = 0.0f;
  static inline float DROP_DELAY_TIME = 0.0f;
  static inline bool WAIT_TO_KILL = false;

  // The work lists the board fills.
  std::vector<engine::Ref<Bubble>> _flyingBubbles, KillList;
  std::vector<engine::Ref<Bubble>> lstQuestion;

  // Shot counts.
  int ReduedShootBubble = 0, AddedShootBubble = 0;
  int shootScoredCount = 0, shootDropedCount = 0;

  // Lifecycle flags.
  bool gameStarted = false, gameEnded = false, isShooting = false;

  // Work requests served by the frame tick.
  bool needUpdateBullet = false, NeedExecutingBubbleList = false, NeedUpdateQuestionBubble = false,
       needUpdateArrowPosition = false;

  float waitToFinishTime = 0;
  // The level's state (102 playing, 101 a lantern in use, 100 a booster in use, 5 winning, 4 losing).
  int state = 0;
  // The bubble at the launch point, which a tapped lantern gives its power.
  engine::Ref<Bubble> _loadedBubble;

  // The board and what it reports about its lowest bubble.
  engine::Ref<BubbleBoard> _bubbleBoard;
  // The endless mode's board; a level has one of the two.
  engine::Ref<BubbleBoardEndless> _endlessBoard;
  // The board of either mode, through the interface both share.
  IBubbleBoard* Board() const;
  float LowestBubblePos = 0;
  float LowestBubblePosY = 0;

  // Scene references.
  engine::Prefab BubblePrefab;  // the bubble template: queue bubbles and cannon shots
  engine::Ref<Bottle> bottles;
  engine::Ref<BoosterManager> booster;
  engine::Ref<engine::GameObject> CFP;  // where rescued kits' faces fly to

  // Unit direction of the angle (degrees, 0 = right, 90 = up) scaled down to one flight step.
  virtual engine::Vector2 GetVelocity(float angle) const = 0;

  virtual void AddBubbleToKillList(Bubble* b) = 0;
  virtual void AddBubbleToDropList(Bubble* b) = 0;
  virtual void GiveBubblePoint(int point) = 0;
  virtual void GiveComboReward(int drop, int size) = 0;
  virtual void UpdateTarget() = 0;
  virtual void AddRecuedVovedBubble() = 0;
  virtual void AddKitToKitList(Kid* kid) = 0;
  virtual void UpdateBottleStatus(int bubbleType, bool isForced) = 0;
  // A popped lantern-fill overlay of colour ID at Pos.
  virtual void PopLanternFill(int ID, engine::Vector3 Pos) = 0;
  // A lantern in use blocks the queue swap, then gives the loaded bubble its power.
  virtual void SetBubbleSwapping(bool swapping) = 0;
  virtual void UpdateLoadedBubble(int bubbleId) = 0;

  // The endless board's combo count and resource bubbles.
  virtual void SetComboCount(int inc) = 0;
  virtual void IncreaseResource() = 0;
  virtual bool IsGamePaused() const = 0;

  virtual void AnnounceVictory() = 0;
  virtual void AnnounceDefeated() = 0;
  virtual bool HasAnyChance() const = 0;
  virtual engine::Sequence ReduceShootTrigger(engine::Vector3 pos) = 0;
  virtual engine::Sequence AddShootTrigger(engine::Vector3 pos) = 0;

  // What the booster bar uses besides: super aim, the queue and the slot of super swap's third
  // bubble.
  bool isSuperAim = false;
  bool IsSuperAim() const { return isSuperAim; }
  engine::Ref<Bubble> _postWaitingBubble;
  engine::Ref<engine::GameObject> PosWaitingPosition;
  virtual void PowerUp(int id) = 0;
  virtual std::vector<engine::Ref<Bubble>>& GetQueueBubble() = 0;
  virtual void SetOnBubbleMove(Bubble* bubble) = 0;
  virtual float BubbleSlotScale() const = 0;

  // A lantern has passed its power to the loaded bubble: a lantern tutorial waiting for it counts
  // it, and once the last awaited one is used the full-lantern tutorial may follow.
  virtual void CountLanternUseForTutorial() = 0;
  virtual engine::Sequence ShowFullLanternTutorial() = 0;

  virtual void AddToLstSmokeBubble(Bubble* b) = 0;
  virtual void RemoveToLstSmokeBubble(Bubble* b) = 0;
  virtual void AddToListCannon(CannonBubbleManager* c) = 0;
  virtual void RemoveToListCannon(CannonBubbleManager* c) = 0;
};
