// The endless board's rows, cells, measuring and creep.
#include "board/BubbleBoardEndless.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/IGameplayController.h"
#include "bubble/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "rules/BubbleIds.h"
#include "rules/EndlessKinds.h"

using engine::Vector3;

void BubbleBoardEndless::Awake() {
  if (engine::GameObject* host = engine::GameObject::Find("GameSceneController"))
    _gameplayController = host->GetComponent<IGameplayController>();
}

// Looks for the controller again if Awake did not find it.
void BubbleBoardEndless::Start() {
  dangerTimer = DANGER_TIME;
  if (!_gameplayController) Awake();
}

// Only resets the state. The starting rows are created by Update over the following frames, until
// didFinishLoading is set.
void BubbleBoardEndless::InitBubbleBoard() {
  didFinishLoading = false;
  mapData = MapData();
  mapData.LoadEndlessMapData();
  // The ten columns sit in the middle of the twelve cells the bubble size was made for.
  float R = Bubble::BUBBLE_RADIUS;
  Vector3 p = transform().position();
  // One cell further right than the puzzle board's origin, which leaves the first of the twelve
  // cells empty.
  transform().SetPosition({IGameplayController::LeftWall - 0.05f + R / 2 + R, 3.0f, p.z});
  currentLoadState = 0;
  _currentRowCount = 0;
  dangerTimer = DANGER_TIME;
  onWarning = false;
  pullDownTime = 0;
}

// The order matters while the game runs: bubbles are processed first, then the grid is measured,
// then moved by that measurement, and flying bubbles are tested last against the new position.
// Loading sits outside the test, so the rows appear before the game starts.
void BubbleBoardEndless::Update() {
  IGameplayController* gc = _gameplayController.get();
  if (gc && gc->gameStarted && !gc->gameEnded && !gc->IsGamePaused()) {
    if (needUpdateBoard) {
      needUpdateBoard = false;
      needUpdateMoving = true;
      UpdateProcessList();
      UpdateWinLose();
    }
    UpdateBoardedBubbles();
    UpdateMoving();
    gc->needUpdateArrowPosition = true;
    bool flying = std::any_of(gc->_flyingBubbles.begin(), gc->_flyingBubbles.end(),
                              [](const engine::Ref<Bubble>& r) { return static_cast<bool>(r); });
    if (flying) UpdateFlyingBubble();
  }
  if (!didFinishLoading) {
    // Creates at least one row per frame even if loadingRowsPerFrame is 0, so loading cannot
    // stall.
    for (int i = 0; i < std::max(1, loadingRowsPerFrame) && currentLoadState < initBubbleRow; ++i) {
      CreateBubbleRow();
      ++currentLoadState;
    }
    if (currentLoadState >= initBubbleRow) {
      didFinishLoading = true;
      UpdateBoardedBubbles();
    }
  }
}

// Limited by the number of colour pictures, whatever bubbleTypes has grown to, and never below 1,
// so the draws have a valid range.
int BubbleBoardEndless::ColoursInPlay() const {
  return std::clamp(bubbleTypes, 1, EndlessKinds::COLOUR_PICTURES);
}

void BubbleBoardEndless::CreateBubbleRow() {
  using namespace EndlessKinds;
  auto oneIn = [](int n) { return engine::Random::Range(0, n) == 0; };
  for (int c = 0; c < _bubbleEachRow; ++c) {
    // k is drawn once and also sets the colour of the special kinds: k = 2 gives colour kind 3,
    // changing kind CHANGING_FIRST + 2 or squirrel kind 301.
    int k = engine::Random::Range(0, ColoursInPlay());
    int kind = k + 1;
    // The starting rows hold colours only. In later rows the kinds are tried in turn, each only if
    // those before it failed, so the order affects how often the later ones appear.
    if (didFinishLoading) {
      if (oneIn(THUNDER_RATE))
        kind = THUNDER;
      else if (oneIn(PLASMA_RATE))
        kind = PLASMA;
      else if (oneIn(CHANGING_RATE))
        kind = CHANGING_FIRST + k;
      else if (oneIn(IRON_RATE))
        kind = IRON;
      else if (oneIn(SQUIRREL_RATE))
        kind = (k + 1) * 100 + 1;
    }
    CreateBubbleAt(c, _currentRowCount, CatalogueID(kind));
  }
  // Rows are numbered upwards without end, so the next one lies above those already there.
  ++_currentRowCount;
}

