#pragma once
// The transition scene: loads another scene in the background, optionally behind the loading
// picture, and lets the engine switch once the load is done.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
struct AsyncOperation;
}

class LoadingSceneController : public engine::Component {
 public:
  static inline std::string NextSceneName = "HomeScene";
  static inline bool NeedGraphic = true;

  // Remembers where to go and whether to show the picture, then loads "TransitionScene".
  static void AsyncLoadScene(std::string name, bool needGraph);

  engine::Ref<engine::GameObject> loadingCanvas;

  void Start() override;
  const engine::AsyncOperation* operation() const { return operation_.get(); }

 private:
  engine::Sequence LoadNextScene();
  std::shared_ptr<engine::AsyncOperation> operation_;
};
