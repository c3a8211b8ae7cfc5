// Set-up of a level, the opening sequences, the frame loop, the HUD and the thrower's poses.
#include "play/GameplayController.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleBoard.h"
#include "board/CannonBubbleManager.h"
#include "board/GameManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "bubble/Kid.h"
#include "bubble/MovingQueue.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/ArrowController.h"
#include "play/GameSceneController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/GlobalData.h"
#include "rules/LevelSelectController.h"
#include "rules/MapData.h"
#include "rules/NumberFormat.h"
#include "rules/ScoreRules.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"

// Registers under both pointers, the class's own and the interface's, so code that knows only
// IGameplayController reaches the same object.
GameplayController::GameplayController() {
  Instance = this;
  IGameplayController::Instance = this;
}

GameplayController::~GameplayController() { ClearInstance(); }

void GameplayController::OnDestroy() {
  // A run left through the menu keeps its score as the best if it is.
  if (IsEndless()) RecordEndlessBest();
  EndFastForward();
  ClearInstance();
}

// Each pointer is cleared only if it still names this object; a controller created since then
// keeps its place.
void GameplayController::ClearInstance() {
  if (Instance == this) Instance = nullptr;
  if (IGameplayController::Instance == this) IGameplayController::Instance = nullptr;
}

void GameplayController::Start() {
  isSuperAim = isAntiZaviruz = isAntiDeath = isAntiLaternDrain = false;
  if (txtRemain) txtRemain->sortingOrder = 1;
}

// Prepares one level. Walls and bubble sizes come first, because the board is built after them,
// then the map's values, the HUD and the first bubble. callStarted is set last, and Update does
// nothing before that.
void GameplayController::StartGame() {
  // Class-wide state a level left mid-slide or mid-aim (restart, next level) must not carry over.
  WAIT_TO_KILL = false;
  DROP_DELAY_TIME = 0;
  ArrowController::punchPosition = engine::Vector3::zero();
  GameManager* gm = GameManager::currentInstance;
  if (TutorialController* tut = TutorialController::instance) {
    // The tutorials teach the levels; the endless run (opened as level 1) shows none of them.
    tut->list = IsEndless() ? std::vector<TutorialItem>{} : GlobalData::lstTutorial;
    tut->_gamePlayController = this;
    tut->booster = booster;
  }
  engine::Camera* cam = engine::Camera::main();
  // Half the visible width in world units; without a camera a 1080 by 1920 screen is assumed,
  // which gives 2.8125.
  float a = cam ? cam->halfWidth() : 5.0f * 1080 / 1920;
  LeftWall = 0.05f - a;
  RightWall = a - 0.05f;
  if (LoadedPosition) BotWall = LoadedPosition->transform().position().y;
  // Twelve radii span the view. A half width of 2.8125 gives a radius of 0.46875, a scale of about
  // 0.78 and a collision radius of about 0.33, smaller than the drawn bubble.
  Bubble::BUBBLE_RADIUS = 2 * a / 12;
  Bubble::BUBBLE_SCALE = Bubble::BUBBLE_RADIUS / 0.6f;
  Bubble::BUBBLE_COLLIDE_RADIUS = Bubble::BUBBLE_RADIUS - 0.14f;
  int level = GlobalData::GetCurrentLevel();

  if (GlobalData::gameMode == GlobalData::PUZZLE_MODE && gm) {
    gm->CurrentHighScore = Progress::GetLevelHighScore(level);
    gm->CurrentScore = 0;
    gm->RequiredResource = 1;
    if (puzzleBoardPrefab.valid()) {
      engine::Transform* attach = BoardAttachPoint ? &BoardAttachPoint->transform() : nullptr;
      engine::GameObject* boardObj = engine::Instantiate(puzzleBoardPrefab, attach);
      _bubbleBoard = boardObj->GetComponent<BubbleBoard>();
    }
    if (BubbleBoard* board = _bubbleBoard.get()) {
      // The board gets its controller before it is initialised, and its map is asked for only
      // afterwards.
      board->_gameplayController = this;
      board->InitBubbleBoard();
    }
    if (MapData* map = _bubbleBoard ? _bubbleBoard->GetMapData() : nullptr) {
      BUBBLE_SHOOT = map->moves;
      gm->bombFill = map->bombFill;
      gm->horzFill = map->horzFill;
      gm->snakeFill = map->snakeFill;
      gm->fireFill = map->fireFill;
      gm->forcedFirstBubble = map->forcedFirstBubble;
      gm->forcedSecondBubble = map->forcedSecondBubble;
      gm->targetVoved = map->target;
      gm->StarTargets = map->targets;
    }
    for (int i = 0; i < 3; ++i)
      if (engine::GameObject* flag = StarTargetFlags[i].get())
        flag->transform().localPosition.x = ScoreRules::StarMarkX(gm->StarTargets, i);
    if (txtTarget) txtTarget->text = std::to_string(gm->result) + "/" + std::to_string(gm->targetVoved);
    LevelSelectController::NewUnlockedLevel = -1;
    LevelSelectController::needUpdateMoveSquirrelIcon = false;
    if (bottles) bottles->ShowBottles();
    if (booster) booster->ShowBooster();
  } else if (IsEndless() && gm) {
    StartEndlessGame();
  }

  for (auto& t : txtLevelLabels)
    if (t) t->text = IsEndless() ? Localisation::GetString("Endless Mode") : Localisation::Format("Level {0}", std::to_string(level));
  if (level == 1)
    for (auto& t : txtLevelText)
      if (t) t->text = Localisation::GetString("Level");

  // Forces the counter to be written in this call; UpdateHUD otherwise leaves it alone.
  needUpdateRemainBubble = true;
  UpdateHUD();
  gameStarted = gameEnded = gamePaused = allLoadingDone = false;
  // Leaves before callStarted is set, so no bubble is created and the opening sequences are not
  // started from here.
  if (GlobalData::gameMode == GlobalData::PUZZLE_MODE && !(_bubbleBoard && _bubbleBoard->GetMapData())) {
    // The board has logged why; the menu lets the player leave instead of facing an empty field.
    gameEnded = true;
    if (GameSceneController* scene = gameSceneController.get()) {
      if (scene->PopupBackground) scene->PopupBackground->SetActive(true);
      if (scene->LoseMenu) scene->LoseMenu->SetActive(true);
    }
    return;
  }

  InitPoolingBubble();
  CreateBubbleBullet(-1);
  shootDelay = 0;
  usingArrow = false;
  _arrowUpgraded = false;
  if (_shootArrow) _shootArrow->CreateDots();
  callStarted = true;
}

