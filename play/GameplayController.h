#pragma once
// The controller of one level: the play field, the player's bubbles, the work lists the board
// fills, the HUD, the thrower and the turn cycle. Its operations are split by concern over
// GameplayController*.cpp (set-up and frame loop, aiming, queue, scoring, end of the level).
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/IGameplayController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "rules/GlobalData.h"

namespace engine {
class Animator;
class AnimationPlayer;
class Collider2D;
class SkeletonAnimation;
class TextMesh;
class UIImage;
class UIText;
}  // namespace engine
class ArrowController;
class Bottle;
class Bubble;
class BubbleBoard;
class BoosterManager;
class CannonBubbleManager;
class GameSceneController;
class Kid;
class MovingQueue;

class GameplayController : public IGameplayController {
 public:
  // The same controller as IGameplayController::Instance, typed for the code above the board.
  static inline GameplayController* Instance = nullptr;

  static constexpr int coinRateForWin = 25;
  static constexpr float SHOOT_DELAY_TIME = 0.5f;
  static constexpr int MAX_LEVEL = GlobalData::LEVEL_COUNT;
  // The rest of the play field (LeftWall, RightWall, TopWall, TopLimit, BotLimit: IGameplayController).
  static constexpr int MAX_WALL_HITS_AFTER_BUMPER = 6;
  // A bubble a bumper sent back down falls out below this line; StartGame puts it at the launch
  // height, so the player sees the rebound go all the way back rather than end under the bumper.
  static inline float BotWall = 0.0f;

  GameplayController();
  ~GameplayController() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // Tuning.
  float moveTimeARow = 0.15f;
  float _FlyingSpeedDiv = 4;

  // The player's bubbles and the work lists.
  engine::Ref<Bubble> _waitingBubble;  // _loadedBubble, _postWaitingBubble: IGameplayController
  std::vector<engine::Ref<Bubble>> lstQueueBubble, DropList;  // _flyingBubbles, KillList: IGameplayController

  // Shot counts.
  int BUBBLE_SHOOT = 0, SHOOT_COUNT = 0;
  float shootDelay = 0;
  int minusAmount = 0;

  // Lifecycle flags.
  bool callStarted = false, allLoadingDone = false, startGamePhase1Ended = false, gamePaused = false,
       isThrowing = false, bubbleSwapping = false;

  // Work requests served by the frame tick.
  bool NeedUpdateFlyingBubbles = false, needUpdateRemainBubble = false, needUpdateHUD = false;

  // Aiming.
  engine::Ref<ArrowController> _shootArrow, _shootArrow1, _shootArrow2;
  engine::Prefab arrowPrefab;  // the guide, cloned for the triple shot
  bool usingArrow = false, displayingArrow = false, _arrowUpgraded = false;
  engine::Vector3 MouseLastPosition{0, 0, 0};
  engine::Ref<engine::Collider2D> touchableArea, swapBubbleArea;

  // Booster modes.
  bool isAntiZaviruz = false, isAntiDeath = false, isAntiLaternDrain = false;
  // Super swap's three bubbles in the barrel, as the booster bar says.
  bool IsBubbleQueue() const;

  // The thrower.
  engine::Ref<engine::SkeletonAnimation> skeAnim;
  int BigCatState = 0, stateIdx = 1, curState = -1, curIdx = -1;

  // Level state (state: IGameplayController).
  float camMoveTime = 0;
  int displayTarget = 0;
  int coinNum = 0;
  float scale = 0;
  bool isRunningStarBar = false;

  // Per-turn lists.
  std::vector<engine::Ref<Bubble>> lstSmokeBubble;
  std::vector<engine::Ref<CannonBubbleManager>> lstCannon;
  std::vector<engine::Ref<Kid>> KitList;

  // The board (_bubbleBoard and its lowest bubble: IGameplayController).
  engine::Prefab puzzleBoardPrefab, endlessBoardPrefab;
  engine::Ref<engine::GameObject> BoardAttachPoint;

  // Scene references.
  engine::Ref<engine::GameObject> LoadedPosition, WaitingPosition;  // PosWaitingPosition: IGameplayController
  engine::Ref<GameSceneController> gameSceneController;
  engine::Ref<engine::UIText> txtScore, txtTarget, txtWinScore, coinNumber;
  engine::Ref<engine::TextMesh> txtRemain;
  std::vector<engine::Ref<engine::UIText>> txtLevelLabels, txtLevelText;
  std::array<engine::Ref<engine::GameObject>, 3> StarTargetFlags, StarDisplay, StarDisplayGame;
  engine::Ref<engine::UIImage> Starbar;
  engine::Prefab Particle;
  engine::Ref<engine::GameObject> ReadyGoText, _10moveLeft;
  engine::Prefab minusTextPrefab, plusTextPrefab;
  engine::Ref<engine::AnimationPlayer> FinishGameAnimator;
  engine::Ref<engine::GameObject> ComboDisplayer;
  engine::Ref<engine::Animator> FairyAnimator;
  engine::Ref<engine::TextMesh> ComboNumText;
  engine::Ref<MovingQueue> MoveControl;
  engine::Ref<MovingQueue> cameraMover;

