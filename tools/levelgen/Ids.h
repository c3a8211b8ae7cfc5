#pragma once
// The game's bubble identifiers and their tables (rules/BubbleIds.h), under the generator's
// short name: the generator writes the identifiers the game reads.
#include "rules/BubbleIds.h"

namespace levelgen {
namespace ids = ::BubbleIds;
}  // namespace levelgen
