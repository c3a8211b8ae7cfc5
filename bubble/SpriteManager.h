#pragma once
// The scene's sprite tables. Sprites are art resource paths ("art/bubble_blue").
#include <string>
#include <vector>

#include "engine/Component.h"

class SpriteManager : public engine::Component {
 public:
  static inline SpriteManager* instance = nullptr;

  std::vector<std::string> BubbleSprites{"art/bubble_blue", "art/bubble_red", "art/bubble_yellow",
                                         "art/bubble_green", "art/bubble_purple", "art/bubble_pink"};
  std::string TransparentBubble = "art/bubble_empty";
  std::vector<std::string> LeafActiveSprites{"art/vine_1", "art/vine_3", "art/vine_11", "art/vine_3_red"};
  // Help pictures and texts of the items, by Configurations::BoosterItem (the scene fills them).
  std::vector<std::string> helps, descs;
  std::vector<std::string> ComboSprites{"art/ribbon_banner"};

  void OnEnable() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  ~SpriteManager() override {
    if (instance == this) instance = nullptr;
  }

  // The sprite of an ordinary colour (ids 0-3, 4 the purple display, 69 purple, 70 pink); empty
  // otherwise. The second value has no effect.
  std::string GetSpriteWithID(int id, int) const {
    int index = id == 69 ? 4 : id == 70 ? 5 : id;
    return index >= 0 && index < static_cast<int>(BubbleSprites.size()) ? BubbleSprites[index] : std::string();
  }
  static std::string GetSprite(int id, int unused) {
    return instance ? instance->GetSpriteWithID(id, unused) : std::string();
  }
};