  std::string strTmp;

  // Cached waits. onePointThree really is 1.5 s; the name is the one the rest of the game knows.
  const engine::Wait zeroPointOne{0.1f}, zeroPointTwo{0.2f}, zeroPointTwentyFive{0.25f}, zeroPointThree{0.3f},
      zeroPointFour{0.4f}, zeroPointFive{0.5f}, zeroPointSix{0.6f}, zeroPointEight{0.8f}, oneSecond{1.0f},
      onePointThree{1.5f}, twoSecond{2.0f}, threeSecond{3.0f};

  // Set-up, opening and HUD (GameplayController.cpp).
  void StartGame();
  engine::Sequence StartTheGamePhase1();
  engine::Sequence StartTheGamePhase2();
  void UpdateHUD();
  void UpdateTarget() override;
  void AddRecuedVovedBubble() override;
  void AddKitToKitList(Kid* kid) override;
  void IncreaseResource() override;
  bool IsGamePaused() const override { return gamePaused; }
  void SetAnimation(int state, int stateIdx);
  int BubblesLeft() const;

  // Aiming and throwing (GameplayControllerAim.cpp).
  void UpdateTouchInput();
  // Keys and game pads: Left/Right (d-pad, stick) turn the aim, held keys turn faster, Space/Enter
  // (A) throws, Tab/S (X) swaps, 1-4 tap the lanterns.
  void UpdateKeyInput();
  static constexpr float KEY_AIM_SPEED = 40, KEY_AIM_FAST = 160, KEY_AIM_RAMP = 0.6f;  // degrees/s, s
  static constexpr float KEY_AIM_MIN = 12, KEY_AIM_MAX = 168;
  float keyAimAngle = 90;
  float keyAimHeld = 0;  // seconds the turn has been held
  bool keyAiming = false;
  engine::Vector3 KeyAimPoint() const;
  void TrySwap();
  void UpdateArrow();
  void TouchBegan(engine::Vector3 touch);
  void TouchMoved(engine::Vector3 touch);
  void TouchEnded(engine::Vector3 touch);
  void TouchCanceled(engine::Vector3) {}
  engine::Sequence WaitThrow(engine::Vector3 touch);
  void ShootBubble(engine::Vector3 pos);
  // Unit direction of the angle (degrees, 0 = right, 90 = up) scaled down to one flight step.
  engine::Vector2 GetVelocity(float angle) const override;
  static int GetStateIndex(float angle);
  static float GetArrow1Angle(float angle);
  static float GetArrow2Angle(float angle);
  int onBubbleMove(engine::Vector3 position, Bubble* b);
  void UpdateLoadedBubble(int bubbleId) override;
  // One of the triple shot's two extra bubbles: a copy of the loaded one, launched at the angle.
  Bubble* LaunchCopy(Bubble* loaded, float angle);
  void CreateBranchArrow();
  void DestroyBranchArrow();
  void PowerUp(int id) override;
  engine::Sequence ToogleBlurBubbles(bool blur, float wait);
  bool IsOverAimingArea(engine::Vector3 world) const;
  bool IsOverSwapArea(engine::Vector3 world) const;
  float AimAngle(engine::Vector3 world) const;

  // The queue and swapping (GameplayControllerQueue.cpp).
  void InitPoolingBubble();
  Bubble* CreateQueueBubble();
  void CreateBubbleBullet(int id);
  void UpdateBarrel();
  void LoadBubbleBullet();
  void UpdateBulletBubbles();
  bool ExistInBubbleBoard(int ID);
  engine::Sequence SwappingBubble();
  void SwapShowingPartChild(engine::GameObject* obj, Bubble* loaded);
  std::vector<engine::Ref<Bubble>>& GetQueueBubble() override { return lstQueueBubble; }
  void SetOnBubbleMove(Bubble* bubble) override;
  void SetBubbleSwapping(bool swapping) override { bubbleSwapping = swapping; }
  float BubbleSlotScale() const override;

  // Scoring and the star bar (GameplayControllerScore.cpp).
  void AddBubbleToKillList(Bubble* b) override;
  void AddBubbleToDropList(Bubble* b) override;
  engine::Sequence ExecuteBubbleLists();
  static engine::Vector3 CalculateLowestPosition(const std::vector<engine::Ref<Bubble>>& bubbleList);
  void GiveBubblePoint(int point) override;
  engine::Sequence StarBarProcess();
  engine::Sequence ShowStarBar(int starInd);
  void GiveComboReward(int drop, int size) override;
  void SetComboCount(int inc) override;
  void ShowComboPopup(int combo);

