#pragma once
// Rasterises SVGs on background threads, so a window resize or a sprite growing to a new size does
// not stall the frame: the old raster is drawn scaled until the new one is ready. A thread starts
// when requests wait and none is free (up to a few: a new scene asks for dozens at once) and ends
// after two seconds without one, so a screen at rest keeps none. Where the platform has no threads
// (the browser) a request is rasterised at once instead.
#include <SDL.h>

#include <any>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class RasterWorker {
 public:
  struct Done {
    unsigned long long key;
    SDL_Surface* surface;  // null when the SVG could not be read
    std::any made;         // what the finishing step made of it
  };
  // Runs on the worker's thread with each raster made, for the owner's own conversion of it
  // (work that would otherwise stall a frame on the main thread); it may free the surface and
  // set it to null.
  using Finish = std::function<void(Done&)>;

  explicit RasterWorker(Finish finish = nullptr);
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  void Request(unsigned long long key, std::string svg, int side);
  // Finished rasters since the last call; the caller owns the surfaces.
  std::vector<Done> TakeDone();

 private:
  struct Job {
    unsigned long long key;
    std::string svg;
    int side;
  };
  struct Helper {
    std::thread thread;
    bool running = false;
  };
  void Run(Helper& self);
  Finish finish_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool stop_ = false;
  int waiting_ = 0;  // helpers idle, waiting for a job
  std::vector<Helper> helpers_;
};

}  // namespace engine
