#pragma once
// One level button of the map: its number, its stars, and whether it can be chosen.
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class SelectLevel : public engine::Component {
 public:
  int ID = 1;
  engine::Ref<engine::TextMesh> MapName;
  engine::Ref<engine::SpriteRenderer> StarContainer;
  std::array<engine::SpritePtr, 4> starOn;  // 0, 1, 2 and 3 stars
  // The button's own picture, and the one it shows while locked.
  engine::Ref<engine::SpriteRenderer> icon;
  engine::SpritePtr lockedIcon;
  float radius = 0.5f;  // the press target in world units at scale 1

  void SetLevel(int id);
  void SetIcon(const engine::SpritePtr& picture);
  bool interactable() const { return interactable_; }
  bool Contains(engine::Vector3 world) const;
  void Select();

 private:
  engine::Sequence SelectedLater();
  void Selected();
  bool interactable_ = false;
  engine::SpritePtr openIcon_;
};
