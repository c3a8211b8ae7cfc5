#pragma once
// Where tests write pictures: a screenshots/ folder next to the test program, inside the build
// folder, whatever the working directory. Never the working tree.
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path ScreenshotPath(const std::string& fileName) {
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
  std::filesystem::create_directories(dir);
  return dir / fileName;
}

}  // namespace testsupport
