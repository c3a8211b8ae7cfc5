/*
 * Replaces files through a temporary and a rename, so that a reader finds the old content or the
 * new, not a half-written mix. The reading side reports why a save could not be used, and
 * MoveAside keeps such a file under another name. Temporaries carry the id of the process writing
 * them, which lets RemoveStaleTemporaries tell leftovers from writes in progress.
 */
#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives ".".
std::string Folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Returns false in every case so that callers can return its result directly; error may be null.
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
  // The temporary sits beside the target because a rename is atomic only within one file system.
  std::string tmp = path + ".tmp-" + std::to_string(platform::ProcessId());
  int fd = platform::CreateFile(tmp);
  if (fd < 0) return Fail(error, "cannot create", tmp);
  if (!platform::WriteAll(fd, content)) {
    platform::CloseFile(fd);
    return FailAndRemove(error, "cannot write", tmp);
  }
  // The data must reach the disk before the rename; otherwise a power loss could leave the final
  // name on incomplete content.
  if (!platform::SyncFile(fd)) {
    platform::CloseFile(fd);
    return FailAndRemove(error, "cannot flush", tmp);
  }
  if (!platform::CloseFile(fd)) return FailAndRemove(error, "cannot close", tmp);
  if (!platform::RenameFile(tmp, path)) {
    // Reported before the removal, which could overwrite errno.
    Fail(error, "cannot rename over", path);
    platform::RemoveFile(tmp);
    return false;
  }
  // Make the rename itself durable.
  platform::SyncFolder(Folder(path));
  // The result of the folder sync is ignored: the new content is already in place under its name.
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty file arrives here and yields an empty string, which differs from the nullopt of a
  // failed read.
  return ss.str();
}

bool FileExists(const std::string& path) { return platform::Inspect(path).kind == platform::PathKind::File; }

bool RemoveFile(const std::string& path) { return platform::RemoveFile(path); }

SaveFileRead ReadSaveFile(const std::string& path, std::uint64_t maxBytes) {
  SaveFileRead r;
  platform::PathInfo info = platform::Inspect(path);
  using Kind = platform::PathKind;
  switch (info.kind) {
    // A missing file returns the result just as constructed, with no reason set.
    case Kind::Missing: return r;
    case Kind::Unreadable:
      r.status = SaveFileRead::Status::NotAFile;
      r.reason = std::strerror(info.error);
      return r;
    case Kind::Directory:
    case Kind::Other:
      r.status = SaveFileRead::Status::NotAFile;
      r.reason = info.kind == Kind::Directory ? "it is a directory" : "it is not a regular file";
      return r;
    case Kind::File: break;
  }
  // Checked before reading, so an oversized file is not loaded into memory. A file of exactly
  // maxBytes is accepted.
  if (info.size > maxBytes) {
    r.status = SaveFileRead::Status::TooLarge;
    r.reason = std::to_string(info.size) + " bytes, beyond the limit of " + std::to_string(maxBytes) + " for a save file";
    return r;
  }
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    r.status = SaveFileRead::Status::Unreadable;
    r.reason = std::strerror(errno);
    return r;
  }
  r.status = SaveFileRead::Status::Read;
  r.text = std::move(*text);
  return r;
}

bool MoveAside(const std::string& path, std::string* error) {
  if (platform::RenameFile(path, path + ".broken")) return true;
  return Fail(error, "cannot move aside", path);
}

int RemoveStaleTemporaries(const std::string& path) {
  std::string folder = Folder(path);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string prefix = path.substr(path.find_last_of('/') + 1) + ".tmp-";
  int removed = 0;
  for (const std::string& name : platform::ListFolder(folder)) {
    // Allows one to nine characters after the prefix, so std::stoi below cannot overflow:
    // 999999999 fits a 32-bit int.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9) continue;
    std::string_view digits = std::string_view(name).substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    int pid = std::stoi(std::string(digits));
    // A live process may still be writing its temporary, so only those of ended processes go.
    if (pid == platform::ProcessId() || platform::ProcessAlive(pid)) continue;
    removed += platform::RemoveFile(folder + "/" + name) ? 1 : 0;
  }
  return removed;
}

}  // namespace engine