// Slides the view over the board, then hands over to the second phase. Setting allLoadingDone at
// once keeps Update from starting this sequence again on the next frame.
engine::Sequence GameplayController::StartTheGamePhase1() {
  allLoadingDone = true;
  co_await zeroPointFive;
  MapData* map = Board() ? Board()->GetMapData() : nullptr;
  // The slide takes longer on a taller map; without a map it takes no time.
  camMoveTime = (map ? map->mapSizeY : 0) * moveTimeARow;
  if (MovingQueue* mover = cameraMover.get()) {
    engine::Vector3 p = mover->transform().position();
    mover->moveTo({p.x, 0, p.z}, camMoveTime, {0, 0, 0});
  }
  co_await engine::Wait(camMoveTime);
  // Tells Update that a touch no longer cuts the slide short, or the second phase could start
  // twice.
  startGamePhase1Ended = true;
  StartSequence(StartTheGamePhase2());
}

// Finishes the slide, shows the ready-go text and opens the level for play. It follows the first
// phase or, after a touch, replaces the rest of it.
engine::Sequence GameplayController::StartTheGamePhase2() {
  if (MovingQueue* mover = cameraMover.get()) {
    mover->StopAllSequences();
    // Covers the remaining slide 3.5 times as fast: with 7 seconds planned and 3.5 done, the rest
    // takes 1 second. The lower bound of 0 covers a slide that ran slightly over.
    float newMoveTime = std::max(0.0f, camMoveTime - mover->TimeMoved) / 3.5f;
    engine::Vector3 p = mover->transform().position();
    mover->moveTo({p.x, 0, p.z}, newMoveTime, {0, 0, 0});
    co_await engine::Wait(newMoveTime);
  }
  if (bottles) bottles->AppearBottles();
  // Boosters stay locked until the end of this sequence.
  if (booster) booster->SetInteractable(false);
  MoveBooster();
  co_await zeroPointSix;
  if (ReadyGoText) {
    Sound(&AudioClipManager::ReadyGo);
    ReadyGoText->SetActive(true);
    if (auto* anim = ReadyGoText->GetComponent<engine::AnimationPlayer>()) anim->Play("ReadyGoAppear");
  }
  co_await oneSecond;
  // From here on Update takes its in-play branch, which reads aiming and throws bubbles.
  gameStarted = true;
  if (GameSceneController* scene = gameSceneController.get())
    if (scene->PauseButton) scene->PauseButton->SetInteractable(true);
  // After the pause button is given back, so that a tutorial waiting for a swap, a lantern or the
  // store keeps it locked as it does at every other moment (pausing is refused meanwhile).
  if (TutorialController* tut = TutorialController::instance)
    tut->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::afterReadyGo);
  // A level whose lantern tutorial comes after the first throw keeps the boosters for later.
  TutorialController* tut = TutorialController::instance;
  if (booster && !(tut && tut->CheckIfThereIsTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::laternFill)))
    booster->SetInteractable(true);
}

