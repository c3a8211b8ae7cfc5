#pragma once
// Test helpers for the board's rules: a board scene with the level record, the lanterns and the
// sound manager, and bubbles thrown straight into a cell or flown at the grid.
#include <string>
#include <string_view>

#include "BoardPicture.h"
#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "play/GameplayController.h"
#include "rules/Flight.h"
#include "rules/MapData.h"
#include "services/audio/AudioClipManager.h"
#include "Recorders.h"
#include "SoundRecorder.h"

namespace boardtest {

struct RulesScene : BoardScene {
  GameManager* manager = nullptr;
  SoundRecorder sound;
  testsupport::RecordingBottle* bottle = nullptr;

  explicit RulesScene(std::uint64_t seed = 1) : BoardScene(seed) {
    BubbleBoard::needUpdateMoving = false;
    GameplayController::DROP_DELAY_TIME = 0;
    GameplayController::WAIT_TO_KILL = false;
    GameplayController::TopWall = 3.0f;
    Bubble::BUBBLE_COLLIDE_RADIUS = 0.32f;
    harness.Build([&] {
      manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
      sound.MakeManager();
      bottle = engine::GameObject::Create("Bottles")->AddComponent<testsupport::RecordingBottle>();
      controller->bottles = bottle;
    });
  }

  BubbleBoard* Make(std::string_view picture) { return Make(MapFromPicture(picture)); }
  BubbleBoard* Make(MapData map) {
    Build(std::move(map));
    controller->_bubbleBoard = board;
    manager->targetVoved = board->mapData ? board->mapData->target : 0;
    harness.RunFrames(1);  // the board's first frame clears its requests
    return board;
  }

  // A bubble of the kind, not yet on the board; extra power bits on top of those of its kind.
  Bubble* NewBubble(int id, int extraEffect = 0) {
    Bubble* b = nullptr;
    harness.Build([&] {
      b = engine::Instantiate(board->BubblePrefab)->GetComponent<Bubble>();
      b->SetBubbleColor(id, 0, false, -1, -1);
      b->UpdateEffectID(id);
      b->effectID += extraEffect;
      b->gameplayController = controller;
    });
    return b;
  }

  Bubble* StartFlight(Bubble* b, engine::Vector3 world, engine::Vector2 velocity) {
    b->transform().SetPosition(world);
    b->velocity = velocity;
    b->isMoving = true;
    controller->_flyingBubbles.emplace_back(b);
    return b;
  }

  // Throws a bubble straight into cell (x, y).
  Bubble* Throw(int id, int x, int y, int extraEffect = 0) {
    Bubble* b = NewBubble(id, extraEffect);
    engine::Vector3 cell = board->CellLocalPosition(x, y);
    StartFlight(b, board->transform().position() + engine::Vector3(cell.x, cell.y, 0), {0, 0.25f});
    board->AddFlyingBubble(b, x, y);
    return b;
  }

  // Throw and resolve, as the board's next frame tick does.
  Bubble* ThrowAndResolve(int id, int x, int y, int extraEffect = 0) {
    Bubble* b = Throw(id, x, y, extraEffect);
    board->UpdateProcessList();
    return b;
  }

  // Moves every flying bubble one step as the flight does (bouncing off the side walls) and runs
  // the board's meeting test, until nothing flies; false if that takes too long.
  bool FlyUntilAttached(int maxSteps = 2000) {
    for (int i = 0; i < maxSteps; ++i) {
      bool any = false;
      for (const auto& ref : std::vector<engine::Ref<Bubble>>(controller->_flyingBubbles)) {
        Bubble* b = ref.get();
        if (!b) continue;
        any = true;
        engine::Vector3 p = b->transform().position();
        Flight::Step(p, b->velocity, GameplayController::LeftWall, GameplayController::RightWall, Bubble::BUBBLE_RADIUS);
        b->transform().SetPosition(p);
      }
      if (!any) return true;
      board->UpdateFlyingBubble();
    }
    return false;
  }

  std::string Grid() const { return PictureOf(*board); }
  int Kills() const { return static_cast<int>(controller->KillList.size()); }
  int Drops() const { return static_cast<int>(controller->DropList.size()); }
};

}  // namespace boardtest
