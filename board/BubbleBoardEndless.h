#pragma once
// The endless board: random rows that creep down the screen without stop, a new row at the top
// whenever the grid has come down far enough, and defeat once the grid has stayed below the
// danger line for DANGER_TIME seconds. Rows grow upwards: row 0 is the first (lowest) row made.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/IBubbleBoard.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "rules/MapData.h"

class IGameplayController;

class BubbleBoardEndless : public IBubbleBoard {
 public:
  // Ten columns centred on the twelve-cell field the bubble size is made for.
  static constexpr int COLUMNS = 10;
  static constexpr float BottomLimit = -1.0f;
  static constexpr float DANGER_TIME = 10.0f;
  static constexpr float PULL_DOWN_TIME = 0.2f;
  // The creep: steps made per frame at 60 frames a second, applied per second of game time.
  static constexpr float FRAME_RATE = 60.0f;
  static constexpr float PULL_DOWN_STEP = 0.02f, SLOW_STEP = 0.001f, FAST_STEP = 0.005f;
  static constexpr float SLOW_BELOW = 1.0f;
  // A new row comes at the top while the highest bubble is below this height.
  static constexpr float NEW_ROW_BELOW = 4.0f;
  static constexpr int THUNDER_RATE = 300, PLASMA_RATE = 500, CHANGING_RATE = 100, IRON_RATE = 100,
                       SQUIRREL_RATE = 200;
  static constexpr int MAX_COMBO = 15;

  bool needUpdateBoard = false;
  bool needUpdateMoving = false;
  engine::Prefab BubblePrefab;
  engine::Ref<IGameplayController> _gameplayController;
  MapData mapData;
  int _currentRowCount = 0;
  int _bubbleEachRow = COLUMNS;
  int bubbleTypes = 4;
  bool didFinishLoading = false;
  int loadingRowsPerFrame = 2;
  int initBubbleRow = 10;
  int currentLoadState = 0;
  std::vector<engine::Ref<Bubble>> _bubbleList;
  float lowestBubblePos = 0, highestBubblePos = 0;
  int lowestBubbleY = 0;
  std::vector<engine::Ref<Bubble>> _nextProcessList, _connectedList;
  engine::Ref<Bubble> _lastFlyingBubble;
  float reduceY = -0.06f;
  float movingspeed = 0.03f;
  float pullDownTime = 0;
  bool onWarning = false;
  float dangerTimer = DANGER_TIME;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The board interface.
  bool isDoneLoading() override { return didFinishLoading; }
  MapData* GetMapData() override { return &mapData; }
  std::vector<engine::Ref<Bubble>>* GetBubbleList() override { return &_bubbleList; }
  void ClearBubbleList() override;
  void InitBubbleBoard() override;
  void SetNeedUpdateBoard(bool updateBoard) override { needUpdateBoard = updateBoard; }
  void increaseBubbleType() override;
  void UpdateWinLose() override;
  using IBubbleBoard::AddFlyingBubble;
  void AddFlyingBubble(Bubble* b) override;
  int GetRandomColor() override;
  void DropEveryThing() override;
  // The grid bubble a flying bubble at pos touches, or none. Makes nothing.
  Bubble* MeetAnyBubble(engine::Vector3 pos, bool transparentCheck, Bubble* root) override;
  engine::Vector3 IndexToPosition(int x, int y) override;

  // Rows and cells (BubbleBoardEndless.cpp).
  void CreateBubbleRow();
  Bubble* CreateBubbleAt(int x, int y, int color);
  void SetBubbleLinks(Bubble* bubble);
  Bubble* GetBubbleAtGrid(int x, int y) const;
  engine::Vector3 FindNearestAvailableGrid(engine::Vector3 position) const;
  engine::Vector3 CellLocalPosition(int x, int y) const;
  float RowPitch() const;
  bool IsShiftedRow(int y) const;
  std::array<std::pair<int, int>, 6> NeighbourCells(int x, int y) const;
  // The cell (column, row) a local position falls in, the column kept on the grid.
  std::pair<int, int> CellOf(engine::Vector3 local) const;
  float GetMapDisplacement() const;
  void UpdateChangingBubbles() {}
  // The colours new rows draw from: bubbleTypes, as far as there are pictures.
  int ColoursInPlay() const;

  // Measuring and creeping (BubbleBoardEndless.cpp).
  void UpdateBoardedBubbles();
  void UpdateMoving();

  // Attaching, blasts and resolution (BubbleBoardEndlessResolve.cpp).
  void UpdateFlyingBubble();
  void ActiveThunderEffect(Bubble* root);
  void ActivePlasmaEffect(int color);
  void GetConnectedBubble(Bubble* bubble, std::vector<engine::Ref<Bubble>>& container, int times, int condition,
                          int counter = 0);
  void UpdateProcessList();

 private:
  static std::int64_t CellKey(int x, int y) { return (static_cast<std::int64_t>(y) << 8) | (x & 0xff); }
  void PutInCell(Bubble* b);
  void RemoveFromGrid(Bubble* b);
  void AddToProcessList(Bubble* b, int dieDelay);
  bool InList(const std::vector<engine::Ref<Bubble>>& list, const Bubble* b) const;
  void ResolveWildcard(Bubble* L);
  void DropUnanchored();

  std::unordered_map<std::int64_t, engine::Ref<Bubble>> cells_;
};
