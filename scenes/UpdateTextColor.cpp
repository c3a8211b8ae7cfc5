/*
 * Sets the text's colour once on waking; a channel of 51 becomes 0.2.
 */
#include "scenes/UpdateTextColor.h"

void UpdateTextColor::Awake() {
  if (auto* text = txt.get()) text->color = engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}
