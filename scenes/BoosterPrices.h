#pragma once
// Coin prices of the items, in Configurations::BoosterItem order (rainbow, super aim, super swap,
// dragon egg, the three guards, ten extra bubbles, the four lantern fills).
#include <array>

namespace BoosterPrices {
inline constexpr std::array<int, 12> BOOSTER_PRICE = {20, 25, 10, 100, 20, 20, 20, 40, 15, 15, 15, 15};
}
