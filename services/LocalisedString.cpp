/*
 * Replaces the mesh's text with what Localisation returns for it, then applies the entries for the
 * current language in list order, so a later match overrides an earlier one.
 */
#include "services/LocalisedString.h"

#include "engine/GameObject.h"
#include "services/Localisation.h"

void LocalisedString::Start() {
  auto* mesh = GetComponent<engine::TextMesh>();
  CurrentTextMesh = mesh;
  if (!mesh) return;
  mesh->text = Localisation::GetString(mesh->text);
  Languages current = Localisation::GetCurrentLanguage();
  for (const auto& setting : AdditionalSettingForLanguages) {
    if (setting.Language != current) continue;
    mesh->fontSize = setting.FontSize;
    if (setting.FontFile) mesh->bold = setting.FontFile->bold;
  }
}
