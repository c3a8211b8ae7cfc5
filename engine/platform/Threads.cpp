/*
 * Bounds a parallel job's thread count by the machine's cores, or one where no threads can start.
 */
#include "engine/platform/Threads.h"

#include <algorithm>
#include <thread>

namespace engine::platform {

bool HelperThreadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

int ParallelThreads(int most) {
  if (!HelperThreadsAvailable()) return 1;
  // hardware_concurrency() may return 0 when unknown, hence the lower bound of 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, most));
}

}  // namespace engine::platform
