// Building the starting grid of a level from its level file.
#include "board/BubbleBoard.h"
#include "board/CannonBubbleManager.h"
#include "board/IGameplayController.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"

namespace {

// The level opens with the camera above the board; the controller's opening scroll brings it down.
void PlaceMainCamera(float y) {
  // Moves only the height and keeps x and z. Without a main camera nothing happens.
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector3 p = camera->transform().position();
  camera->transform().SetPosition({p.x, y, p.z});
}

}  // namespace

// The controller is found by its object's name. If there is none the reference stays empty, which
// is why the other methods test it before use.
void BubbleBoard::Awake() {
  tmpTransform = &transform();
  if (engine::GameObject* host = engine::GameObject::Find("GameSceneController"))
    _gameplayController = host->GetComponent<IGameplayController>();
}

void BubbleBoard::Start() {
  needUpdateBoard = false;
  needUpdateMoving = false;
}

// Prepares the board and then fills it. The size, position and empty array must be in place before
// UpdateLoadingMap, which creates bubbles in cells. On a level that cannot be played mapData stays
// null, and that makes the other methods return early.
void BubbleBoard::InitBubbleBoard() {
  didFinishLoading = false;
  int level = GlobalData::GetCurrentLevel();
  mapData = GlobalData::FindMapData(level);
  if (!mapData || !mapData->isPlayable) {
    // Broken levels are never offered; refuse rather than build half a grid.
    engine::Debug::LogError("BubbleBoard: level " + std::to_string(level) + " is not available" +
                            (mapData ? " (" + mapData->loadError + ")" : std::string(" (not loaded)")));
    mapData = nullptr;
    return;
  }
  // The board is as tall as its rows plus one, so mapSizeY 10 gives 11 row pitches. A short level
  // is still raised to TopLimit.
  float h = (mapData->mapSizeY + 1) * RowPitch();
  TopDest = std::max(h, IGameplayController::TopLimit);
  engine::Vector3 p = transform().position();
  transform().SetPosition({IGameplayController::LeftWall - 0.05f + Bubble::BUBBLE_RADIUS / 2, TopDest, p.z});
  // Leaves spare rows below the level for landings. With mapSizeY 20 the array has 25 rows,
  // indexed 0 to 24. Row 0 is at index 20, so four more fit before GrowBubblesArray is needed.
  lengthY = mapData->mapSizeY + 5;
  _bubblesArray.assign(static_cast<size_t>(lengthY) * COLUMNS, nullptr);
  PlaceMainCamera(std::max(TopDest + IGameplayController::TopLimit + 1.5f, 0.0f));
  currentLoadState = 0;
  UpdateLoadingMap();
}

// Creates the bubbles from the level's records, starting at currentLoadState, and measures the
// board once the last one is in place.
void BubbleBoard::UpdateLoadingMap() {
  if (!mapData) return;
  const auto& records = mapData->bubbleData;
  for (size_t i = static_cast<size_t>(currentLoadState); i < records.size(); ++i) {
    // The record is copied, so replacing a random marker with a drawn colour leaves the level data
    // as it was. dataValue is resolved only when the type itself was not random.
    auto [x, y, typeID, subType, dataValue] = records[i];
    if (isRandomID(typeID))
      typeID = GetRandomNormalBubble(typeID);
    else if (isRandomID(dataValue))
      dataValue = GetRandomNormalBubble(dataValue);

    Bubble* b = CreateBubbleAt(x, y, typeID, 0, subType, dataValue);
    if (b && BubbleIds::IsSmokeID(typeID) && b->s_transform && b->s_transform->childCount() > 0) {
      // The first child of the display is the smoke's cloud. Its size and its visibility at the
      // start depend on the kind of smoke.
      engine::Transform* cloud = b->s_transform->GetChild(0);
      if (BubbleIds::IsSmallSmoke(typeID)) cloud->localScale = {0.65f, 0.65f, 0};
      cloud->gameObject()->SetActive(BubbleIds::IsSmokeShownAtStart(typeID));
    }
    if (b && BubbleIds::IsSmokeID(typeID) && _gameplayController) _gameplayController->AddToLstSmokeBubble(b);
    if (b && BubbleIds::IsCannonID(typeID)) {
      b->transform().localEulerAngles = {0, 0, 180};
      CannonBubbleManager* cannon =
          b->ShowingPart ? b->ShowingPart->GetComponentInChildren<CannonBubbleManager>(true) : nullptr;
      if (cannon) {
        // Types count from 78, so type 80 reads entry 2. The first two values of an entry are
        // range and freq and the rest form randomrange, so an entry needs at least two values.
        const auto& entry = mapData->canon[typeID - 78];
        cannon->_OrgPositionX = x;
        cannon->_OrgPositionY = y;
        cannon->range = entry[0];
        cannon->freq = entry[1];
        cannon->randomrange.assign(entry.begin() + 2, entry.end());
        if (_gameplayController) _gameplayController->AddToListCannon(cannon);
      } else {
        engine::Debug::LogError("BubbleBoard: the cannon display has no CannonBubbleManager");
      }
    }
    // Counts finished records, so another call goes on with the next one and creates none twice.
    currentLoadState = static_cast<int>(i) + 1;
  }
  didFinishLoading = true;
  UpdateBoardedBubbles();
}

