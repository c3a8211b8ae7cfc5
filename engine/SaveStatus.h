#pragma once
// Whether the game's saves reach the disk. The stores report every write here; the game shows the
// player a notice when one fails (the state stays in memory and the next save tries again), and
// when a save file found at start could not be read (what it holds is not shown, but kept).
#include <string>

namespace engine {

class SaveStatus {
 public:
  static void ReportFailure(const std::string& what);
  static void ReportSuccess();
  // A save file that exists but was not read at load (a directory, a symlink loop, unreadable, far
  // too large); logs what as an error.
  static void ReportUnreadable(const std::string& what);
  // How many saves have failed in this process; grows by one per failure.
  static int failures();
  // The last save failed and none has succeeded since.
  static bool failing();
  // How many save files could not be read in this process.
  static int unreadable();
  static void Reset();
};

}  // namespace engine