// Before play it drives the opening, during play the reloading, the input and the guide. Bubble
// lists, question bubbles and the HUD are handled after both branches, so they go on while the
// level is paused or ended.
void GameplayController::Update() {
  if (!callStarted) return;
  // A press the UI has already consumed does not count as a wish to hurry the victory.
  if (state == 5 && gameEnded && engine::Input::GetMouseButtonDown(0) && !engine::Input::pointerConsumed())
    FastForwardVictory();
  bool inPlay = gameStarted && !gameEnded && !gamePaused;
  if (!inPlay) {
    // Touches are not read while paused or ended, so a lift then would be missed and leave the
    // guide on screen after resuming: an aim in progress ends here instead, without a throw.
    if (usingArrow || displayingArrow) {
      usingArrow = displayingArrow = keyAiming = false;
      if (_shootArrow) _shootArrow->SetAngle(90);
      UpdateArrow();
    }
    // Runs the first phase once the board is ready; while that phase lasts, a mouse press or a new
    // touch skips ahead.
    bool loaded = (Board() && Board()->isDoneLoading()) || allLoadingDone;
    if (loaded) {
      if (!allLoadingDone) {
        if (GameSceneController* scene = gameSceneController.get()) scene->ShowGameScene();
        StartSequence(StartTheGamePhase1());
        UpdateBulletBubbles();
      } else if (!startGamePhase1Ended) {
        bool touched = engine::Input::GetMouseButtonDown(0);
        for (const engine::Touch& t : engine::Input::touches())
          if (t.phase == engine::TouchPhase::Began) touched = true;
        if (touched) {
          startGamePhase1Ended = true;
          // Stops the waiting first phase, which would otherwise wake up later and start the
          // second one again.
          StopAllSequences();
          StartSequence(StartTheGamePhase2());
        }
      }
    }
  } else {
    if (IsEndless()) UpdateEndless();
    shootDelay -= engine::Time::deltaTime();
    // Refills from the back: a waiting bubble is made first, and it moves up to the thrower only
    // when it has come to rest, the place is empty and no throw is under way.
    if (!_waitingBubble) CreateBubbleBullet(-1);
    if (!_loadedBubble && _waitingBubble && !_waitingBubble->isMoving && !isThrowing) LoadBubbleBullet();
    if (_flyingBubbles.empty() && touchableArea) touchableArea->SetEnabled(true);
    if (NeedUpdateFlyingBubbles) {
      // Each flying bubble's Move is started once per request; without the reset below, another
      // would be started every frame.
      for (auto& b : _flyingBubbles)
        if (b) StartSequence(b->Move());
      NeedUpdateFlyingBubbles = false;
    }
    if (needUpdateBullet) UpdateBulletBubbles();
    int queued = static_cast<int>(lstQueueBubble.size());
    // Changes the thrower's pose when the queue crosses nine: 8 queued gives state 1, 9 gives
    // state 0. BigCatState makes each change happen once, and the few-moves popup needs at least
    // one shot, so a level that opens with a short queue does not show it at once.
    if (queued < 9 && !isThrowing && BigCatState == 0) {
      BigCatState = 1;
      SetAnimation(1, stateIdx);
      if (_10moveLeft && SHOOT_COUNT > 0) StartSequence(Appear10MoveLeftPopup());
    } else if (queued > 8 && !isThrowing && BigCatState == 1) {
      BigCatState = 0;
      SetAnimation(0, stateIdx);
    }
    UpdateTouchInput();
    // While the coin shop is open the keys are not claimed for the game.
    if (!CoinShopShown()) engine::UIFocus::ClaimKeysForGame();
    UpdateKeyInput();
    // Comes after touch and key input so that the guide shows the aim of this frame.
    UpdateArrow();
  }

  // The flag is cleared before the sequence starts, so a request made while it runs is kept for a
  // later frame. The blur below waits for a frame without such a request.
  if (NeedExecutingBubbleList) {
    NeedExecutingBubbleList = false;
    StartSequence(ExecuteBubbleLists());
  } else if (((_loadedBubble && _loadedBubble->isMoving) || shootDelay > 0 ||
              (Board() && Board()->IsMoving())) &&
             booster && _loadedBubble && isSuperAim) {
    StartSequence(ToogleBlurBubbles(false, 1.3f));
  }
  if (NeedUpdateQuestionBubble) {
    StartSequence(UpdateQuestionMarkBubbles(0.8f));
    NeedUpdateQuestionBubble = false;
  }
  UpdateHUD();
}