Bubble* BubbleBoardEndless::CreateBubbleAt(int x, int y, int color) {
  if (!BubblePrefab.valid()) return nullptr;
  engine::GameObject* obj = engine::Instantiate(BubblePrefab, transform().position(), BubblePrefab.rotation, &transform());
  Bubble* b = obj->GetComponent<Bubble>();
  if (!b) {
    engine::Debug::LogError("BubbleBoardEndless: the bubble template '" + BubblePrefab.name + "' has no Bubble");
    engine::Destroy(obj);
    return nullptr;
  }
  obj->transform().localPosition = CellLocalPosition(x, y);
  // Power pictures keep their template's own scale, as on the puzzle board.
  obj->transform().localScale = BubbleIds::IsPowerID(color) ? Vector3::one()
                                                            : Vector3(Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1);
  b->SetBubbleColor(color, 0, false, 0, -1);
  // The pictures of thunder, plasma and the bomb are the lantern powers'; their blasts are this
  // board's own, so a popped one only bursts.
  b->effectID = 0;
  b->_positionX = x;
  b->_positionY = y;
  b->gameplayController = _gameplayController;
  _bubbleList.emplace_back(b);
  PutInCell(b);
  SetBubbleLinks(b);
  return b;
}

void BubbleBoardEndless::PutInCell(Bubble* b) { cells_[CellKey(b->_positionX, b->_positionY)] = b; }

// The cell is cleared only if it still holds this bubble, since another may have taken the place.
// The list sweep also drops references whose bubble is gone.
void BubbleBoardEndless::RemoveFromGrid(Bubble* b) {
  auto it = cells_.find(CellKey(b->_positionX, b->_positionY));
  if (it != cells_.end() && it->second.get() == b) cells_.erase(it);
  std::erase_if(_bubbleList, [b](const engine::Ref<Bubble>& r) { return !r || r.get() == b; });
}

void BubbleBoardEndless::ClearBubbleList() {
  _bubbleList.clear();
  cells_.clear();
}

// Links both ways, so a bubble added later also shows up in its older neighbours. Only the way
// back is checked for duplicates, so the bubble passed in should have no links yet.
void BubbleBoardEndless::SetBubbleLinks(Bubble* bubble) {
  for (auto [nx, ny] : NeighbourCells(bubble->_positionX, bubble->_positionY)) {
    Bubble* n = GetBubbleAtGrid(nx, ny);
    if (!n) continue;
    bubble->linkedBubbles.emplace_back(n);
    auto& back = n->linkedBubbles;
    if (std::none_of(back.begin(), back.end(), [bubble](const engine::Ref<Bubble>& r) { return r.get() == bubble; }))
      back.emplace_back(bubble);
  }
}

Bubble* BubbleBoardEndless::GetBubbleAtGrid(int x, int y) const {
  auto it = cells_.find(CellKey(x, y));
  return it == cells_.end() ? nullptr : it->second.get();
}

float BubbleBoardEndless::RowPitch() const { return Bubble::BUBBLE_RADIUS + reduceY; }

// With isStartWithLeft false the even rows are shifted, with it true the odd ones. The parity test
// also holds for negative rows, which lie below row 0.
bool BubbleBoardEndless::IsShiftedRow(int y) const { return (y % 2 == 0) != mapData.isStartWithLeft; }

Vector3 BubbleBoardEndless::CellLocalPosition(int x, int y) const {
  float R = Bubble::BUBBLE_RADIUS;
  return {x * R + (IsShiftedRow(y) ? R / 2 : 0), y * RowPitch(), -0.5f};
}

Vector3 BubbleBoardEndless::IndexToPosition(int x, int y) {
  Vector3 p = CellLocalPosition(x, y);
  p.z = -1;
  return p;
}

std::array<std::pair<int, int>, 6> BubbleBoardEndless::NeighbourCells(int x, int y) const {
  // Left, upper left, upper right, right, lower right, lower left, as on the puzzle board.
  int s = IsShiftedRow(y) ? 1 : 0;
  // For cell (4, 2) the two upper neighbours are columns 4 and 5 if the row is shifted, otherwise
  // 3 and 4. Cells off the board are included, and looking them up simply finds nothing.
  return {{{x - 1, y}, {x + s - 1, y + 1}, {x + s, y + 1}, {x + 1, y}, {x + s, y - 1}, {x + s - 1, y - 1}}};
}

// The row is worked out first because the column's offset depends on it. The column is limited to
// the board, but the row is not, so a point below row 0 gives a negative row.
std::pair<int, int> BubbleBoardEndless::CellOf(Vector3 local) const {
  float R = Bubble::BUBBLE_RADIUS;
  int row = static_cast<int>(std::lround(local.y / RowPitch()));
  float shift = IsShiftedRow(row) ? R / 2 : 0;
  int col = static_cast<int>(std::lround((local.x - shift) / R));
  return {std::clamp(col, 0, _bubbleEachRow - 1), row};
}

