/*
 * Turns a resource path into a file by trying each root folder in order, and reads it on request.
 * The root list is built on first use and shared by all lookups until SetRoots or ResetRoots
 * replaces it.
 */
#include "engine/Resources.h"

#include "engine/AtomicFile.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::vector<std::string> DefaultRoots() {
  std::string exe = platform::ExecutableFolder();
  std::vector<std::string> candidates{exe + "/data", exe + "/../share/bubble-shooter/data"};
#ifdef BUBBLE_BUILD_DATA_DIR
  candidates.push_back(BUBBLE_BUILD_DATA_DIR);
#endif
#ifdef BUBBLE_SOURCE_DATA_DIR
  candidates.push_back(BUBBLE_SOURCE_DATA_DIR);
#endif
  // Roots that do not exist are dropped once here rather than probed for every file.
  std::vector<std::string> roots;
  for (auto& c : candidates) {
    if (platform::Inspect(c).kind == platform::PathKind::Directory) roots.push_back(c);
  }
  return roots;
}

std::vector<std::string>& Roots() {
  static std::vector<std::string> roots = DefaultRoots();
  return roots;
}

// Checks whole path segments, so "a/../b" is refused while "a..b" passes. A NUL is refused because
// C file calls would end the path there and open a different name from the one checked.
bool SafeRelative(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    if (p.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> Resources::FindPath(std::string_view resourcePath) {
  if (!SafeRelative(resourcePath)) return std::nullopt;
  // The empty extension comes first, so an exact file name wins over one with an added extension.
  static const char* kExtensions[] = {"", ".json", ".txt", ".xml"};
  // Roots are the outer loop: a .xml match in an earlier root beats a .json match in a later one.
  for (const auto& root : Roots())
    for (const char* ext : kExtensions) {
      std::string full = root + "/" + std::string(resourcePath) + ext;
      if (FileExists(full)) return full;
    }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
  auto path = FindPath(resourcePath);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

const std::vector<std::string>& Resources::roots() { return Roots(); }
void Resources::SetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }
// Inspects the candidate folders again, so one created since the first lookup is now picked up.
void Resources::ResetRoots() { Roots() = DefaultRoots(); }

}  // namespace engine
