#pragma once
// The grid of bubbles of a puzzle level: cell geometry, neighbour links and the level build.
// The board's rules live in further BubbleBoard*.cpp files, one concern each.
#include <array>
#include <utility>
#include <vector>

#include "board/IBubbleBoard.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class GameplayController;
class MapData;

class BubbleBoard : public IBubbleBoard {
 public:
  static constexpr int COLUMNS = 12;

  bool needUpdateBoard = false;
  engine::Prefab BubblePrefab;  // one board bubble: a Bubble component and its display parts
  engine::Ref<GameplayController> _gameplayController;
  MapData* mapData = nullptr;
  float TopDest = 0;
  int _bubbleEachRow = COLUMNS;
  bool didFinishLoading = false;
  int currentLoadState = 0;
  std::vector<engine::Ref<Bubble>> _bubbleList;
  float lowestBubblePos = 0;
  int lowestBubbleY = 0;
  // Cells by [array row][column], flattened; array row 0 is the top row and the array grows downwards.
  std::vector<engine::Ref<Bubble>> _bubblesArray;
  int lengthY = 0;
  std::vector<engine::Ref<Bubble>> _nextProcessList, _connectedList;
  engine::Ref<Bubble> _lastFlyingBubble;
  std::vector<engine::Ref<Bubble>> _CloudBubbles;
  float reduceY = -0.06f;
  float movingspeed = 0.03f;
  float movingDelay = 0;
  float distance = 0;
  const engine::Wait zeroPointNine{0.9f};
  bool needMovingBack = false, isMoving = false, isMovingBack = false, needDelay = true;
  engine::Transform* tmpTransform = nullptr;
  int oldId = -1;
  int count = 0;
  std::vector<int> RandomRange{27, 28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
  static inline bool needUpdateMoving = false;

  void Awake() override;
  void Start() override;

  // The board interface.
  bool isDoneLoading() override { return didFinishLoading; }
  MapData* GetMapData() override { return mapData; }
  std::vector<engine::Ref<Bubble>>* GetBubbleList() override { return &_bubbleList; }
  void ClearBubbleList() override { _bubbleList.clear(); }
  void InitBubbleBoard() override;
  bool IsMoving() override { return isMoving; }
  void SetNeedUpdateBoard(bool updateBoard) override { needUpdateBoard = updateBoard; }
  int GetRandomColor() override;
  bool IsValidPosition(int x, int y) override;
  engine::Vector3 IndexToPosition(int x, int y) override;

  // Level build.
  void UpdateLoadingMap();
  Bubble* CreateBubbleAt(int x, int y, int id, int special, int subID, int dataValue);
  void UpdateBoardedBubbles();

  // Neighbour links.
  void SetBubbleLinks(Bubble* bubble);
  void AddLinkedBubbles(Bubble* bubble, Bubble* temp);

  // Geometry. Grid row y counts up from the level's bottom row; array row = mapSizeY - y.
  float RowPitch() const;
  bool IsShiftedRow(int y) const;
  engine::Vector3 CellLocalPosition(int x, int y) const;  // depth -0.5, where board bubbles sit
  int ArrayRow(int y) const;
  bool IsInsideArray(int x, int y) const;
  // The bubble in cell (x, y), or null for an empty cell or one outside the array.
  Bubble* GetBubbleAt(int x, int y) const;
  void SetBubbleAt(int x, int y, Bubble* bubble);
  // Adds two rows at the bottom; existing rows keep their indices.
  void GrowBubblesArray();
  // The six neighbour cells of (x, y) in the order the rules examine them:
  // left, upper left, upper right, right, lower right, lower left.
  std::array<std::pair<int, int>, 6> NeighbourCells(int x, int y) const;

  // Colours.
  static bool IsNormalID(int id);
  bool isRandomID(int value) const;
  int GetRandomNormalBubble(int value);
  std::vector<Bubble*> GetNormalList() const;

  // The board's rules (attach, resolve, lantern areas, motion, cannon and gift) add their
  // operations below, each concern in its own BubbleBoard*.cpp.
};
