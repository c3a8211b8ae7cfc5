#pragma once
// Receivers that count what the game told them, for tests: the production receivers only hear.
#include <vector>

#include "bubble/Bottle.h"
#include "bubble/Effect.h"
#include "play/GameplayController.h"
#include "services/audio/AudioClipManager.h"

namespace testsupport {

struct RecordingAudio : AudioClipManager {
  int bounceCount = 0, spikeHitCount = 0, deathActiveCount = 0, deathHitCount = 0, explosionCount = 0;
  void Bounce() override { ++bounceCount; }
  void SpikeHit() override { ++spikeHitCount; }
  void DeathActive() override { ++deathActiveCount; }
  void DeathHit() override { ++deathHitCount; }
  void Explosion() override { ++explosionCount; }
};

struct RecordingBottle : Bottle {
  int drainCount = 0;
  void DrainLanterns() override { ++drainCount; }
};

struct RecordingEffect : Effect {
  int birdsPrepared = 0;
  void CreateBird() override { ++birdsPrepared; }
};

// The level controller with the lanterns' reports kept.
struct RecordingController : GameplayController {
  std::vector<int> lanternReports;
  void UpdateBottleStatus(int bubbleType, bool) override { lanternReports.push_back(bubbleType); }
};

}  // namespace testsupport
