#pragma once
// The home screen: play, endless mode, settings (sound, music, language), the quit menu, the
// full-screen panel shown once a run, and the first loading of the level and tutorial data.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "services/Languages.h"

class CartController;

class HomeScene : public engine::Component {
 public:
  // Values of Configurations::State that own the home screen's back key.
  enum State : int { NOTHING = 0, DELAY = 1, SHOPPING = 2, GETFREECOIN = 3, FULLSCREEN = 4, MOREAPP = 5,
                     WARNING = 6, SETTING = 7, BUYCOINS = 8 };

  static inline HomeScene* home = nullptr;
  static inline bool EnterFirstTime = true;

  HomeScene();
  ~HomeScene() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  engine::Ref<CartController> shop;
  engine::Ref<engine::GameObject> fullScreen, sprite, moreLight, UIs, OptionMenu, btnSettings, btnClose, QuitMenu;
  // Shown instead of the menu when no level file could be read: there is nothing to play.
  engine::Ref<engine::GameObject> NoLevelsScreen;
  float currentLoadPercent = 100;
  int state = NOTHING;

  void UpdateLoading();
  bool ShowNoLevelsScreen();
  void PlayHome();
  void GotoLevelScene();
  void doGotoLevelScene();
  void StartEndlessMode();
  void ShowOptionMenu();
  void HideOptionMenu();
  engine::Sequence HideSetting();
  void ShowQuitMenu();
  void QuitGame();
  void ShowFullScreen();
  void CloseFullScreen();
  void SendFeedback() {}
  void HandleNotification() {}
  void BackPress();
  // The language picked in the settings: stored, loaded, and the screen built again in it, with
  // the settings open as they were.
  void ChooseLanguage(Languages language);

 private:
  static inline bool reopenSettings_ = false;
  engine::Sequence LoadData();
  engine::Sequence GotoLevelSceneLater();
};
