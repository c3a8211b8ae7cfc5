/*
 * Wraps POSIX file and process calls behind plain results: a descriptor, a bool, a list or a small
 * struct. Creating, writing, syncing, closing, renaming and removing first ask one shared fault
 * hook, so a test can make them fail; making folders and the queries bypass it. The descriptor
 * from CreateFile goes through WriteAll and SyncFile and must end in CloseFile.
 */
#include "engine/platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine::platform {
namespace {

FaultHook& Hook() {
  static FaultHook hook;
  return hook;
}

// True when the test hook fails this call (errno set).
bool Injected(std::string_view call) {
  FaultHook& hook = Hook();
  if (!hook) return false;
  int err = hook(call);
  if (err == 0) return false;
  errno = err;
  return true;
}

}  // namespace

int CreateFile(const std::string& path) {
  if (Injected("create")) return -1;
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    // Asked before every attempt, so a test can fail a write after part of the data is out.
    if (Injected("write")) return false;
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Zero bytes written sets no errno and would loop forever, so it becomes an error with a
    // reason.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    // If 4 of 10 bytes were taken, the next attempt starts at byte 4 with 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

bool SyncFile(int fd) { return !Injected("fsync") && ::fsync(fd) == 0; }

bool CloseFile(int fd) {
  if (Injected("close")) {
    // The descriptor is released even when the failure is injected; the real close may overwrite
    // errno, hence the copy.
    int err = errno;
    ::close(fd);
    errno = err;
    return false;
  }
  return ::close(fd) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  return !Injected("rename") && ::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveFile(const std::string& path) { return !Injected("remove") && ::unlink(path.c_str()) == 0; }

void SyncFolder(const std::string& folder) {
  if (Injected("syncdir")) return;
#if defined(__EMSCRIPTEN__)
  // The browser's files live in memory: the page copies its persistent folder to IndexedDB.
  EM_ASM({ if (Module.persistSaves) Module.persistSaves(UTF8ToString($0)); }, folder.c_str());
  return;
#endif
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

PathInfo Inspect(const std::string& path) {
  PathInfo info;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) {
    info.error = errno;
    // Only ENOENT counts as missing. Denied permission, or a file where a folder belongs in the
    // path, gives Unreadable.
    info.kind = errno == ENOENT ? PathKind::Missing : PathKind::Unreadable;
    return info;
  }
  info.size = static_cast<std::uint64_t>(st.st_size);
  info.kind = S_ISREG(st.st_mode) ? PathKind::File : S_ISDIR(st.st_mode) ? PathKind::Directory : PathKind::Other;
  return info;
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  return names;
}

bool MakeFolders(const std::string& path) {
  // "/a/b" makes "/a" at i = 2 and "/a/b" at i = 4. Results of mkdir are ignored because existing
  // folders fail it too; the final Inspect decides.
  for (size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
  return Inspect(path).kind == PathKind::Directory;
}

std::optional<std::string> MakeTemporaryFolder(const std::string& prefix) {
  std::string tmpl = prefix + "XXXXXX";
  // mkdtemp overwrites the six X's in place, so tmpl then holds the real name.
  if (!::mkdtemp(tmpl.data())) return std::nullopt;
  return tmpl;
}

std::string ExecutableFolder() {
  char buf[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

int ProcessId() { return static_cast<int>(::getpid()); }

// Signal 0 only tests for existence, and EPERM means the process exists under another user. Zero
// and negative ids would address process groups.
bool ProcessAlive(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

void SetFaultHookForTesting(FaultHook hook) { Hook() = std::move(hook); }

}  // namespace engine::platform
