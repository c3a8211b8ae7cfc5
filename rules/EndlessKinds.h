#pragma once
// The kinds of the endless board and the catalogue identifiers that show and play them. The
// endless board's own numbers clash with the catalogue (13 is the death bubble there, 19 and 20
// are locks), so a grid bubble carries the catalogue identifier and the board reads its kind back.
#include <array>

#include "rules/BubbleIds.h"

namespace EndlessKinds {

// The board's own kinds.
inline constexpr int IRON = 13, THUNDER = 14, ANCHOR = 15, PLASMA = 17, WILDCARD = 19, BOMB = 20;
inline constexpr int RESOURCE_FIRST = 21, RESOURCE_LAST = 25;
inline constexpr int CHANGING_FIRST = 3001;

// Colours 1 ... COLOUR_PICTURES have a picture each: the six match colours of the catalogue.
inline constexpr std::array<int, 6> COLOUR_IDS{BubbleIds::BLUE, BubbleIds::RED,    BubbleIds::YELLOW,
                                               BubbleIds::GREEN, BubbleIds::PURPLE, BubbleIds::PINK};
inline constexpr int COLOUR_PICTURES = static_cast<int>(COLOUR_IDS.size());
inline constexpr int MAX_COLOURS = 9;

// The catalogue pictures of the specials: iron looks like metal, thunder like the water power (a
// row blast), the anchor like a cloud (which anchors puzzle grids too), plasma like the sun, the
// wildcard like the rainbow and the bomb like fire. Resource bubbles show as dragon eggs.
inline constexpr int IRON_ID = BubbleIds::METAL, THUNDER_ID = BubbleIds::WATER, ANCHOR_ID = BubbleIds::CLOUD,
                     PLASMA_ID = BubbleIds::SUN, WILDCARD_ID = BubbleIds::RAINBOW, BOMB_ID = BubbleIds::FIRE,
                     RESOURCE_ID = BubbleIds::DRAGON_EGG;

// The catalogue identifier of colour k (1 ... COLOUR_PICTURES).
constexpr int ColourID(int k) { return k >= 1 && k <= COLOUR_PICTURES ? COLOUR_IDS[k - 1] : COLOUR_IDS[0]; }

// The catalogue identifier of one of the board's kinds. Changing and squirrel bubbles have no
// behaviour and no picture of their own: they are the plain colour they were drawn with.
constexpr int CatalogueID(int kind) {
  switch (kind) {
    case IRON: return IRON_ID;
    case THUNDER: return THUNDER_ID;
    case ANCHOR: return ANCHOR_ID;
    case PLASMA: return PLASMA_ID;
    case WILDCARD: return WILDCARD_ID;
    case BOMB: return BOMB_ID;
    default: break;
  }
  if (kind >= RESOURCE_FIRST && kind <= RESOURCE_LAST) return RESOURCE_ID;
  if (kind >= CHANGING_FIRST && kind < CHANGING_FIRST + MAX_COLOURS) return ColourID(kind - CHANGING_FIRST + 1);
  if (kind > 100 && kind % 100 == 1) return ColourID(kind / 100);
  return ColourID(kind);
}

constexpr bool IsColourID(int id) { return BubbleIds::IsNormalID(id); }
constexpr bool IsResourceID(int id) { return id == RESOURCE_ID; }

}  // namespace EndlessKinds
