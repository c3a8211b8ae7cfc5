#pragma once
// How big a text is with the game font, and the size at which it fits a box: translations run
// longer than the English a box was drawn for, so UI text shrinks (after wrapping, where it wraps)
// rather than spilling over its frame.
#include <string>

#include "engine/Math.h"

namespace engine {

class TextMesh;
class UIText;

// Pixel extent of text at a font size, broken at spaces to wrapWidth (0: only at '\n').
Vector2 MeasureTextBlock(const std::string& text, float pixelHeight, bool bold, float wrapWidth);

struct FittedText {
  float pixelHeight = 0;
  Vector2 extent;
};

// The largest size up to pixelHeight (and no smaller than minPixelHeight) at which the text fits box.
FittedText FitText(const std::string& text, float pixelHeight, bool bold, Vector2 box, bool wrap,
                   float minPixelHeight);

// The pixel size a UI text is drawn at in a box of that pixel size (its fit, cached on the text).
float FittedPixelHeight(UIText& text, float pixelHeight, Vector2 box);
// The same for a world text with a box, wrapped to the box's width.
float FittedPixelHeight(TextMesh& text, float pixelHeight, Vector2 box);

// A UI text as it is drawn now: its box and its text's extent, in screen pixels.
struct UITextLayout {
  Vector2 box;
  FittedText drawn;
};
UITextLayout LayOutUIText(UIText& text);

}  // namespace engine
