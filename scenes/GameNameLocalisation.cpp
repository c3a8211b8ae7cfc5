/*
 * Puts logo_ru on the object's own image when the scene starts in one of three languages; other
 * languages keep the sprite already set.
 */
#include "scenes/GameNameLocalisation.h"

#include "engine/GameObject.h"
#include "engine/ui/UIImage.h"
#include "services/Localisation.h"

void GameNameLocalisation::Start() {
  switch (Localisation::GetCurrentLanguage()) {
    case Languages::Russian:
    case Languages::Ukrainian:
    case Languages::Belarusian:
      if (auto* image = GetComponent<engine::UIImage>()) image->sprite = logo_ru;
      break;
    default:
      break;
  }
}
