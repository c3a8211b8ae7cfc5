#pragma once
// Whether the engine may start threads beside the main one. The browser build has none: threads
// there need shared memory, which browsers grant only to pages served cross-origin isolated (two
// extra response headers), and the game must run from any plain static file server.
namespace engine::platform {

bool HelperThreadsAvailable();
// How many threads a parallel job may use, the caller's included: at least 1, at most `most`.
int ParallelThreads(int most);

}  // namespace engine::platform
