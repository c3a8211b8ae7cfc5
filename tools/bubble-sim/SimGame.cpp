#include "tools/bubble-sim/SimGame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "bubble/Bottle.h"
#include "bubble/Bubble.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "content/GameScene.h"
#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "bubble/BoosterManager.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "bubble/ICartController.h"
#include "engine/PlatformPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/render/Camera.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"
#include "services/PlayerPrefs.h"

namespace sim {
namespace {

// The phone-shaped screen every run uses, so the play field is the same on every machine.
constexpr int SCREEN_W = 540, SCREEN_H = 960;
// Frame budgets: an action settles well within 30 s of game time; the opening within 20 s.
constexpr int ACTION_FRAMES = 60 * 30;
constexpr int OPENING_FRAMES = 60 * 20;
constexpr int FINISH_FRAMES = 60 * 40;
// Frames without a change of score before the points of a throw count as all awarded.
constexpr int QUIET_FRAMES = 30;
// The level number a level file of another name is played as (past the tutorials' levels).
constexpr int FILE_LEVEL = 300;

// A level file's number when its name is one of the shipped ones.
int LevelOfFileName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
  for (int level = 1; level <= GlobalData::LEVEL_COUNT; ++level) {
    std::string shipped = MapData::ResourcePath(level);
    if (shipped.substr(shipped.find_last_of('/') + 1) == name) return level;
  }
  return FILE_LEVEL;
}

}  // namespace

struct SimGame::Scene {
  explicit Scene(std::uint64_t seed) : harness(seed) {}
  engine::Harness harness;
  int level = 1;
};

SimGame::SimGame() = default;

SimGame::~SimGame() {
  scene_.reset();
  GlobalData::Reset();
}


bool SimGame::Open(int level, const std::string& path, std::uint64_t seed, std::string& error, int extraMoves,
                   int coins, int boosters) {
  engine::Debug::SetConsoleEnabled(false);
  MapData map;
  if (!path.empty()) {
    std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
      error = "cannot read level file '" + path + "'";
      return false;
    }
    if (!map.LoadFromText(*text, path)) {
      error = "broken level file '" + path + "': " + map.loadError;
      return false;
    }
    level = LevelOfFileName(path);
  } else {
    map.LoadData(level);
    if (!map.isPlayable) {
      error = "level " + std::to_string(level) + " (" + map.fileName + "): " + map.loadError;
      return false;
    }
  }

  map.moves += extraMoves;
  scene_ = std::make_unique<Scene>(seed);
  scene_->level = level;
  engine::Screen::SetSize(SCREEN_W, SCREEN_H);
  GlobalData::Reset();
  // The lessons as the game shows them: a lantern lesson fills its lanterns and waits for their use.
  if (!endless_) GlobalData::LoadTutorial();
  GlobalData::gameMode = endless_ ? GlobalData::ENDLESS_MODE : GlobalData::PUZZLE_MODE;
  GlobalData::PreloadedMapData[level] = std::move(map);
  GlobalData::DataLoaded = true;
  GlobalData::SetCurrentLevel(level);
  Utilities::PlayerPrefs::Reload();
  // The harness gave the run a fresh data folder: these go into its platform store only.
  if (coins >= 0) engine::PlatformPrefs::SetInt(CoinManager::KEY_COIN, coins);
  if (boosters >= 0)
    for (int i = 0; i < Configurations::BoosterItem::BOOSTER_COUNT; ++i)
      engine::PlatformPrefs::SetInt(CoinManager::KEYITEM[i], boosters);
  content::RegisterGameScene();
  if (!scene_->harness.LoadScene("GameScene")) {
    error = "the game scene did not load";
    return false;
  }
  Step(1);
  // Skip the opening scroll as a player may, with a touch once the board is shown.
  engine::Harness& h = scene_->harness;
  for (int i = 0; i < OPENING_FRAMES; ++i) {
    GameplayController* gc = GameplayController::Instance;
    if (!gc || gc->allLoadingDone) break;
    Step(1);
  }
  if (GameplayController* gc = GameplayController::Instance; gc && !gc->startGamePhase1Ended) {
    h.PointerDown({1, SCREEN_H - 1.0f});
    Step(1);
    h.PointerUp({1, SCREEN_H - 1.0f});
    Step(1);
  }
  for (int i = 0; i < OPENING_FRAMES; ++i) {
    GameplayController* gc = GameplayController::Instance;
    if (!gc || gc->gameStarted) break;
    Step(1);
  }
  WaitUntilReady();

  // The aimable range: the directions in which some point of the aiming area lies.
  if (GameplayController* gc = GameplayController::Instance; gc && gc->LoadedPosition) {
    engine::Vector3 from = gc->LoadedPosition->transform().position();
    auto aimable = [&](double angle) {
      double rad = angle * M_PI / 180;
      for (float d = 0.25f; d < 12; d += 0.25f) {
        engine::Vector3 p{from.x + d * static_cast<float>(std::cos(rad)), from.y + d * static_cast<float>(std::sin(rad)), 0};
        if (gc->IsOverAimingArea(p)) return true;
      }
      return false;
    };
    double lo = 90, hi = 90;
    while (lo > 0.5 && aimable(lo - 0.5)) lo -= 0.5;
    while (hi < 179.5 && aimable(hi + 0.5)) hi += 0.5;
    minAngle_ = lo;
    maxAngle_ = hi;
  }
  return true;
}