// Returns null when the cell is outside the grid or the template has no Bubble, in which case the
// new object is destroyed again. Callers must test the result.
Bubble* BubbleBoard::CreateBubbleAt(int x, int y, int id, int special, int subID, int dataValue) {
  if (!IsInsideArray(x, y)) {
    engine::Debug::LogError("BubbleBoard: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is outside the grid");
    return nullptr;
  }
  engine::GameObject* obj =
      engine::Instantiate(BubblePrefab, transform().position(), BubblePrefab.rotation, &transform());
  Bubble* b = obj->GetComponent<Bubble>();
  if (!b) {
    engine::Debug::LogError("BubbleBoard: the bubble template '" + BubblePrefab.name + "' has no Bubble");
    engine::Destroy(obj);
    return nullptr;
  }
  obj->transform().localPosition = CellLocalPosition(x, y);
  // Power bubbles keep their template's own scale.
  obj->transform().localScale =
      BubbleIds::IsPowerID(id) ? engine::Vector3::one() : engine::Vector3(Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1);

  b->SetBubbleColor(id, special, false, subID, dataValue);
  b->UpdateEffectID(id);
  b->_positionX = x;
  b->_positionY = y;
  b->gameplayController = _gameplayController;

  _bubbleList.emplace_back(b);
  // The bubble goes into its cell before it is linked. Neighbours created later link to it in
  // their turn.
  SetBubbleAt(x, y, b);
  SetBubbleLinks(b);

  IGameplayController* gc = _gameplayController.get();
  BoosterManager* booster = gc ? gc->booster.get() : nullptr;
  // Some kinds must also be known elsewhere: clouds in the board's own list, question bubbles in
  // the controller's, and the last kinds switch on their counterpart in the booster manager.
  if (id == BubbleIds::CLOUD) _CloudBubbles.emplace_back(b);
  if (id == BubbleIds::QUESTION && gc) gc->lstQuestion.emplace_back(b);
  if (subID == BubbleIds::SUB_ZAVIRUZ && booster) booster->SetActiveAntiBooster(BubbleIds::SUB_ZAVIRUZ);
  if ((id == BubbleIds::DEATH || id == BubbleIds::LANTERN_DRAIN) && booster) booster->SetActiveAntiBooster(id);
  return b;
}

// Scans the array from its last row upwards, so the first bubble found is in the lowest row and
// the search stops there. On an empty grid lowestBubblePos becomes the board's own height, and
// lowestBubbleY and the controller's values stay unchanged.
void BubbleBoard::UpdateBoardedBubbles() {
  lowestBubblePos = transform().position().y;
  for (int row = lengthY - 1; row >= 0; --row)
    for (int col = 0; col < COLUMNS; ++col) {
      Bubble* b = _bubblesArray[static_cast<size_t>(row) * COLUMNS + col].get();
      if (!b) continue;
      lowestBubblePos = b->transform().position().y;
      lowestBubbleY = b->_positionY;
      if (IGameplayController* gc = _gameplayController.get()) {
        gc->LowestBubblePos = lowestBubblePos;
        gc->LowestBubblePosY = static_cast<float>(lowestBubbleY);
      }
      return;
    }
}
