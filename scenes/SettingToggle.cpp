/*
 * Writes the opposite of the value read, then reads it again to pick the picture.
 */
#include "scenes/SettingToggle.h"

#include "engine/ui/UIImage.h"

void SettingToggle::Toggle() {
  if (write) write(!isOn());
  Show();
}

void SettingToggle::Show() {
  if (image) image->sprite = isOn() ? onSprite : offSprite;
}
