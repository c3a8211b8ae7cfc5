#pragma once
// Translates the interface text on its object when the object starts.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIText.h"
#include "services/LanguageTextSettings.h"

class LocalisedUIText : public engine::Component {
 public:
  engine::Ref<engine::UIText> CurrentText;
  std::vector<::AdditionalSettingForUIText> AdditionalSettingForUIText;

  void Start() override;
};
