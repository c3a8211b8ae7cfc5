#pragma once
// Translates the world-space text on its object when the object starts, with the font size and
// font set for the device's language.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/TextMesh.h"
#include "services/LanguageTextSettings.h"

class LocalisedString : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> CurrentTextMesh;
  std::vector<AdditionalSettingForLanguage> AdditionalSettingForLanguages;

  void Start() override;
};
