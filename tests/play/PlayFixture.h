#pragma once
// A game scene at a chosen level, built headless from a level file of the fixtures, with a
// renderer for screenshots and helpers that aim and throw like a finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/GameManager.h"
#include "bubble/Bubble.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"
#include "services/PlayerPrefs.h"
#include "support/TestOutput.h"

namespace playtest {

inline std::string Fixture(const std::string& name) { return std::string(BUBBLE_FIXTURES_DIR) + "/play/" + name; }

// Puts a level file in the registry under the level number.
inline bool LoadLevel(int level, const std::string& file) {
  std::optional<std::string> text = engine::ReadWholeFile(Fixture(file));
  if (!text) return false;
  MapData& map = GlobalData::PreloadedMapData[level];
  map = MapData();
  return map.LoadFromText(*text, file);
}

class PlayScene {
 public:
  explicit PlayScene(int level = 1, const std::string& file = "level_1.json", int width = 540, int height = 960,
                     bool draw = false, bool tutorials = false)
      : harness(7) {
    Utilities::PlayerPrefs::Reload();
    engine::Screen::SetSize(width, height);
    if (draw) {
      renderer = std::make_unique<engine::HeadlessRenderer>(width, height);
      engine::Graphics::SetActiveRenderer(renderer.get());
    }
    GlobalData::Reset();
    GlobalData::gameMode = GlobalData::PUZZLE_MODE;
    if (tutorials) GlobalData::LoadTutorial();
    loaded = LoadLevel(level, file);
    GlobalData::DataLoaded = true;
    GlobalData::SetCurrentLevel(level);
    content::RegisterScenes();
    harness.LoadScene("GameScene");
    harness.RunFrames(1);
  }
  ~PlayScene() { Utilities::PlayerPrefs::Reload(); }

  GameplayController* gc() const { return GameplayController::Instance; }
  GameManager* gm() const { return GameManager::currentInstance; }

  engine::Vector2 ToScreen(engine::Vector3 world) const {
    engine::Vector3 s = engine::Camera::WorldToScreenMain(world);
    return {s.x, s.y};
  }

  // Waits for the opening to end and play to begin.
  bool WaitForPlay(int maxFrames = 60 * 20) {
    return harness.RunUntil([this] { return gc() && gc()->gameStarted; }, maxFrames);
  }

  // Waits until a throw may be aimed: a loaded bubble at rest and the board settled.
  bool WaitForAim(int maxFrames = 60 * 20) {
    return harness.RunUntil(
        [this] {
          GameplayController* c = gc();
          return c && (c->gameEnded || (c->_loadedBubble && !c->_loadedBubble->isMoving && !c->isShooting &&
                                        !c->isThrowing && c->shootDelay <= 0));
        },
        maxFrames);
  }

  // Presses at a world point, drags for a few frames and releases there.
  void Throw(engine::Vector3 world) {
    engine::Vector2 p = ToScreen(world);
    harness.PointerDown(p);
    harness.RunFrames(2);
    harness.PointerMove({p.x + 1, p.y});
    harness.RunFrames(2);
    harness.PointerMove(p);
    harness.RunFrames(2);
    harness.PointerUp(p);
    harness.RunFrames(1);
  }

  // Writes the frame into the screenshots folder beside the test program.
  bool Screenshot(const std::string& fileName) {
    if (!renderer) return false;
    return renderer->SavePng(testsupport::ScreenshotPath(fileName).string());
  }

  engine::Harness harness;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
  bool loaded = false;
};

// Throws every bubble away at the left wall, high up, so nothing the kit hangs from pops: the
// level is lost (for a level of few moves).
inline void ThrowEverythingAway(PlayScene& s, int maxThrows = 10) {
  for (int i = 0; i < maxThrows && !s.gc()->gameEnded; ++i) {
    ASSERT_TRUE(s.WaitForAim());
    if (s.gc()->gameEnded) break;
    s.Throw({-2.5f, -1.8f, 0});
  }
}

}  // namespace playtest
