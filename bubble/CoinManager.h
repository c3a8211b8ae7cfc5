#pragma once
// The coin economy's constants: what each item costs, where its count is stored, the one-time gift
// keys and the store popups' animation states and delay.
#include <array>
#include <string_view>

#include "bubble/Configurations.h"
#include "services/PrefKeys.h"

class CoinManager {
 public:
  static constexpr int COST_RAINBOW = 20, COST_SUPERAIM = 25, COST_SUPERSWAP = 10, COST_DRAGONEGG = 100,
                       COST_ANTI_ZAVIRUZ = 20, COST_ANTI_DEATH = 20, COST_ANTI_LATERNDRAIN = 20, COST_10EXTRA = 40,
                       COST_BLUE_LANTERN = 15, COST_RED_LANTERN = 15, COST_YELLOW_LANTERN = 15,
                       COST_GREEN_LANTERN = 15;

  // By Configurations::BoosterItem.
  static constexpr std::array<int, Configurations::BoosterItem::COUNT> BOOSTER_PRICE{
      COST_RAINBOW,      COST_SUPERAIM,     COST_SUPERSWAP,   COST_DRAGONEGG,
      COST_ANTI_ZAVIRUZ, COST_ANTI_DEATH,   COST_ANTI_LATERNDRAIN, COST_10EXTRA,
      COST_BLUE_LANTERN, COST_RED_LANTERN,  COST_YELLOW_LANTERN,   COST_GREEN_LANTERN};

  // The count keys of the seven boosters, then "none" for purchases that are not counted.
  static constexpr std::string_view NONE = "none";
  static constexpr std::array<std::string_view, 8> KEYITEM{
      PrefKeys::BOOSTERS[0], PrefKeys::BOOSTERS[1], PrefKeys::BOOSTERS[2], PrefKeys::BOOSTERS[3],
      PrefKeys::BOOSTERS[4], PrefKeys::BOOSTERS[5], PrefKeys::BOOSTERS[6], NONE};

  static constexpr std::string_view KEY_COIN = PrefKeys::COIN;
  static constexpr std::string_view PROMOTION = PrefKeys::PROMOTION;
  static constexpr std::string_view PROMOTION_RAINBOW = PrefKeys::PROMO_RAINBOW;
  static constexpr std::string_view PROMOTION_SUPERAIM = PrefKeys::PROMO_SUPER_AIM;
  static constexpr std::string_view PROMOTION_SUPERSWAP = PrefKeys::PROMO_SUPER_SWAP;
  static constexpr std::string_view PROMOTION_DRAGONEGG = PrefKeys::PROMO_DRAGON_EGG;

  static constexpr const char* POPUP_SHOW_ANIMATION = "OpenCoinPopup";
  static constexpr const char* POPUP_HIDE_ANIMATION = "HideCoinPopup";
  static constexpr float POPUP_DELAY_TIME = 0.55f;

  // The count key of an item, or "none" for the items that are not boosters.
  static constexpr std::string_view KeyOf(int item) {
    return item >= 0 && item < Configurations::BoosterItem::BOOSTER_COUNT ? KEYITEM[item] : NONE;
  }
};
