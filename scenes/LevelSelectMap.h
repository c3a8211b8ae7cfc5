#pragma once
// The level-select map's controller: camera and touch scrolling with inertia, the marker on the
// current level and its walk to a newly opened one, the star counter, the play dialog and its two
// suggested boosters. Its class-wide fields are LevelSelectController's (rules/).
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "rules/LevelSelectController.h"

namespace engine {
class AnimationPlayer;
class Camera;
class UIButton;
class UIText;
}  // namespace engine
class BoosterItem;
class CartController;
class BranchPairSetup;
class SelectLevel;

class LevelSelectMap : public engine::Component, public LevelSelectController {
 public:
  static constexpr int MAX_STARS = 900;
  // Canvas units the camera may rise past the top piece's middle: the marker over level 300 and
  // the top bar over it both need that much, and the cloud above shows in it.
  static constexpr float TOP_ROOM = 160;
  static inline const engine::Vector3 ICON_OFFSET{0, 1, 0};
  static inline LevelSelectMap* instance = nullptr;

  LevelSelectMap() { instance = this; }
  ~LevelSelectMap() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // --- set in the scene -----------------------------------------------------------------------
  engine::Ref<BranchPairSetup> branches;
  engine::Ref<CartController> shop;
  engine::Ref<engine::Component> gui;
  engine::Ref<engine::GameObject> BackButton, ConfirmPlayMenu, ConfirmPlayPopup, SquirrelIcon, Shine, MapCanvas;
  engine::Ref<engine::AnimationPlayer> FadeInScene;
  engine::Ref<engine::UIText> StarCounterDisplay, LevelText, PlayDialogRemailCoinText, FreeCoinRemainCoinText;
  std::array<engine::Ref<engine::GameObject>, 3> HighestStars;
  std::vector<std::string> helps;  // booster pictures by Configurations::BoosterItem
  engine::Ref<BoosterItem> Item1, Item2;
  engine::Ref<engine::UIButton> PlayButton;

  // --- own state ------------------------------------------------------------------------------
  float maxCam = 140, minCam = 5;
  float percentScale = 1;
  engine::Ref<SelectLevel> IconPos;
  bool FinishedMoveSquirrelIcon = true;
  bool FinishedPositioning = false;
  bool NeedUpdateBoosterItem = true;
  std::array<std::string, 5> descs;
  engine::Vector3 MouseLastPosition;
  float CamStartPosY = 0, MouseStartPosY = 0;
  bool isDown = false, isSwiping = false;
  float velocity = 0;

  // --- handlers -------------------------------------------------------------------------------
  void PlayGame();
  void ClosePlayDialog();
  void Item1_ShowBuyBoosterPopup();
  void Item2_ShowBuyBoosterPopup();
  void BackToHomeScene();

  void LoadMap(bool force);
  void SetPositionCam();
  void ShowBoosterItem();
  void SetRemainCoin();
  void TouchBegan(float y);
  void TouchMoved(float y);
  void TouchEnded();
  void BackKey();
  // Scrolls so that a world height stands mid-screen (clamped to the map's ends).
  void ScrollTo(float worldY);
  // The stored stars of every level, counted afresh (what the counter shows).
  static int CountStoredStars();

  engine::Camera* camera() const;
  float CameraY() const;
  void SetCameraY(float y);

 private:
  void PlaceMarkerOn(SelectLevel* button, engine::Vector3 at);
  void ShowQueuedPlayDialog();
  void TouchScrolling();
  void Inertia();
  void TapAt(engine::Vector2 screen);
  void BuySuggested(BoosterItem* item);
  engine::Sequence WalkMarker();
  engine::Sequence FadeIn();
  engine::Sequence ConfirmPurchaseLater();
  engine::Sequence ClosePlayDialogLater();
  engine::Sequence PlayLater();
  engine::Sequence BackToHomeLater();
  engine::Vector2 pressAt_;
  float pressCamY_ = 0;
  bool pressed_ = false;
};
