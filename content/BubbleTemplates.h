#pragma once
// The object templates of the bubbles: the catalogue's displays, the board bubble and the board.
#include "engine/Prefab.h"

class BubblePrefabManager;

namespace content {

// Gives the catalogue a display template for every identifier and its named templates.
void FillBubbleCatalogue(BubblePrefabManager& catalogue);
// One board bubble: a Bubble and its MovingQueue; the display comes from the catalogue.
engine::Prefab BoardBubblePrefab();
// The puzzle board, hung under the controller's attach point.
engine::Prefab PuzzleBoardPrefab();
// The endless board, with the same bubble template.
engine::Prefab EndlessBoardPrefab();

}  // namespace content
