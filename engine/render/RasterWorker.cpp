#include "engine/render/RasterWorker.h"

#include "engine/render/Rasterizer.h"

namespace engine {

RasterWorker::RasterWorker() : thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  for (Done& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
}

void RasterWorker::Request(unsigned long long key, std::string svg, int side) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({key, std::move(svg), side});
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
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    SDL_Surface* surf = Rasterizer::Svg(job.svg, job.side);
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back({job.key, surf});
  }
}

}  // namespace engine
