#pragma once
// The level-select map's class-wide state: what carries the map across scene changes and what a
// finished level, the next-level button and the store hand to it. The map scene's component
// (scenes/LevelSelectMap) reads and writes it; levels below the scenes reach the map only here.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class LevelSelectController {
 public:
  static constexpr int MAXLEVEL = 300;

  static inline int StarCounter = 0;
  static inline bool FinishedSetup = false;
  static inline bool needUpdateStarCounterDisplay = false;
  static inline int QueuedLevel = 0, QueuedStar = 0;
  static inline bool needShowPlayDialog = false;
  static inline engine::Ref<engine::GameObject> HighestButton;
  static inline engine::Vector3 newButtonPos, LastButtonPos, LastVisitLoc;
  static inline int newButtonID = -1;
  static inline int NewUnlockedLevel = -1;
  static inline bool needUpdateMoveSquirrelIcon = false;
  static inline bool needPlayFadeIn = false;
  static inline int LastVisit = -1;
  static inline int CurrentID = -1;
  static inline bool NeedUpdateTouchInput = true;

  // Queues the play dialog of a level (at most the last); the map shows it, with the level's
  // stored stars, once it is free to. The stars are read then, by the map, which sees the store.
  static void ShowPlayDialog(int level) {
    needShowPlayDialog = true;
    QueuedLevel = std::min(level, MAXLEVEL);
  }
  static void AddStar(int n) {
    StarCounter += n;
    needUpdateStarCounterDisplay = true;
  }
  // Entering the map from elsewhere (BranchPairSetup::ResetAllValue).
  static void ResetAllValue() {
    FinishedSetup = false;
    StarCounter = 0;
  }
  // Back to a fresh process's values (tests).
  static void ResetClassState() {
    ResetAllValue();
    needUpdateStarCounterDisplay = needShowPlayDialog = needUpdateMoveSquirrelIcon = needPlayFadeIn = false;
    QueuedLevel = QueuedStar = 0;
    HighestButton = nullptr;
    newButtonPos = LastButtonPos = LastVisitLoc = engine::Vector3::zero();
    newButtonID = NewUnlockedLevel = LastVisit = CurrentID = -1;
    NeedUpdateTouchInput = true;
  }
};
