#pragma once
// Writes a whole file so that a crash at any moment leaves either the old or the new content:
// a temporary file in the same folder, flushed to disk, then renamed over the target.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// On failure returns false and, when error is given, a message naming the path and the reason.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);
std::optional<std::string> ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);

// The largest save file read. A full game's progress file is about 50 KB (300 levels, three keys
// each, encrypted), the coin store's under 1 KB; anything beyond 1 MiB is not a save the game wrote,
// and reading it whole could take seconds and gigabytes.
inline constexpr std::uint64_t kMaxSaveFileBytes = 1u << 20;

// A save file as found at start.
struct SaveFileRead {
  enum class Status { Missing, Read, TooLarge, NotAFile, Unreadable };
  Status status = Status::Missing;
  std::string text;    // Read: the whole content
  std::string reason;  // TooLarge, NotAFile, Unreadable: why, for the log
};
// Reads path unless it is larger than maxBytes, is not a regular file (a directory, a symlink loop)
// or cannot be read.
SaveFileRead ReadSaveFile(const std::string& path, std::uint64_t maxBytes = kMaxSaveFileBytes);
// Moves a file that is not read aside to "<path>.broken" (replacing an older one); false if it
// could not be moved.
bool MoveAside(const std::string& path, std::string* error = nullptr);
// Removes the "<path>.tmp-<pid>" files that a process killed while writing path left behind
// (those of processes still running are left alone). Returns how many were removed.
int RemoveStaleTemporaries(const std::string& path);

}  // namespace engine