// Counts the queue and the three places in front of it, not bubbles in flight: 5 queued with one
// waiting and one loaded makes 7.
int GameplayController::BubblesLeft() const {
  return static_cast<int>(lstQueueBubble.size()) + (_waitingBubble ? 1 : 0) + (_loadedBubble ? 1 : 0) +
         (_postWaitingBubble ? 1 : 0);
}

// The score is compared every time and assigned only when its text differs. The bubble counter is
// not compared, so code that changes the number of bubbles has to set needUpdateRemainBubble.
void GameplayController::UpdateHUD() {
  if (GameManager* gm = GameManager::currentInstance; gm && txtScore) {
    strTmp.clear();
    NumberFormat::AppendThousands(strTmp, gm->CurrentScore);
    if (txtScore->text != strTmp) txtScore->text = strTmp;
  }
  if (needUpdateRemainBubble) {
    // The endless reserve never runs out: the counter stays hidden there.
    if (txtRemain && !IsEndless()) txtRemain->text = std::to_string(BubblesLeft());
    needUpdateRemainBubble = false;
  }
  if (IsEndless()) UpdateEndlessHUD();
}

// Advances a displayed count of its own, apart from the result that AddRecuedVovedBubble raises,
// so the text can lag behind the real number.
void GameplayController::UpdateTarget() {
  ++displayTarget;
  GameManager* gm = GameManager::currentInstance;
  if (txtTarget) txtTarget->text = std::to_string(displayTarget) + "/" + std::to_string(gm ? gm->targetVoved : 0);
}

void GameplayController::AddRecuedVovedBubble() {
  if (GameManager* gm = GameManager::currentInstance) ++gm->result;
}

// Null and kids already in the list are ignored, so repeated calls leave one entry.
void GameplayController::AddKitToKitList(Kid* kid) {
  if (!kid) return;
  for (auto& k : KitList)
    if (k.get() == kid) return;
  KitList.emplace_back(kid);
}

void GameplayController::IncreaseResource() {
  GameManager* gm = GameManager::currentInstance;
  if (!gm) return;
  ++gm->CurrentResource;
  // StartGame sets the requirement to 1 for puzzle levels, so there the first resource is already
  // enough to drop the board.
  if (gm->CurrentResource >= gm->RequiredResource && GlobalData::gameMode == GlobalData::PUZZLE_MODE && _bubbleBoard)
    _bubbleBoard->DropEveryThing();
}

// Repeating the current state and index does nothing, so an animation in progress is not
// restarted. The index becomes a suffix when above 0: state 2 with index 1 plays "nem1", with
// index 0 "nem". States 4 and 5 ignore it.
void GameplayController::SetAnimation(int newState, int newIdx) {
  if (newState == curState && newIdx == curIdx) return;
  // Recorded even when there is no skeleton or the state has no animation.
  curState = newState;
  curIdx = newIdx;
  engine::SkeletonAnimation* ske = skeAnim.get();
  if (!ske) return;
  std::string idx = newIdx > 0 ? std::to_string(newIdx) : std::string();
  switch (newState) {
    case 0: ske->SetAnimation("dung im" + idx, true); break;
    case 1: ske->SetAnimation("lolang" + idx, true); break;
    case 2: ske->SetAnimation("nem" + idx, false); break;
    case 3: ske->SetAnimation("nem-lolang" + idx, false); break;
    case 4: ske->SetAnimation("thua", false); break;
    case 5: ske->SetAnimation("thang", true); break;
    default: return;
  }
  ske->Restart();
}

namespace {

// Removes the first entry that refers to the item and keeps the order of the rest; an item not in
// the list changes nothing.
template <class T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T* item) {
  auto it = std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Unlike AddKitToKitList, these lists take duplicates: a bubble or cannon added twice has to be
// removed twice.
void GameplayController::AddToLstSmokeBubble(Bubble* b) { lstSmokeBubble.emplace_back(b); }
void GameplayController::RemoveToLstSmokeBubble(Bubble* b) { RemoveFrom(lstSmokeBubble, b); }
void GameplayController::AddToListCannon(CannonBubbleManager* c) { lstCannon.emplace_back(c); }
void GameplayController::RemoveToListCannon(CannonBubbleManager* c) { RemoveFrom(lstCannon, c); }
