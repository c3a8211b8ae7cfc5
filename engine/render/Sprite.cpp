/*
 * Turns a resource path or SVG text in memory into a shared, immutable sprite holding the text,
 * its declared size and a fresh id; no pixels are made here. Load looks in a process-wide map
 * first, then reads and checks the file, and stores either the real sprite or a placeholder. Both
 * that path and FromSvg end in Make, the one place where a sprite's fields are filled.
 */
#include "engine/render/Sprite.h"

#include <cstdlib>
#include <map>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The transparent comparator lets Load search with a string_view without building a string on
// every hit.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
  return cache;
}

// Incremented before use, so the first sprite gets 1 and 0 stays the value of a sprite not made by
// Make.
unsigned g_nextId = 0;

// What a sprite whose file is missing or broken shows: a magenta square with a cross, which no art
// of the game uses, so the fault is seen at once (and the object can still be told apart).
constexpr std::string_view kPlaceholderSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="4" y="4" width="92" height="92" fill="#ff00ff" stroke="#000000" stroke-width="8"/>)"
    R"(<path d="M12 12 L88 88 M88 12 L12 88" stroke="#000000" stroke-width="10"/></svg>)";

// The numeric value of attribute name inside the <svg ...> tag, or 0.
float Attribute(std::string_view tag, std::string_view name, std::string* raw = nullptr) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Without this test "width" would also match inside "stroke-width", where the character before
    // it is '-'.
    bool boundary = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
    size_t eq = at + name.size();
    if (boundary && eq < tag.size() && tag[eq] == '=' && eq + 1 < tag.size()) {
      char quote = tag[eq + 1];
      size_t end = tag.find(quote, eq + 2);
      if (end == std::string_view::npos) return 0;
      std::string value(tag.substr(eq + 2, end - eq - 2));
      if (raw) *raw = value;
      // Reads the leading number and ignores what follows: "64px" gives 64, text with no number
      // gives 0.
      return std::strtof(value.c_str(), nullptr);
    }
    at = eq;
  }
  return 0;
}

// With no usable width and height, a viewBox of "0 0 64 32" gives 64 x 32; failing that too, 100 x
// 100.
Vector2 DeclaredSize(std::string_view svg) {
  size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return {100, 100};
  size_t end = svg.find('>', start);
  std::string_view tag = svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  float w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (w > 0 && h > 0) return {w, h};
  std::string box;
  Attribute(tag, "viewBox", &box);
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  for (float& x : v) {
    char* next = nullptr;
    x = std::strtof(p, &next);
    // No number was read: the remaining entries stay 0, so a short viewBox fails the test below.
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
  std::string key(resourcePath);
  std::string withExt = key.size() > 4 && key.compare(key.size() - 4, 4, ".svg") == 0 ? key : key + ".svg";
  auto path = Resources::FindPath(withExt);
  std::optional<std::string> text;
  if (path) text = ReadWholeFile(*path);
  // The order matters: text is dereferenced only once it is known to hold a value.
  const char* fault = !path                                          ? "no such file under data/"
                      : !text                                         ? "cannot be read"
                      : text->find("<svg") == std::string::npos      ? "is not an SVG file"
                      : text->find("</svg>") == std::string::npos    ? "is cut short (no closing </svg>)"
                                                                      : nullptr;
  if (fault) {
    Debug::LogError("Sprite: cannot read SVG '" + withExt + "' (" + (path ? *path + " " : std::string()) + fault +
                    "); a placeholder is drawn instead");
    auto s = Make(key, std::string(kPlaceholderSvg), true);
    // Caching the placeholder keeps later loads of this path from reading and logging again until
    // ClearCache.
    cache[key] = s;
    return s;
  }
  auto s = FromSvg(key, std::move(*text));
  cache[key] = s;
  return s;
}

std::shared_ptr<const Sprite> Sprite::FromSvg(std::string name, std::string svg) {
  return Make(std::move(name), std::move(svg), false);
}

std::shared_ptr<const Sprite> Sprite::Make(std::string name, std::string svg, bool placeholder) {
  auto s = std::make_shared<Sprite>();
  s->placeholder_ = placeholder;
  s->name_ = std::move(name);
  // Must come before svg is moved from on the next line.
  s->pixelSize_ = DeclaredSize(svg);
  s->svg_ = std::move(svg);
  s->id_ = ++g_nextId;
  return s;
}

// Sprites still held elsewhere live on; loading their path again makes a separate sprite with a
// new id.
void Sprite::ClearCache() { Cache().clear(); }

}  // namespace engine
