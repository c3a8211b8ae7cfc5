#include "engine/render/RasterWorker.h"

#include <SDL.h>

#include <chrono>

#include "engine/platform/Threads.h"
#include "engine/render/Rasterizer.h"

namespace engine {

RasterWorker::RasterWorker() = default;

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (Done& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
}

void RasterWorker::Request(unsigned long long key, std::string svg, int side) {
  if (!platform::HelperThreadsAvailable()) {
    // No thread to hand it to: rasterised now, taken at the next TakeDone like a finished job.
    SDL_Surface* surf = Rasterizer::Svg(svg, side);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back({key, surf});
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({key, std::move(svg), side});
    if (!running_) {
      if (thread_.joinable()) thread_.join();  // it has left Run and takes the lock no more
      running_ = true;
      thread_ = std::thread([this] { Run(); });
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

void RasterWorker::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_ || !jobs_.empty(); }) || stop_) {
        running_ = false;
        // SDL keeps an error buffer per thread that only this frees.
        SDL_TLSCleanup();
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    SDL_Surface* surf = Rasterizer::Svg(job.svg, job.side);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back({job.key, surf});
  }
}

}  // namespace engine
