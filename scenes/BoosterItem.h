#pragma once
// One of the two boosters the map's play dialog suggests buying before a level.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

class BoosterItem : public engine::Component {
 public:
  int item = 0;  // a Configurations::BoosterItem value
  engine::Ref<engine::UIText> price, count;
  engine::Ref<engine::UIImage> icon;
  std::string desc;
};
