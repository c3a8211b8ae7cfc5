#pragma once
// The controller of one level: the play field, the player's bubbles, the work lists the board
// fills and the per-turn lists of hazards.
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"

class Bottle;
class Bubble;
class BubbleBoard;
class BoosterManager;
class CannonBubbleManager;

class GameplayController : public engine::Component {
 public:
  static inline GameplayController* Instance = nullptr;

  static constexpr int coinRateForWin = 25;
  static constexpr float SHOOT_DELAY_TIME = 0.5f;
  // The play field; StartGame recomputes the side walls from the screen.
  static inline float LeftWall = -2.15f;
  static inline float RightWall = 2.2f;
  static inline float TopWall = 3.0f;
  static inline float BotWall = 0.0f;
  static inline float TopLimit = 3.0f;
  static inline float BotLimit = 0.0f;
  static inline float DROP_DELAY_TIME = 0.0f;
  static inline bool WAIT_TO_KILL = false;

  GameplayController();
  ~GameplayController() override;
  void OnDestroy() override;

  // Tuning.
  float moveTimeARow = 0.15f;
  float _FlyingSpeedDiv = 4;

  // The player's bubbles and the work lists.
  engine::Ref<Bubble> _loadedBubble, _waitingBubble, _postWaitingBubble;
  std::vector<engine::Ref<Bubble>> lstQueueBubble, _flyingBubbles, KillList, DropList;

  // Shot counts.
  int BUBBLE_SHOOT = 0, SHOOT_COUNT = 0;
  float shootDelay = 0;
  int shootScoredCount = 0, shootDropedCount = 0;
  int minusAmount = 0, ReduedShootBubble = 0, AddedShootBubble = 0;

  // Lifecycle flags.
  bool callStarted = false, allLoadingDone = false, startGamePhase1Ended = false, gameStarted = false,
       gameEnded = false, gamePaused = false, isThrowing = false, isShooting = false, bubbleSwapping = false;

  // Work requests served by the frame tick.
  bool NeedUpdateFlyingBubbles = false, needUpdateBullet = false, NeedExecutingBubbleList = false,
       NeedUpdateQuestionBubble = false, needUpdateRemainBubble = false, needUpdateHUD = false,
       needUpdateArrowPosition = false;

  // Booster modes.
  bool isSuperAim = false, isAntiZaviruz = false, isAntiDeath = false, isAntiLaternDrain = false;

  int state = 0;
  float waitToFinishTime = 0;

  // Per-turn lists of hazards.
  std::vector<engine::Ref<Bubble>> lstQuestion, lstSmokeBubble;
  std::vector<engine::Ref<CannonBubbleManager>> lstCannon;

  // The board and what it reports about its lowest bubble.
  engine::Ref<BubbleBoard> _bubbleBoard;
  float LowestBubblePos = 0;
  float LowestBubblePosY = 0;

  engine::Ref<BoosterManager> booster;
  engine::Ref<Bottle> bottles;
  engine::Prefab BubblePrefab;  // the bubble template; cannons fire bubbles made from it

  // Unit direction of the angle (degrees, 0 = right, 90 = up) scaled down to one flight step.
  engine::Vector2 GetVelocity(float angle) const;

  // What the board hands over after a resolution.
  void AddBubbleToKillList(Bubble* b);
  void AddBubbleToDropList(Bubble* b);
  void GiveComboReward(int drop, int size);
  void AddRecuedVovedBubble();
  void UpdateBottleStatus(int bubbleType, bool isForced);
  // The end of a level.
  void AnnounceVictory();
  void AnnounceDefeated();
  bool HasAnyChance();
  // Colours reported to the lanterns, in order, until the lantern sequences take them over.
  std::vector<int> lanternReports;
  int victoryAnnounced = 0, defeatAnnounced = 0;

  void AddToLstSmokeBubble(Bubble* b);
  void RemoveToLstSmokeBubble(Bubble* b);
  void AddToListCannon(CannonBubbleManager* c);
  void RemoveToListCannon(CannonBubbleManager* c);

 private:
  // Which bubbles stand in KillList or DropList, so that a big drop is not quadratic. Rebuilt
  // whenever the lists were changed by other code (their sizes no longer match).
  bool IsInKillOrDropList(Bubble* b);
  std::unordered_set<const Bubble*> listed_;
  size_t listedCount_ = 0;
};
