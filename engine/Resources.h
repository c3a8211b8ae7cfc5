#pragma once
// Read-only resources under data/, looked up by resource path ("levels/json/Level_1_1").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The file for a resource path; a path without extension also matches .json, .txt, .xml.
  // Absolute paths and ".." are refused, so data can never name files outside the roots.
  static std::optional<std::string> FindPath(std::string_view resourcePath);
  static std::optional<std::string> LoadText(std::string_view resourcePath);

  // Roots in search order: data/ next to the executable, the build's generated data, the source data.
  static const std::vector<std::string>& roots();
  static void SetRoots(std::vector<std::string> roots);  // tests and tools
  static void ResetRoots();
};

}  // namespace engine
