// One frame of the loop with 2,000 objects whose frame tick is empty and 1,000 waiting sequences.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Sequence.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Idle : Component {
  void Update() override {}
};

Sequence LongWait() {
  for (;;) co_await Wait(1000.0f);
}

// 2,000 objects with an empty frame tick, started; returns the first as a sequence host.
Idle* BuildIdleWorld(Harness& h) {
  Idle* host = nullptr;
  h.Build([&] {
    for (int i = 0; i < 2000; ++i) {
      auto* c = GameObject::Create("obj" + std::to_string(i))->AddComponent<Idle>();
      if (!host) host = c;
    }
  });
  h.RunFrames(1);
  return host;
}

void BM_FrameLoop(benchmark::State& state) {
  Harness h;
  Idle* host = BuildIdleWorld(h);
  for (int i = 0; i < 1000; ++i) host->StartSequence(LongWait());
  for (auto _ : state) Engine::Tick();
  state.counters["objects"] = World::Get().objectCount();
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

Sequence OneFrame() { co_await NextFrame(); }

// The same world where a short sequence (a pop, a tween) ends in every frame.
void BM_FrameLoopWithSequenceEnding(benchmark::State& state) {
  Harness h;
  Idle* host = BuildIdleWorld(h);
  for (auto _ : state) {
    host->StartSequence(OneFrame());
    Engine::Tick();
  }
}
BENCHMARK(BM_FrameLoopWithSequenceEnding)->Unit(benchmark::kMicrosecond);

}  // namespace
