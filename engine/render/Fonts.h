#pragma once
// The game font (DejaVu Sans, found by the platform layer) opened at pixel sizes on demand.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
 public:
  // The font at a pixel size (rounded), or null when no font file exists (logged once).
  static TTF_Font* Get(int pixelSize, bool bold);
  static std::string FontPath(bool bold);
  static void CloseAll();
};

}  // namespace engine