// Takes and returns a position local to the board. It goes by distance only and does not look at
// whether the cell is taken.
Vector3 BubbleBoardEndless::FindNearestAvailableGrid(Vector3 position) const {
  auto [col, row] = CellOf(position);
  return CellLocalPosition(col, row);
}

float BubbleBoardEndless::GetMapDisplacement() const { return Bubble::BUBBLE_RADIUS / 2; }

void BubbleBoardEndless::increaseBubbleType() { bubbleTypes = std::min(bubbleTypes + 1, EndlessKinds::MAX_COLOURS); }

// Gives -1 on an empty list. Otherwise one pass counts the colour bubbles and a second walks to
// the one drawn, so each has the same chance and common colours come up more often.
int BubbleBoardEndless::GetRandomColor() {
  if (_bubbleList.empty()) return -1;
  // One draw among the colour bubbles; a grid of specials only gives a colour in play.
  int colours = 0;
  for (const auto& r : _bubbleList)
    if (const Bubble* b = r.get(); b && EndlessKinds::IsColourID(b->ID)) ++colours;
  if (colours == 0) return EndlessKinds::ColourID(engine::Random::Range(0, ColoursInPlay()) + 1);
  int pick = engine::Random::Range(0, colours);
  for (const auto& r : _bubbleList)
    if (const Bubble* b = r.get(); b && EndlessKinds::IsColourID(b->ID) && pick-- == 0) return b->ID;
  return EndlessKinds::ColourID(1);
}

void BubbleBoardEndless::UpdateBoardedBubbles() {
  // A grid with no bubble reads as far up the screen, which brings it down and adds rows.
  lowestBubblePos = 4.0f;
  highestBubblePos = 0.0f;  // the controller's bottom wall
  // The first live bubble replaces the starting value even when it is higher than 4.0. After that
  // only lower ones do.
  bool any = false;
  for (const auto& r : _bubbleList) {
    Bubble* b = r.get();
    if (!b) continue;
    float y = b->transform().position().y;
    if (!any || y < lowestBubblePos) {
      lowestBubblePos = y;
      lowestBubbleY = b->_positionY;
    }
    highestBubblePos = std::max(highestBubblePos, y);
    any = true;
  }
  if (IGameplayController* gc = _gameplayController.get()) {
    gc->LowestBubblePos = lowestBubblePos;
    gc->LowestBubblePosY = static_cast<float>(lowestBubbleY);
  }
  // Adds at most one row per call, and none during loading, when Update creates the rows itself.
  if (didFinishLoading && highestBubblePos < NEW_ROW_BELOW) CreateBubbleRow();
}

void BubbleBoardEndless::UpdateMoving() {
  IGameplayController* gc = _gameplayController.get();
  float dt = engine::Time::deltaTime();
  // The steps are per frame at 60 frames a second; scaled by the frame time they do not depend on
  // the frame rate.
  float frames = dt * FRAME_RATE;
  engine::Transform& tr = transform();
  auto moveDown = [&tr](float d) {
    Vector3 p = tr.position();
    tr.SetPosition({p.x, p.y - d, p.z});
  };
  // One of three things happens each frame: a quick pull-down that is still running, the danger
  // countdown, or the normal creep. The pull-down comes first, so the danger timer stands still
  // during it.
  if (pullDownTime > 0) {
    pullDownTime -= dt;
    moveDown(PULL_DOWN_STEP * frames);
  } else if (lowestBubblePos < BottomLimit) {
    dangerTimer -= dt;
    if (dangerTimer <= 0 && gc && !gc->gameEnded) gc->AnnounceDefeated();
    onWarning = true;
  } else {
    // When even the lowest bubble is above TopLimit, a quick pull-down is set to begin on the next
    // frame.
    if (lowestBubblePos > IGameplayController::TopLimit) pullDownTime = PULL_DOWN_TIME;
    moveDown((lowestBubblePos < SLOW_BELOW ? SLOW_STEP : FAST_STEP) * frames);
    // The full danger time is given back only once the grid is out of the danger zone again.
    if (onWarning) {
      onWarning = false;
      dangerTimer = DANGER_TIME;
    }
  }
}

// Called from Update only after the board has changed, once the process list has been handled.
void BubbleBoardEndless::UpdateWinLose() {
  IGameplayController* gc = _gameplayController.get();
  if (!gc || gc->gameEnded) return;
  // Reaching the target score ends nothing here (the controller raises the colours); the game
  // ends by the danger timer, or when there is nothing left to throw.
  if (!gc->HasAnyChance()) gc->AnnounceDefeated();
}
