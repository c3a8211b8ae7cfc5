#pragma once
// The game scene's own flow around one level: starting it, pause, restart, next level, leaving,
// and the back key.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AnimationPlayer;
class UIButton;
}  // namespace engine
class GameplayController;

class GameSceneController : public engine::Component {
 public:
  static inline GameSceneController* instance = nullptr;
  static inline bool needShowFade = false;

  GameSceneController() { instance = this; }
  ~GameSceneController() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  engine::Ref<GameplayController> gamePlayController;
  engine::Ref<engine::AnimationPlayer> FadeObject;
  engine::Ref<engine::GameObject> PauseMenu, WinMenu, LoseMenu, PopupBackground;
  engine::Ref<engine::UIButton> PauseButton, ResumeButton;
  engine::AudioClipPtr gamebackgroundMusic;  // the manager's game loop when unset
  bool canClickOutsdie = false;

  void ShowGameScene();
  void PauseGame();
  // The window lost the focus or was minimised: pause (music too) until the player resumes.
  void PauseForFocusLoss();
  bool pausedByFocusLoss = false;
  engine::Sequence DisappearPopup(engine::GameObject* obj, const char* anim);
  void PauseButtonAction();
  void ResumeButtonAction();
  void ClosePause();
  void ClosePauseIfClickOutside();
  void RestartLevel();
  void NextLevel();
  void GoToHomeScene();
  void BackKey();

 private:
  engine::Sequence RestartLater();
  engine::Sequence NextLevelSequence();
  engine::Sequence GoToLevelSelect();
};
