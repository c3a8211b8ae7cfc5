/*
 * Turns SVG text into shared, immutable sprites and remembers them by the path they were asked
 * for. Load looks in the cache, reads the file on a miss and hands the text to FromSvg, which
 * works out the declared size and gives the sprite its id. Failures are cached as null too, so a
 * bad path is read and logged once until ClearCache. The cache and the id counter are plain
 * process-wide state with no locking.
 */
#include "engine/render/Sprite.h"

#include <cstdlib>
#include <map>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The transparent comparator std::less<> lets Load look up a string_view without building a string
// first.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  return cache;
}

// Goes up before use, so ids start at 1 and 0 stays the value of a sprite not made by FromSvg.
// ClearCache does not reset it, so a reloaded sprite gets a new id.
unsigned g_nextId = 0;

// The numeric value of attribute name inside the <svg ...> tag, or 0.
float Attribute(std::string_view tag, std::string_view name, std::string* raw = nullptr) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must follow white space and be followed directly by '=', so asking for width does
    // not match inside stroke-width.
    bool boundary = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
    size_t eq = at + name.size();
    if (boundary && eq < tag.size() && tag[eq] == '=' && eq + 1 < tag.size()) {
      char quote = tag[eq + 1];
      size_t end = tag.find(quote, eq + 2);
      if (end == std::string_view::npos) return 0;
      std::string value(tag.substr(eq + 2, end - eq - 2));
      if (raw) *raw = value;
      // strtof stops at the first character that is not part of a number, so "64px" gives 64.
      return std::strtof(value.c_str(), nullptr);
    }
    at = eq;
  }
  return 0;
}

Vector2 DeclaredSize(std::string_view svg) {
  size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return {100, 100};
  size_t end = svg.find('>', start);
  std::string_view tag = svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  float w = Attribute(tag, "width"), h = Attribute(tag, "height");
  // Both must be positive; one alone is ignored and the view box decides. A viewBox of "0 0 200
  // 100" gives 200 x 100.
  if (w > 0 && h > 0) return {w, h};
  std::string box;
  Attribute(tag, "viewBox", &box);
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  for (float& x : v) {
    char* next = nullptr;
    x = std::strtof(p, &next);
    // No number could be read here: the remaining values stay 0, which leads to the 100 x 100
    // fallback below.
    if (next == p) break;
    p = next;
    while (*p == ',' || *p == ' ') ++p;
  }
  if (v[2] > 0 && v[3] > 0) return {v[2], v[3]};
  return {100, 100};
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  // The key is the path as given, so "a" and "a.svg" read the same file but are two cache entries
  // and two sprites.
  std::string key(resourcePath);
  std::string withExt = key.size() > 4 && key.compare(key.size() - 4, 4, ".svg") == 0 ? key : key + ".svg";
  auto path = Resources::FindPath(withExt);
  std::optional<std::string> text;
  if (path) text = ReadWholeFile(*path);
  if (!text || text->find("<svg") == std::string::npos) {
    Debug::LogError("Sprite: cannot read SVG '" + withExt + "'" + (path ? " (" + *path + " is not an SVG file)" : " (no such file under data/)"));
    cache[key] = nullptr;
    return nullptr;
  }
  auto s = FromSvg(key, std::move(*text));
  cache[key] = s;
  return s;
}

std::shared_ptr<const Sprite> Sprite::FromSvg(std::string name, std::string svg) {
  auto s = std::make_shared<Sprite>();
  s->name_ = std::move(name);
  // Must come before svg is moved from on the next line.
  s->pixelSize_ = DeclaredSize(svg);
  s->svg_ = std::move(svg);
  s->id_ = ++g_nextId;
  return s;
}

// Sprites still held elsewhere live on through their shared pointers.
void Sprite::ClearCache() { Cache().clear(); }

}  // namespace engine
