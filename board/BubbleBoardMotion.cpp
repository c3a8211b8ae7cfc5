// The board's frame tick, its slides and the end test.
#include <cmath>

#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "engine/Time.h"
#include "rules/MapData.h"

// Drives the board each frame while a game is running: it resolves a pending throw, tests for the
// end, starts a slide if one is asked for, and then checks the flying bubbles. Work is requested
// through flags, and UpdateMoving, a sequence spread over frames, sets them again to ask for its
// own next stage. A shown power bubble thus goes through a slide down, a slide back and a settle.
void BubbleBoard::Update() {
  IGameplayController* gc = _gameplayController.get();
  if (!gc || !gc->gameStarted || gc->gameEnded) return;
  if (needUpdateBoard) {
    // Cleared before the work, so that a request made during it survives to the next frame.
    needUpdateBoard = false;
    UpdateProcessList();
    UpdateWinLose();
  }
  if (needUpdateMoving) {
    if (needMovingBack) {
      isMovingBack = true;
      StartSequence(UpdateMoving(-distance));
    } else {
      UpdateBoardedBubbles();
      StartSequence(UpdateMoving(distance));
      gc->needUpdateArrowPosition = true;
    }
    needMovingBack = false;
    needUpdateMoving = false;
  }
  bool flying = std::any_of(gc->_flyingBubbles.begin(), gc->_flyingBubbles.end(),
                            [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
  if (flying) UpdateFlyingBubble();
}

void BubbleBoard::UpdateWinLose() {
  IGameplayController* gc = _gameplayController.get();
  if (!gc) return;
  // Victory is tested first, so a last throw that reaches the target wins even with no chances
  // left.
  GameManager* gm = GameManager::currentInstance;
  // One throw may free more kits than were still needed.
  if (gm && gm->result >= gm->targetVoved)
    gc->AnnounceVictory();
  else if (!gc->HasAnyChance())
    gc->AnnounceDefeated();
}

namespace {

void SetHeight(engine::Transform& t, float y) {
  engine::Vector3 p = t.position();
  t.SetPosition({p.x, y, p.z});
}

void ReleaseThrows(IGameplayController* gc) {
  if (gc) gc->isShooting = false;
}

}  // namespace

// A d of 0 settles the board at its resting height; a positive d slides it down by that much and a
// negative one up.
engine::Sequence BubbleBoard::UpdateMoving(float d) {
  isMoving = true;
  engine::Transform& tr = transform();
  float P = Bubble::BUBBLE_RADIUS + reduceY;

  if (d == 0) {
    // Settle: the lowest row two pitches above the bottom, or a short grid hanging at the top.
    int n = (mapData ? mapData->mapSizeY : 0) - lowestBubbleY + 1;
    // With 12 rows the board's origin goes 13 pitches above the bottom; the lowest row hangs 11
    // below the origin, which leaves two.
    float dest = n * P >= IGameplayController::TopLimit - IGameplayController::BotLimit
                     ? (n + 1) * P + IGameplayController::BotLimit
                     : IGameplayController::TopLimit;
    float range = tr.position().y - dest;
    if (range != 0) {
      float w = needDelay ? movingDelay + drop_time : 0;
      movingDelay = w;
      if (w > 0) co_await engine::Wait(w);
      drop_time = 0;
      movingDelay = 0;
      // Measured again, since the board may have moved during the wait.
      range = tr.position().y - dest;
      while (true) {
        // The last piece is no longer than one step, so the board snaps to dest instead of
        // swinging around it.
        if (std::fabs(range) <= movingspeed) {
          isSlidingDown = false;
          SetHeight(tr, dest);
          UpdateBoardedBubbles();
          break;
        }
        isSlidingDown = true;
        SetHeight(tr, tr.position().y + (range > 0 ? -movingspeed : movingspeed));
        range = tr.position().y - dest;
        co_await engine::NextFrame();
      }
    }
    isMoving = false;
    ReleaseThrows(_gameplayController.get());
    co_return;
  }

  // A power bubble landed above the top wall: slide down to show it, later back up.
  float dest = tr.position().y - d;
  float range = d;
  // Estimated slide time: a distance of 3 at 0.03 a frame is 100 frames, about 1.67 seconds at 60
  // frames a second.
  float t = std::fabs(d) / movingspeed * engine::Time::deltaTime();
  if (isMovingBack) {
    IGameplayController::DROP_DELAY_TIME += t + 0.3f;
    co_await engine::Wait(movingDelay + 0.3f);
  } else {
    IGameplayController::WAIT_TO_KILL = true;
  }
  while (std::fabs(range) > movingspeed) {
    if (range > 0) isSlidingDown = true;
    if (isSlidingDown && range < 0) co_return;
    SetHeight(tr, tr.position().y + (range > 0 ? -movingspeed : movingspeed));
    range = tr.position().y - dest;
    co_await engine::NextFrame();
  }
  isSlidingDown = false;
  if (!isMovingBack) IGameplayController::WAIT_TO_KILL = false;
  SetHeight(tr, dest);
  // After the way down this asks for the way back. After the way back distance is 0, so the next
  // slide is the settling one.
  needMovingBack = !isMovingBack;
  if (isMovingBack) {
    distance = 0;
    movingDelay = 0;
  }
  needUpdateMoving = true;
  isMovingBack = false;
  UpdateBoardedBubbles();
  isMoving = false;
  ReleaseThrows(_gameplayController.get());
}
