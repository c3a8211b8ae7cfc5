#pragma once
// Scenes registered by name with a builder and a build index; loaded directly or in the background.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(std::string name, int buildIndex, Builder builder);
  static bool IsRegistered(std::string_view name);
  static void ClearRegistry();

  // Both switch at the next frame's scene phase; the async form reports progress until then.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static std::string activeSceneName();
  static int activeSceneBuildIndex();
  // Scenes loaded since start: tells the drawing back ends that a scene went.
  static int loadCount();

  // Called by the frame loop.
  static void ProcessPendingSwitch();
  // Switches at once (tests and start-up).
  static bool LoadSceneNow(std::string_view name);
  static void Reset();
};

}  // namespace engine
