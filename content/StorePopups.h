#pragma once
// The coin store of a scene with all its popups, the same in the home, map and game scenes.
class CartController;

namespace content {

// Picture, name and description keys of an item (Configurations::BoosterItem).
struct ItemLook {
  const char* icon;
  const char* name;
  const char* desc;
};
const ItemLook& LookOf(int item);

// Builds the store on its own canvas above the scene's popups; hidden until a popup opens.
// In the game scene the store's close button leaves the panel the way play expects.
CartController* BuildStore(int sortingOrder, bool gameScene);

}  // namespace content
