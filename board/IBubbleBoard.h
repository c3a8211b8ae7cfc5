#pragma once
// The board interface shared by the puzzle board and the endless board, with default bodies.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Bubble;
class MapData;

class IBubbleBoard : public engine::Component {
 public:
  virtual bool isDoneLoading() { return false; }
  virtual MapData* GetMapData() { return nullptr; }
  // Null by default, so a caller holding just the interface must check before using the list.
  virtual std::vector<engine::Ref<Bubble>>* GetBubbleList() { return nullptr; }
  virtual void ClearBubbleList() {}
  virtual void InitBubbleBoard() {}
  virtual bool IsMoving() { return false; }
  virtual void SetNeedUpdateBoard(bool) {}
  virtual void increaseBubbleType() {}
  virtual void UpdateWinLose() {}
  // A class that overrides one of these three overloads hides the other two from calls made
  // through its own type, unless it adds a using declaration.
  virtual void AddFlyingBubble(Bubble*) {}
  virtual void AddFlyingBubble(Bubble*, Bubble*) {}
  virtual void AddFlyingBubble(Bubble*, int, int) {}
  virtual int GetRandomColor() { return 0; }
  // By default no cell accepts a bubble.
  virtual bool IsValidPosition(int, int) { return false; }
  virtual void AddCannonBubble(Bubble*, int, int) {}
  virtual void DropEveryThing() {}
  // The grid bubble a flying bubble at pos meets, or none.
  virtual Bubble* MeetAnyBubble(engine::Vector3 pos, bool transparentCheck, Bubble* root);
  virtual engine::Vector3 IndexToPosition(int, int) { return engine::Vector3::zero(); }
  virtual void ResetBadBubbles(int, int) {}
  virtual void ResetGiftBubble(Bubble*) {}
};