bool SimGame::Step(int frames) {
  scene_->harness.RunFrames(frames);
  frames_ += frames;
  return true;
}

bool SimGame::WaitUntilReady() {
  int lastScore = -1, quiet = 0;
  for (int i = 0; i < ACTION_FRAMES; ++i) {
    GameplayController* gc = GameplayController::Instance;
    if (!gc) return false;
    Bubble* loaded = gc->_loadedBubble.get();
    GameManager* gm = GameManager::currentInstance;
    int score = gm ? gm->CurrentScore : 0;
    bool listsDone = !gc->NeedExecutingBubbleList && gc->KillList.empty() && gc->DropList.empty() &&
                     !GameplayController::WAIT_TO_KILL;
    // Once the level has ended only the last throw's points are awaited (the closing sequence's
    // bonus comes a second or more later, and Finish waits for it).
    bool rest = gc->gameEnded ? listsDone
                              : gc->gameStarted && loaded && !loaded->isMoving && !gc->isShooting && !gc->isThrowing &&
                                    !gc->bubbleSwapping && gc->shootDelay <= 0 && listsDone &&
                                    !(gc->bottles && gc->bottles->IsInUse());
    TutorialController* tut = TutorialController::instance;
    if (rest && tut && tut->lockingGamePlay) rest = false;
    if (rest && !gc->gameEnded && FollowTutorial()) {
      quiet = 0;
      continue;
    }
    // The pops and drops award their points a little after the board has come to rest.
    quiet = rest && score == lastScore ? quiet + 1 : 0;
    lastScore = score;
    if (quiet >= QUIET_FRAMES) return true;
    Step(1);
  }
  stalled_ = true;
  return false;
}

// A tip that waits for a touch is tapped away, as a player who has read it does; an offer of the
// store is left until the game lets a touch on the board end it. The waits that an action can meet
// (a swap, a lantern's use) are left to the player's own actions.
bool SimGame::FollowTutorial() {
  TutorialController* tut = TutorialController::instance;
  GameplayController* gc = GameplayController::Instance;
  if (!tut || !gc || !gc->LoadedPosition) return false;
  bool giveUp = tut->isWaitingCoin;
  if (!tut->isWaitingClick && !giveUp) return false;
  if (giveUp) Step(static_cast<int>(TutorialController::GIVE_UP_AFTER * 60) + 1);
  engine::Vector3 s = engine::Camera::WorldToScreenMain(AimPoint(90));
  scene_->harness.PointerDown({s.x, s.y});
  Step(1);
  scene_->harness.PointerUp({s.x, s.y});
  Step(1);
  return true;
}

// A point in the middle of the stretch of the aiming area that lies in the aimed direction.
engine::Vector3 SimGame::AimPoint(double angle) const {
  GameplayController* gc = GameplayController::Instance;
  engine::Vector3 from = gc->LoadedPosition->transform().position();
  double rad = angle * M_PI / 180;
  float cx = static_cast<float>(std::cos(rad)), cy = static_cast<float>(std::sin(rad));
  float first = -1, last = -1;
  for (float d = 0.1f; d < 12; d += 0.05f) {
    engine::Vector3 p{from.x + d * cx, from.y + d * cy, 0};
    if (!gc->IsOverAimingArea(p)) continue;
    if (first < 0) first = d;
    last = d;
  }
  // A direction that misses the area: the touch lands beside the launch point and throws nothing.
  float d = first < 0 ? 0.1f : (first + last) / 2;
  return {from.x + d * cx, from.y + d * cy, 0};
}

