/*
 * Finds the DejaVu Sans file: the browser build asks Resources, while other builds ask fontconfig
 * through Lookup and try a fixed path when that yields nothing.
 */
#include "engine/platform/FontFiles.h"

#if defined(__EMSCRIPTEN__)
#include "engine/Resources.h"
#else
#include <fontconfig/fontconfig.h>

#include "engine/platform/FileSystem.h"
#endif

namespace engine::platform {

#if defined(__EMSCRIPTEN__)

std::string FindFontFile(bool bold) {
  return Resources::FindPath(bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf").value_or("");
}

#else

namespace {

std::string Lookup(const char* pattern) {
  std::string found;
  if (!FcInit()) return found;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return found;
  // Both substitutions must precede FcFontMatch: they apply the configured rules and fill in
  // properties the pattern leaves unset.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied into found before match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  FcFini();  // only the path is kept; fontconfig's caches would otherwise stay allocated until exit
  return found;
}

}  // namespace

std::string FindFontFile(bool bold) {
  std::string path = Lookup(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
  const char* fallback = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // The fixed path is returned only if a regular file is there, otherwise the result stays empty.
  if (path.empty() && Inspect(fallback).kind == PathKind::File) path = fallback;
  return path;
}

#endif

}  // namespace engine::platform