  // The end of the level (GameplayControllerEnd.cpp).
  void AnnounceVictory() override;
  void AnnounceDefeated() override;
  bool HasAnyChance() const override;
  engine::Sequence StartVictorySequence();
  engine::Sequence ShowWinMenuSequence(int star, int bonusCoin);
  engine::Sequence StartDefeatSequence();
  engine::Sequence ShowLoseMenuSequence();
  void ShowLoseMenu();
  engine::Sequence Appear10MoveLeftPopup();
  engine::Sequence ReduceShootTrigger(engine::Vector3 pos) override;
  engine::Sequence AddShootTrigger(engine::Vector3 pos) override;
  engine::Vector3 CounterLanding() const;
  void Add10ExtraShoot(int addNumber);
  static void AddExtraShoot(int addNumber);
  engine::Sequence tweenTo(engine::GameObject* obj, engine::Vector3 destination, float duration,
                           engine::Vector3 manipulate, float delayTime = 0);
  // The coin store (and the extra-bubbles offer) is on screen: the touches are the store's.
  bool CoinShopShown() const;
  bool loseMenuStarted = false;
  // A tap during the closing bonus runs the rest of the victory faster, to the menu; every point
  // and star is still counted by the same steps.
  static constexpr float VICTORY_FAST_FORWARD = 8;
  bool victoryFastForward = false;
  void FastForwardVictory();
  void EndFastForward();

  // The lanterns' filling (GameplayControllerLantern.cpp): one report per popped group, a
  // popped lantern-fill overlay, a bought fill.
  void UpdateBottleStatus(int bubbleType, bool isForced) override;
  engine::Sequence FillLantern(engine::Ref<engine::UIImage> water, float fill,
                               engine::Ref<engine::AnimationPlayer> anim, std::string animationName, bool isForced);
  void PopLanternFill(int ID, engine::Vector3 Pos) override;
  int victoryAnnounced = 0, defeatAnnounced = 0;

  // The lanterns' part in the tutorials (GameplayControllerTutorial.cpp).
  void CountLanternUseForTutorial() override;
  engine::Sequence ShowFullLanternTutorial() override;

  // The endless mode (GameplayControllerEndless.cpp): its board, a reserve that never runs out,
  // more colours at each target score, the best score and its HUD.
  static constexpr int ENDLESS_RESERVE = 12;
  static constexpr int ENDLESS_FIRST_TARGET = 1500;
  // One queue bubble in this many is a wildcard, one in BOMB_RATE a bomb.
  static constexpr int ENDLESS_WILDCARD_RATE = 40, ENDLESS_BOMB_RATE = 60;
  static bool IsEndless();
  void StartEndlessGame();
  void UpdateEndless();
  int EndlessQueueColour();
  void RecordEndlessBest();
  void UpdateEndlessHUD();
  // The end menu's score and best-score lines of an endless run.
  void FillEndlessLoseMenu();
  engine::Ref<engine::UIText> txtEndlessBest, txtDangerTimer, txtCombo, txtLoseScore, txtLoseBest;
  int endlessBestBefore = 0;  // the stored best when the run began
  engine::Ref<engine::GameObject> DangerWarning;
  std::vector<engine::Ref<engine::GameObject>> puzzleOnlyHUD;

  // Per-turn hazards (GameplayControllerHazards.cpp).
  engine::Sequence UpdateQuestionMarkBubbles(float waitTime);
  engine::Sequence UpdateQuestionBubble(engine::Ref<Bubble> b);
  engine::Sequence UpdateSmokeBubble();
  engine::Sequence UpdateSmokeAnimation(engine::Ref<engine::GameObject> smoke);
  engine::Sequence UpdateCannonBubble();
  void MoveBooster();

  void AddToLstSmokeBubble(Bubble* b) override;
  void RemoveToLstSmokeBubble(Bubble* b) override;
  void AddToListCannon(CannonBubbleManager* c) override;
  void RemoveToListCannon(CannonBubbleManager* c) override;

 private:
  void ClearInstance();
  // Which bubbles stand in KillList or DropList, so that a big drop is not quadratic. Rebuilt
  // whenever the lists were changed by other code (their sizes no longer match).
  bool ClaimForKillOrDropList(Bubble* b);
  static inline unsigned nextListGeneration_ = 0;
  unsigned listGeneration_ = 0;
  size_t listedCount_ = 0;
  void HideSlot(engine::Ref<Bubble>& slot);
  engine::GameObject* CreateFloatingText(const engine::Prefab& prefab, engine::Vector3 pos);
};
