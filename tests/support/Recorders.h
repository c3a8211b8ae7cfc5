#pragma once
// Receivers that count what the game told them, for tests: the production receivers only hear.
// (The sound manager is heard through the recording audio back end: SoundRecorder.h.)
#include <vector>

#include "bubble/Bottle.h"
#include "bubble/Effect.h"
#include "play/GameplayController.h"

namespace testsupport {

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
