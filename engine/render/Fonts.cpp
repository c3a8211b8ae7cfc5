#include "engine/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "engine/Log.h"
#include "engine/platform/FontFiles.h"

namespace engine {
namespace {

struct FontState {
  ~FontState() { CloseFonts(); }
  void CloseFonts() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    fonts.clear();
  }
  std::map<int, TTF_Font*> fonts;  // key: size * 2 + bold
  std::string path[2];
  // The font files, read once: FreeType reads a glyph at a time, and from a file each read was a
  // seek and a read call (a tenth of the CPU while a popup's texts grew in).
  std::string data[2];
  bool looked[2] = {false, false};
  bool reported = false;
};

FontState& S() {
  static FontState s;
  return s;
}

}  // namespace

std::string Fonts::FontPath(bool bold) {
  FontState& s = S();
  int i = bold ? 1 : 0;
  if (!s.looked[i]) {
    s.looked[i] = true;
    s.path[i] = platform::FindFontFile(bold);
  }
  return s.path[i];
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
  if (pixelSize < 1) pixelSize = 1;
  if (pixelSize > 512) pixelSize = 512;
  FontState& s = S();
  int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!s.reported) Debug::LogError(std::string("Fonts: SDL_ttf failed to start: ") + TTF_GetError());
    s.reported = true;
    return nullptr;
  }
  // Texts that grow or shrink in an animation ask for many sizes; rendered texts do not need them kept.
  if (s.fonts.size() >= 64) s.CloseFonts();
  std::string path = FontPath(bold);
  std::string& data = s.data[bold ? 1 : 0];
  if (data.empty() && !path.empty()) {
    size_t size = 0;
    if (void* bytes = SDL_LoadFile(path.c_str(), &size)) {
      data.assign(static_cast<const char*>(bytes), size);
      SDL_free(bytes);
    }
  }
  SDL_RWops* rw = data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f && !s.reported) {
    s.reported = true;
    Debug::LogError("Fonts: cannot open DejaVu Sans (install fonts-dejavu-core): " + (path.empty() ? std::string("no font file found") : path + ": " + TTF_GetError()));
  }
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  s.fonts[key] = f;
  return f;
}

void Fonts::CloseAll() { S().CloseFonts(); }

}  // namespace engine
