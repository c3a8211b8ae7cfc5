#pragma once
// The game's scenes built headless from a fresh installation (or a save written first), with the
// shipped levels, helpers to press buttons by name and to reach a scene, and a headless renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/PlatformPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "rules/GlobalData.h"
#include "rules/LevelSelectController.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/BranchPairSetup.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelSelectMap.h"
#include "scenes/SelectLevel.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"

namespace scenetest {

class Game {
 public:
  explicit Game(int width = 540, int height = 960, bool draw = false) : harness(11) {
    Utilities::PlayerPrefs::Reload();
    engine::Screen::SetSize(width, height);
    if (draw) {
      renderer = std::make_unique<engine::HeadlessRenderer>(width, height);
      engine::Graphics::SetActiveRenderer(renderer.get());
    }
    GlobalData::Reset();
    LevelSelectController::ResetClassState();
    HomeScene::EnterFirstTime = true;
    engine::Application::ResetQuit();
    content::RegisterScenes();
  }
  ~Game() {
    engine::Graphics::SetActiveRenderer(nullptr);
    Utilities::PlayerPrefs::Reload();
    GlobalData::Reset();
    LevelSelectController::ResetClassState();
  }

  // A save in which levels 1..won are won with the given stars.
  void WinLevels(int won, int stars) {
    for (int n = 1; n <= won; ++n) Progress::RecordWin(n, stars, 1000, 0);
    Utilities::PlayerPrefs::Reload();
  }

  void Start(const std::string& scene) { harness.LoadScene(scene); }
  std::string scene() const { return engine::SceneManager::activeSceneName(); }
  bool RunUntilScene(const std::string& name, int maxFrames = 600) {
    return harness.RunUntil([&] { return scene() == name; }, maxFrames);
  }

  // Presses the button whose object bears the name (the first live and active one).
  bool Press(const std::string& name) {
    engine::GameObject* obj = engine::GameObject::Find(name);
    if (!obj || !obj->activeInHierarchy()) return false;
    auto* rect = obj->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    harness.Tap(rect->screenRect().center());
    harness.RunFrames(1);
    return true;
  }

  // Taps a level's button on the map, where it stands on screen now.
  void TapLevel(int level) {
    LevelSelectMap* map = LevelSelectMap::instance;
    ASSERT_NE(map, nullptr);
    SelectLevel* b = map->branches->GetButton(level);
    ASSERT_NE(b, nullptr);
    engine::Vector3 s = engine::Camera::WorldToScreenMain(b->transform().position());
    harness.Tap({s.x, s.y});
  }

  bool Shown(const std::string& name) const {
    engine::GameObject* obj = engine::GameObject::Find(name);
    return obj && obj->activeInHierarchy();
  }

  bool Screenshot(const std::string& name) {
    if (!renderer) return false;
    std::filesystem::create_directories("screenshots/scenes");
    return renderer->SavePng("screenshots/scenes/" + name + ".png");
  }

  engine::Harness harness;
  std::unique_ptr<engine::HeadlessRenderer> renderer;
};

}  // namespace scenetest
