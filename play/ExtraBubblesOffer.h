#pragma once
// The offer of ten more bubbles when a level runs out: the game scene's stand-in for the coin
// store's extra-bubbles popup. Buying pays from the coin balance and hands the bubbles to the level.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class UIText;
}

class ExtraBubblesOffer : public engine::Component {
 public:
  static inline ExtraBubblesOffer* instance = nullptr;
  static constexpr int COST_10EXTRA = 40;

  ExtraBubblesOffer() { instance = this; }
  ~ExtraBubblesOffer() override;
  void OnDestroy() override;

  engine::Ref<engine::GameObject> _10ExtraPopup;
  engine::Ref<engine::UIText> message, txtPrice10Extra, txtCoins;

  void ShowAddExtraBubblePopup();
  void CloseAddExtraBubble();
  // The buy button: ten bubbles for COST_10EXTRA coins; without enough coins the level is lost.
  void Buy10Extra();
  bool shown() const { return shown_; }

  static std::string Message(int kitsLeft);

 private:
  void SetShopShown(bool shown);
  bool shown_ = false;
};
