#pragma once
// The grid of bubbles of a puzzle level: cell geometry, neighbour links and the level build.
// The board's rules live in further BubbleBoard*.cpp files, one concern each.
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/IBubbleBoard.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class IGameplayController;
class MapData;

class BubbleBoard : public IBubbleBoard {
 public:
  static constexpr int COLUMNS = 12;

  bool needUpdateBoard = false;
  engine::Prefab BubblePrefab;  // one board bubble: a Bubble component and its display parts
  engine::Ref<IGameplayController> _gameplayController;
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
  float drop_time = 0;
  bool needUpdateDrop = false;
  bool isSlidingDown = false;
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

  // The board's rules, each concern in its own BubbleBoard*.cpp.

  // Attaching a flying bubble (BubbleBoardAttach.cpp).
  void UpdateFlyingBubble();
  using IBubbleBoard::AddFlyingBubble;
  Bubble* MeetAnyBubble(engine::Vector3 pos, bool transparentCheck, Bubble* root) override;
  void CalculateVelocity(Bubble* root, Bubble* b);
  // What a bumper does to a bubble flying at velocity v whose centre is at `at`: its new velocity,
  // or (the wall-corner rule) the cell it is put into. Changes nothing; the aiming guide asks it too.
  struct BumperTurn {
    engine::Vector2 velocity;
    bool intoCell = false;
    int cellX = 0, cellY = 0;
  };
  BumperTurn BumperDeflection(const Bubble* b, engine::Vector2 v, bool isBounced, engine::Vector3 at) const;
  // The free cell a flying bubble at `at` (world position) takes after meeting metBubble (or the
  // top): {row, column}. Changes nothing; the bot's predictor asks it too.
  std::pair<int, int> LandingCell(engine::Vector3 at, engine::Vector2 velocity, bool isBounced, const Bubble* metBubble,
                                  bool* steppedBack = nullptr) const;
  void AddFlyingBubble(Bubble* root, Bubble* metBubble) override;
  void AddFlyingBubble(Bubble* root, int x, int y) override;
  void AppendFlyingBubble(Bubble* root, int x, int y, int indY);
  engine::Sequence MoveTouchedBubble(Bubble* root, Bubble* touchedBubble);
  void AddCannonBubble(Bubble* b, int x, int y) override;

  // Match, chain and drop resolution (BubbleBoardResolve.cpp).
  void UpdateProcessList();
  void GetConnectedBubble(Bubble* bubble, std::vector<engine::Ref<Bubble>>& container, bool isCheckSecuredBubble,
                          int times, int condition, int counter = 0);
  void ClearVisited(bool isReset);
  void GetLockedChainList(Bubble* bubble);
  void DropEveryThing() override;

  // Lantern areas (BubbleBoardLantern.cpp).
  using BubbleList = std::vector<engine::Ref<Bubble>>;
  void UpdateProccessListForSpecialBubble(Bubble* bubble, BubbleList* container, BubbleList* checkList);
  void FireProcess(Bubble* root, BubbleList* checkList);
  void WaterProcess(Bubble* root, int fromRow, int toRow);
  void VineBubbleProcess(Bubble* root, int fromColumn, int toColumn, int fromRow, int toRow);
  void SunBubbleProcess(Bubble* root);
  void FVSBubbleProcess(Bubble* root);
  void WVSBubbleProcess(Bubble* root);
  void GetBubbleAround(Bubble* root, std::vector<Bubble*>& list, BubbleList* checkList, int depth);
  void UpdateAroundList(int x, int y, int depth, std::vector<std::pair<int, int>>& visited, std::vector<Bubble*>& list,
                        BubbleList* checkList, Bubble* root);
  void AddBubbleAround(int x, int y, std::vector<Bubble*>& list, std::vector<std::pair<int, int>>& visited);
  void GetBubblesOnRows(Bubble* root, std::vector<Bubble*>& list, int fromRow, int toRow);
  void GetBubbleByGrowedVine(Bubble* root, std::vector<Bubble*>& list, int fromColumn, int toColumn, int fromRow,
                             int toRow);
  void AddToContainer(Bubble* root, std::vector<Bubble*>& list, Bubble* bubble);
  static bool CanRemovable(Bubble* bubble);

  // Board motion and the end test (BubbleBoardMotion.cpp).
  void Update() override;
  engine::Sequence UpdateMoving(float d);
  void UpdateWinLose() override;

  // Cannon shots, emptied and gift bubbles (BubbleBoardReset.cpp).
  void ResetBadBubbles(int typeID, int ID) override;
  void ResetGiftBubble(Bubble* root) override;
  void GetRandomGiftBubble(Bubble* bubble, std::string_view section);

  // _nextProcessList with a membership test that does not walk the list.
  void AddToProcessList(Bubble* b);
  bool InProcessList(const Bubble* b) const { return !_nextProcessList.empty() && inProcessList_.count(b) > 0; }
  void ClearProcessList();

 private:
  // The cell a bubble at a local position falls in: the row capped at the top row, the column clamped.
  std::pair<int, int> CellOfLocalPosition(engine::Vector3 local) const;
  void DetachFromFlight(Bubble* root);
  // Takes the bubble out of its cell; the bubble list is compacted separately.
  void EmptyCell(Bubble* b);
  void CompactBubbleList();
  void RemoveFromKindLists(Bubble* b, IGameplayController* gc);

  std::unordered_set<const Bubble*> inProcessList_;
  std::vector<Bubble*> searchQueue_;  // reused by GetConnectedBubble
};
