#pragma once
// The coin store as the booster bar and the level see it. The store itself belongs to the scenes
// around a level; this face lets the level open it without knowing those scenes.
#include "engine/Component.h"

class ICartController : public engine::Component {
 public:
  virtual void OpenStorePopup(bool fromLevelSelect) = 0;
  // Reloads the booster counts into the store's labels and the booster bar.
  virtual void SetTextItem() = 0;
  virtual void ShowAddExtraBubblePopup() = 0;
  // Whether the store (any of its popups) is on screen.
  virtual bool IsShown() const = 0;
  // The back key while the store is shown closes its top popup; false when nothing was shown.
  virtual bool BackKey() = 0;
};
