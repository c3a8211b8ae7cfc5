#pragma once
// The level-select map's class-wide state that other scenes hand to it. The map scene itself is
// built separately; these fields are what a finished level tells it.
class LevelSelectController {
 public:
  static inline int NewUnlockedLevel = -1;
  static inline bool needUpdateMoveSquirrelIcon = false;
  static inline bool NeedUpdateTouchInput = false;
  static inline int LastVisit = 0;
};
