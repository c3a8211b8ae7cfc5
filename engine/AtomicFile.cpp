#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::string Folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(std::string* error, const std::string& what, const std::string& path) {
  if (error) *error = what + " " + path + ": " + std::strerror(errno);
  return false;
}

// Reports the failure, then drops the temporary file without losing the reason.
bool FailAndRemove(std::string* error, const std::string& what, const std::string& tmp) {
  Fail(error, what, tmp);
  int err = errno;
  platform::RemoveFile(tmp);
  errno = err;
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error) {
  std::string tmp = path + ".tmp-" + std::to_string(platform::ProcessId());
  int fd = platform::CreateFile(tmp);
  if (fd < 0) return Fail(error, "cannot create", tmp);
  if (!platform::WriteAll(fd, content)) {
    platform::CloseFile(fd);
    return FailAndRemove(error, "cannot write", tmp);
  }
  if (!platform::SyncFile(fd)) {
    platform::CloseFile(fd);
    return FailAndRemove(error, "cannot flush", tmp);
  }
  if (!platform::CloseFile(fd)) return FailAndRemove(error, "cannot close", tmp);
  if (!platform::RenameFile(tmp, path)) {
    Fail(error, "cannot rename over", path);
    platform::RemoveFile(tmp);
    return false;
  }
  // Make the rename itself durable.
  platform::SyncFolder(Folder(path));
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool FileExists(const std::string& path) { return platform::Inspect(path).kind == platform::PathKind::File; }

bool RemoveFile(const std::string& path) { return platform::RemoveFile(path); }

}  // namespace engine
