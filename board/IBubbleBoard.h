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
  virtual bool isDoneLoading() { return false; }                                  // 1
  virtual MapData* GetMapData() { return nullptr; }                               // 2
  virtual std::vector<engine::Ref<Bubble>>* GetBubbleList() { return nullptr; }   // 3
  virtual void ClearBubbleList() {}                                               // 4
  virtual void InitBubbleBoard() {}                                               // 5
  virtual bool IsMoving() { return false; }                                       // 6
  virtual void SetNeedUpdateBoard(bool) {}                                        // 7
  virtual void increaseBubbleType() {}                                            // 8
  virtual void UpdateWinLose() {}                                                 // 9
  virtual void AddFlyingBubble(Bubble*) {}                                        // 10
  virtual void AddFlyingBubble(Bubble*, Bubble*) {}                               // 11
  virtual void AddFlyingBubble(Bubble*, int, int) {}                              // 12
  virtual int GetRandomColor() { return 0; }                                      // 13
  virtual bool IsValidPosition(int, int) { return false; }                        // 14
  virtual void AddCannonBubble(Bubble*, int, int) {}                              // 15
  virtual void DropEveryThing() {}                                                // 16
  // 17: the default is a new empty bubble object.
  virtual Bubble* MeetAnyBubble(engine::Vector3 pos, bool transparentCheck, Bubble* root);
  virtual engine::Vector3 IndexToPosition(int, int) { return engine::Vector3::zero(); }  // 18
  virtual void ResetBadBubbles(int, int) {}                                       // 19
  virtual void ResetGiftBubble(Bubble*) {}                                        // 20
};
