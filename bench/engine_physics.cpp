// Cost of the physics queries the board may make, with a full board of colliders, and of a step
// with bodies falling.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

void BuildBoard(Harness& h, int bubbles) {
  h.Build([bubbles] {
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < bubbles; ++i) {
      auto* b = GameObject::Create("b" + std::to_string(i), &board->transform());
      b->transform().localPosition = {-2.6f + (i % 12) * 0.47f, 4.6f - (i / 12) * 0.41f, 0};
      b->AddComponent<CircleCollider2D>(0.2f);
    }
  });
  h.RunFrames(1);
}

// 100 circle queries over a board of 200 bubbles, as one frame might make.
void BM_OverlapCircle100On200(benchmark::State& state) {
  Harness h;
  BuildBoard(h, 200);
  for (auto _ : state)
    for (int q = 0; q < 100; ++q) benchmark::DoNotOptimize(Physics2D::OverlapCircle({-2.6f + (q % 12) * 0.47f, 4.6f - (q / 12) * 0.41f}, 0.3f));
}
BENCHMARK(BM_OverlapCircle100On200)->Unit(benchmark::kMicrosecond);

// One tick with 200 resting colliders and 60 bodies falling below them (a dropped group).
void BM_StepWith60Falling(benchmark::State& state) {
  Harness h;
  BuildBoard(h, 200);
  h.Build([] {
    for (int i = 0; i < 60; ++i) {
      auto* f = GameObject::Create("fall");
      f->transform().localPosition = {-2.5f + (i % 10) * 0.5f, -3.0f - (i / 10) * 0.5f, 0};
      f->AddComponent<Rigidbody2D>()->SetGravityScale(0.01f);
      f->AddComponent<CircleCollider2D>(0.2f);
    }
  });
  for (auto _ : state) Physics2D::Step(1.0f / 60);
}
BENCHMARK(BM_StepWith60Falling)->Unit(benchmark::kMicrosecond);

}  // namespace
