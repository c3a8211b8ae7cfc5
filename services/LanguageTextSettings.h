#pragma once
// Per-language text settings filled in by the scene: a font (and, for world texts, a font size)
// used only when the device's language is the one named.
#include <optional>

#include "services/Languages.h"

// The engine draws every text with the game font; a language's font picks the face of it.
struct LanguageFont {
  bool bold = false;
};

// For world-space texts. FontSize is the engine's line height in world units.
struct AdditionalSettingForLanguage {
  Languages Language = Languages::Undefined;
  float FontSize = 0.5f;
  std::optional<LanguageFont> FontFile;
};

// For interface texts.
struct AdditionalSettingForUIText {
  Languages Language = Languages::Undefined;
  std::optional<LanguageFont> FontFile;
};
