/*
 * Replaces the text with its translation, then copies boldness from each matching entry that has a
 * font file, so the last such entry wins.
 */
#include "services/LocalisedUIText.h"

#include "engine/GameObject.h"
#include "services/Localisation.h"

void LocalisedUIText::Start() {
  auto* text = GetComponent<engine::UIText>();
  if (!text) return;
  CurrentText = text;
  text->text = Localisation::GetString(text->text);
  Languages current = Localisation::GetCurrentLanguage();
  for (const auto& setting : AdditionalSettingForUIText)
    if (setting.Language == current && setting.FontFile) text->bold = setting.FontFile->bold;
}
