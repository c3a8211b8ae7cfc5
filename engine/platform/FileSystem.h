#pragma once
// The operating system's file and process calls, in one place: the rest of the engine calls these
// and never the system itself, so another platform needs only another FileSystem.cpp.
// Failing calls leave the reason in errno.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// A file created (or emptied) for writing; -1 on failure.
int CreateFile(const std::string& path);
// Writes all of data, resuming after interruptions and short writes.
bool WriteAll(int fd, std::string_view data);
bool SyncFile(int fd);
bool CloseFile(int fd);
// Replaces to with from in one step.
bool RenameFile(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
// Makes a rename in the folder durable; best effort. In the browser: starts copying the
// persistent folder to IndexedDB.
void SyncFolder(const std::string& folder);

enum class PathKind { Missing, File, Directory, Other, Unreadable };
struct PathInfo {
  PathKind kind = PathKind::Missing;
  std::uint64_t size = 0;
  int error = 0;  // why the path is Unreadable (a symlink loop, no permission...)
};
// Follows symlinks.
PathInfo Inspect(const std::string& path);
// The names in a folder (no "." or ".."); empty when it cannot be read.
std::vector<std::string> ListFolder(const std::string& folder);
// Creates the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
// A new empty folder named prefix + a unique suffix.
std::optional<std::string> MakeTemporaryFolder(const std::string& prefix);

std::string ExecutableFolder();
int ProcessId();
bool ProcessAlive(int pid);

// Tests: called before each call that changes the disk (by name: "create", "write", "fsync",
// "close", "rename", "remove", "syncdir"); a non-zero result fails that call with that errno.
using FaultHook = std::function<int(std::string_view call)>;
void SetFaultHookForTesting(FaultHook hook);

}  // namespace engine::platform