bool SimGame::Act(const Action& action) {
  GameplayController* gc = GameplayController::Instance;
  if (!scene_ || !gc || stalled_) return false;
  engine::Harness& h = scene_->harness;
  engine::Vector3 target;
  thrownEffect_ = 0;
  if (action.booster >= 0) return PressBooster(action.booster);
  if (action.lantern) {
    // A tap on the lantern's button, where it is on screen.
    const Bottle::Lantern* l = Bottle::ByType(action.lantern);
    Bottle* bottle = gc->bottles.get();
    engine::UIImage* water = bottle && l ? (bottle->*l->water).get() : nullptr;
    auto* rect = water ? water->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !water->gameObject()->activeInHierarchy()) return WaitUntilReady();
    engine::Vector2 c = rect->screenRect().center();
    h.PointerDown(c);
    Step(1);
    h.PointerUp(c);
    Step(1);
    return WaitUntilReady();
  }
  if (action.swap) {
    if (!gc->WaitingPosition) return false;
    target = gc->WaitingPosition->transform().position();
  } else {
    target = AimPoint(action.angle);
  }
  if (!action.swap && gc->_loadedBubble) thrownEffect_ = gc->_loadedBubble->effectID;
  engine::Vector3 s = engine::Camera::WorldToScreenMain(target);
  h.PointerDown({s.x, s.y});
  Step(1);
  h.PointerUp({s.x, s.y});
  Step(1);
  return WaitUntilReady();
}

bool SimGame::PressBooster(int item) {
  GameplayController* gc = GameplayController::Instance;
  BoosterManager* bar = gc ? gc->booster.get() : nullptr;
  engine::GameObject* button = bar ? bar->Button(item) : nullptr;
  if (!button) return WaitUntilReady();
  // The press lands on the button's icon, as a player's would: a guard the level does not show and
  // a button switched off cannot be pressed.
  if (auto* icon = button->transform().GetChild(BoosterManager::ICON)->gameObject()->GetComponent<engine::UIButton>();
      icon && icon->interactable() && button->activeInHierarchy())
    icon->Click();
  Step(1);
  // None left opens the store: the player closes it again.
  for (int i = 0; i < 10 && bar->shop && bar->shop->IsShown(); ++i) {
    bar->shop->BackKey();
    Step(40);
  }
  return WaitUntilReady();
}

bool SimGame::Playing() const {
  GameplayController* gc = GameplayController::Instance;
  return gc && !gc->gameEnded && !stalled_;
}

int SimGame::Throws() const {
  if (GameplayController* gc = GameplayController::Instance) return gc->SHOOT_COUNT;
  return 0;
}

Snapshot SimGame::Snap() const {
  Snapshot s;
  GameplayController* gc = GameplayController::Instance;
  if (!gc) return s;
  if (IBubbleBoard* board = gc->Board(); board && board->GetBubbleList()) {
    for (const engine::Ref<Bubble>& ref : *board->GetBubbleList()) {
      const Bubble* b = ref.get();
      if (!b) continue;
      s.grid.push_back({b->_positionX, b->_positionY, b->ID, b->subID, b->dataValue, b->effectID});
    }
  }
  std::sort(s.grid.begin(), s.grid.end(), [](const Cell& a, const Cell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  if (GameManager* gm = GameManager::currentInstance) {
    s.score = gm->CurrentScore;
    s.kitsRescued = gm->result;
    s.kitsRequired = gm->targetVoved;
  }
  s.remaining = gc->BubblesLeft();
  if (Bottle* bottle = gc->bottles.get())
    for (int type = 1; type <= 4; ++type) s.lanterns[type - 1] = bottle->FillLevel(type);
  s.effect = thrownEffect_;
  for (int i = 0; i < Configurations::BoosterItem::BOOSTER_COUNT; ++i)
    s.boosters[i] = engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[i], 0);
  s.coins = engine::PlatformPrefs::GetInt(CoinManager::KEY_COIN, 0);
  if (gc->victoryAnnounced > 0)
    s.state = "won";
  else if (gc->defeatAnnounced > 0)
    s.state = "lost";
  return s;
}

Outcome SimGame::Finish() {
  Outcome o;
  GameplayController* gc = GameplayController::Instance;
  GameManager* gm = GameManager::currentInstance;
  if (!gc || !gm) return o;
  if (gc->victoryAnnounced > 0) {
    // The closing sequence turns the bubbles left into points and then stores the stars.
    std::string key = "LevelStar-" + std::to_string(scene_->level);
    for (int i = 0; i < FINISH_FRAMES && Utilities::PlayerPrefs::GetInt(key, 0) == 0; ++i) Step(1);
    o.result = "won";
    o.stars = Utilities::PlayerPrefs::GetInt(key, 0);
  } else if (gc->defeatAnnounced > 0) {
    // The endless grid's last drop pays its points before the lose menu shows.
    if (endless_)
      for (int i = 0; i < FINISH_FRAMES && GameSceneController::instance &&
                      !(GameSceneController::instance->LoseMenu && GameSceneController::instance->LoseMenu->activeSelf());
           ++i)
        Step(1);
    o.result = "lost";
  }
  if ((gm = GameManager::currentInstance)) o.score = gm->CurrentScore;
  return o;
}

}  // namespace sim
