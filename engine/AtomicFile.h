#pragma once
// Writes a whole file so that a crash at any moment leaves either the old or the new content:
// a temporary file in the same folder, flushed to disk, then renamed over the target.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// On failure returns false and, when error is given, a message naming the path and the reason.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);

}  // namespace engine
