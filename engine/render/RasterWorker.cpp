#include "engine/render/RasterWorker.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/platform/Threads.h"
#include "engine/render/Rasterizer.h"

namespace engine {

// Three besides the main thread, which keeps drawing.
RasterWorker::RasterWorker(Finish finish) : finish_(std::move(finish)), helpers_(static_cast<size_t>(std::max(1, platform::ParallelThreads(4) - 1))) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (Helper& h : helpers_)
    if (h.thread.joinable()) h.thread.join();
  for (Done& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
}

void RasterWorker::Request(unsigned long long key, std::string svg, int side) {
  if (!platform::HelperThreadsAvailable()) {
    // No thread to hand it to: rasterised now, taken at the next TakeDone like a finished job.
    Done d{key, Rasterizer::Svg(svg, side), {}};
    if (finish_) finish_(d);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back(std::move(d));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({key, std::move(svg), side});
    if (static_cast<int>(jobs_.size()) > waiting_)
      for (Helper& h : helpers_) {
        if (h.running) continue;
        if (h.thread.joinable()) h.thread.join();  // it has left Run and takes the lock no more
        h.running = true;
        h.thread = std::thread([this, &h] { Run(h); });
        break;
      }
  }
  wake_.notify_one();
}

std::vector<RasterWorker::Done> RasterWorker::TakeDone() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Done> out;
  out.swap(done_);
  return out;
}

void RasterWorker::Run(Helper& self) {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++waiting_;
      bool woken = wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_ || !jobs_.empty(); });
      --waiting_;
      if (!woken || stop_) {
        self.running = false;
        // SDL keeps an error buffer per thread that only this frees.
        SDL_TLSCleanup();
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Done d{job.key, Rasterizer::Svg(job.svg, job.side), {}};
    if (finish_) finish_(d);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back(std::move(d));
  }
}

}  // namespace engine
