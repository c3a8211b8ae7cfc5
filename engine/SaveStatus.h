#pragma once
// Whether the game's saves reach the disk. The stores report every write here; the game shows the
// player a notice when one fails (the state stays in memory and the next save tries again).
#include <string>

namespace engine {

class SaveStatus {
 public:
  static void ReportFailure(const std::string& what);
  static void ReportSuccess();
  // How many saves have failed in this process; grows by one per failure.
  static int failures();
  // The last save failed and none has succeeded since.
  static bool failing();
  static void Reset();
};

}  // namespace engine
