#pragma once
// Shows the tutorials of the level at their moments (a picture panel or a text bubble, with
// pointing arrows), holds back the matching part of the input until the tutorial's dismissal, and
// hands out a tutorial's one free booster.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "rules/TutorialItem.h"

namespace engine {
class TextMesh;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine
class BoosterManager;
class GameplayController;

class TutorialController : public engine::Component {
 public:
  static inline TutorialController* instance = nullptr;
  // A wait for a lantern, the store or a swap that has gone on this long ends at a touch on the
  // board, so that a level never stays locked when the awaited thing cannot happen.
  static constexpr float GIVE_UP_AFTER = 6.0f;

  engine::Ref<BoosterManager> booster;
  std::vector<TutorialItem> list;
  engine::Ref<engine::UIButton> PauseButton;
  engine::Ref<engine::GameObject> tutorial;  // the picture panel
  TutorialItem ItemShowing;
  engine::Ref<engine::TextMesh> txt;
  engine::Ref<engine::GameObject> helpContent;  // the text bubble
  engine::Ref<engine::GameObject> arrow;        // the first pointing arrow
  engine::Prefab arrowTemplate;                 // further arrows are made from it
  engine::Ref<GameplayController> _gamePlayController;
  bool isShowingHelp = false;
  engine::Ref<engine::UIImage> tutorialSprite;
  engine::Ref<engine::UIText> tutorialText;
  engine::Ref<engine::UIText> tutorialTitle;  // on the picture panel's ribbon: the level it teaches in
  std::vector<std::string> TutorialIcon;  // art of the pictures, in the catalogue's TutorialList order
  engine::Vector3 arrowPos{0, 0, 0};
  int FillLantern = 0;
  bool isWaitingTime = false, isWaitingCoin = false, isWaitingClick = false, isWaitingSwap = false;
  int waitDone = 0;  // 0 none yet, 1 time, 2 touch, 3 swap, 4 lanterns, 5 store
  // Throws are held back for a moment when a tutorial appears (kept apart from the controller's
  // isShooting, which belongs to the throw in flight).
  bool lockingGamePlay = false;

  TutorialController();
  ~TutorialController() override;
  void Awake() override;
  void OnDestroy() override;

  void ShowTutorial(int level, int value);
  bool CheckIfThereIsTutorial(int level, int value) const;
  void HideTutorial(const TutorialItem& item);
  engine::Sequence Hide(TutorialItem item);
  engine::Sequence LockGamePlay();
  engine::Sequence ShowCat();
  engine::Sequence WaitToFinishTime();
  engine::Sequence WaitToClick();
  engine::Sequence WaitToSwap();
  engine::Sequence WaitToFillLantern();
  engine::Sequence WaitToCoinTutorial();
  void CreateTutorialArrow(const TutorialItem& item);
  void setFillLantern(const TutorialItem& itemShowing);
  void SetBoosterProperties(engine::GameObject* obj, const std::string& keyitem, const std::string& promotion);

  // The controller's own scene object field of that name ("tutorial", "helpContent", "arrow"),
  // or none; and the first direct child with that name. Kept for scene data that names them.
  engine::GameObject* GetTutorialWithName(std::string_view name) const;
  engine::GameObject* FindChildByName(std::string_view name);

  // Any dismissal still pending: pausing is refused meanwhile.
  bool IsWaiting() const { return isWaitingTime || isWaitingClick || isWaitingSwap || isWaitingCoin || FillLantern > 0; }
  // A touch on the board while a lantern, store or swap wait has lasted GIVE_UP_AFTER ends it.
  bool GiveUpWaiting();
  // Whether the entry was shown once already and is not to be shown again.
  static bool WasSeen(const TutorialItem& item);
  static std::string SeenKey(const TutorialItem& item);

 private:
  float waitingSince_ = 0;
};
