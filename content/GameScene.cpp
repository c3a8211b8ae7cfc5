#include "content/GameScene.h"

#include <string>

#include "board/BubblePrefabManager.h"
#include "board/GameManager.h"
#include "bubble/Bottle.h"
#include "bubble/Configurations.h"
#include "bubble/Effect.h"
#include "bubble/PopFeedback.h"
#include "bubble/MovingQueue.h"
#include "bubble/SpriteManager.h"
#include "bubble/BoosterManager.h"
#include "content/BoosterBar.h"
#include "content/StorePopups.h"
#include "content/BubbleTemplates.h"
#include "content/SoundManager.h"
#include "content/EffectTemplates.h"
#include "content/LanternDisplay.h"
#include "content/TutorialUi.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/ArrowController.h"
#include "play/GameSceneController.h"
#include "play/GameSceneRandomizeControl.h"
#include "play/PanelPause.h"
#include "play/GameplayController.h"
#include "rules/GlobalData.h"
#include "scenes/CartController.h"
#include "services/Localisation.h"
#include "services/audio/AudioClipManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace ui = content::ui;

namespace content {
namespace {

// Half the height of the view in world units: the view is 10 units high, so y runs from -5 at the
// bottom to 5 at the top.
constexpr float kCameraSize = 5;
// Launch spots in world units, the two waiting ones lower and to the left of the loaded one. The
// swap area and the barrel art are placed from kWaiting and the guide from kLoaded, so changing a
// value moves everything tied to that spot.
const Vector3 kLoaded{0, -2.95f, -1};
const Vector3 kWaiting{-1.25f, -3.55f, -1};
const Vector3 kPostWaiting{-1.9f, -3.55f, -1};
const Color kInk{0.22f, 0.16f, 0.36f, 1};
const Color kGold{1.0f, 0.84f, 0.3f, 1};

// The lookup happens while the scene is being built; labels receive the finished string, not the
// key.
std::string L(std::string_view key) { return Localisation::GetString(key); }

// Half the view's width in world units. A 1080 by 1920 screen gives 0.5625 * 5 = 2.8125; a height
// of zero would divide by zero, so that portrait shape is assumed instead.
float HalfWidth() {
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return h > 0 ? w / h * kCameraSize : kCameraSize * 1080 / 1920;
}

// Returns the player rather than the object, so a caller can store it directly, as the fade does.
engine::AnimationPlayer* Animated(GameObject* obj) { return obj->AddComponent<engine::AnimationPlayer>("anim/hud"); }

engine::Prefab DotPrefab() {
  engine::Prefab p;
  p.name = "Dot";
  p.build = [](GameObject& root) {
    auto* r = root.AddComponent<engine::SpriteRenderer>();
    r->SetSprite("art/aimdot_white");
    r->size = {0.15f, 0.15f};
    // Higher orders draw later: the dots lie over the sky at -100, under the thrower at 6 and
    // under floating texts at 30.
    r->sortingOrder = 5;
  };
  return p;
}

engine::Prefab FloatingText(std::string name, Color color) {
  engine::Prefab p;
  p.name = std::move(name);
  p.build = [color](GameObject& root) {
    // The text starts empty, so whoever instantiates the template has to supply it; only the look
    // and the colour are fixed here.
    auto* t = root.AddComponent<engine::TextMesh>("");
    t->fontSize = 0.55f;
    t->bold = true;
    t->color = color;
    t->sortingOrder = 30;
  };
  return p;
}

// The thrower: a rig of parts animated by the poses the controller asks for.
GameObject* BuildThrower(Vector3 at) {
  GameObject* thrower = GameObject::Create("Thrower");
  thrower->transform().localPosition = at;
  auto* ske = thrower->AddComponent<engine::SkeletonAnimation>("anim/thrower");
  // Behind the bubbles: the loaded one sits in the sling, in front of the thrower's ear.
  ske->sortingOrder = -8;
  return thrower;
}

// The order decides which canvas covers which: HUD 0, banners 5, popups 10 and fade 20. A new
// canvas has to be fitted into this sequence.
GameObject* Canvas(std::string name, int order) {
  GameObject* obj = GameObject::Create(std::move(name));
  auto* c = obj->AddComponent<engine::Canvas>();
  c->sortingOrder = order;
  return obj;
}

// Panel titles sit on the ribbon, 75 px below the art's top edge, clear of the close button; a
// panel without one (win, lose) gives its title the ribbon's whole face.
engine::UIText* Title(GameObject* panel, std::string text, float panelScale, float panelHalfHeight,
                      float width = 264) {
  return ui::Text("Title", panel, std::move(text), 30, {0.5f, 0.5f}, {width, 50},
                  {0, panelHalfHeight - 75 * panelScale}, Color::white());
}

// A banner's words stay on its red body (468 of the art's 640): a box as wide as the whole ribbon
// let long translations run over the body's rim onto the tails.
constexpr Vector2 kBannerText{262, 50};

// Returns the ribbon's object so that labels can be hung under it and move with its animation. It
// comes back active; callers hide it once the labels are in place.
GameObject* Banner(GameObject* canvas, std::string name, Vector2 offset) {
  engine::UIImage* img = ui::Image(std::move(name), canvas, "art/ribbon_banner", {0.5f, 0.5f}, {380, 95}, offset);
  Animated(img->gameObject());
  return img->gameObject();
}

}  // namespace

engine::Prefab ArrowPrefab() {
  engine::Prefab p;
  p.name = "ShootArrow";
  p.build = [](GameObject& root) {
    GameObject* parts = GameObject::Create("Parts", &root.transform());
    GameObject* extender = GameObject::Create("Extender", &root.transform());
    // Both containers start inactive, so a new guide shows nothing placed under them until they
    // are activated.
    extender->SetActive(false);
    parts->SetActive(false);
    auto* arrow = root.AddComponent<ArrowController>();
    arrow->partsContainer = parts;
    arrow->extender = extender;
    // The start point is the instance's own root, so a guide aims from wherever it is placed; the
    // scene places its one at kLoaded.
    arrow->startPoint = &root;
    arrow->DotObject = DotPrefab();
    arrow->lengthNormal = 44;
    arrow->LimitLevel = 1;  // every level shows the rebound leg (three dots without super aim)
    // A quarter turn about z points the container's local x axis up the screen, so parts laid out
    // along x run upwards.
    parts->transform().localEulerAngles = {0, 0, 90};
  };
  return p;
}

void BuildGameScene() {
  const float a = HalfWidth();
  const bool endless = GlobalData::gameMode == GlobalData::ENDLESS_MODE;

  if (!AudioClipManager::instance) CreateSoundManager();

  // Camera and sky.
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().localPosition = {0, 0, -10};
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = {0.25f, 0.45f, 0.8f, 1};
  auto* cameraMover = camObj->AddComponent<MovingQueue>();
  // The background rides with the camera through the opening scroll; one of three, by chance.
  auto* sky = GameObject::Create("Sky", &camObj->transform());
  sky->transform().localPosition = {0, 0, 30};
  auto* skyR = sky->AddComponent<engine::SpriteRenderer>();
  skyR->size = {2 * a + 0.1f, 2 * kCameraSize + 0.1f};
  skyR->sortingOrder = -100;
  auto* backgrounds = sky->AddComponent<GameSceneRandomizeControl>();
  for (int i = 0; i < 3; ++i) backgrounds->Bgs[i] = engine::Sprite::Load("art/bg_level_" + std::to_string(i + 1));
  backgrounds->Bg = skyR;
  skyR->sprite = backgrounds->Bgs[0];

  // The controller object the board looks for by name.
  GameObject* host = GameObject::Create("GameSceneController");
  auto* catalogue = host->AddComponent<BubblePrefabManager>();
  FillBubbleCatalogue(*catalogue);
  FillLanternParticles(*catalogue);
  auto* effects = host->AddComponent<Effect>();
  FillEffectTemplates(*effects);
  auto* lanterns = host->AddComponent<Bottle>();
  auto* gm = host->AddComponent<GameManager>();
  host->AddComponent<PopFeedback>();
  auto* gc = host->AddComponent<GameplayController>();
  auto* scene = host->AddComponent<GameSceneController>();
  auto* sprites = host->AddComponent<SpriteManager>();
  for (int item = 0; item < Configurations::BoosterItem::COUNT; ++item) {
    sprites->helps.emplace_back(LookOf(item).icon);
    sprites->descs.push_back(L(LookOf(item).desc));
  }
  scene->gamePlayController = gc;
  gc->gameSceneController = scene;
  gc->cameraMover = cameraMover;
  gc->bottles = lanterns;
  lanterns->gamePlayController = gc;
  effects->gameplayController = gc;
  BuildLanterns(*lanterns);
  gc->puzzleBoardPrefab = PuzzleBoardPrefab();
  gc->endlessBoardPrefab = EndlessBoardPrefab();
  gc->BubblePrefab = BoardBubblePrefab();

  // Aiming areas first: the oldest collider answers a point query.
  GameObject* touch = GameObject::Create("TouchableArea");
  touch->transform().localPosition = {0, 1.2f, 0};
  gc->touchableArea = touch->AddComponent<engine::BoxCollider2D>(Vector2{2 * a, 7.6f});
  GameObject* swap = GameObject::Create("SwapBubbleArea");
  swap->transform().localPosition = {kWaiting.x, kWaiting.y, 0};
  gc->swapBubbleArea = swap->AddComponent<engine::CircleCollider2D>(0.6f);

  GameObject* attach = GameObject::Create("BoardAttachPoint");
  gc->BoardAttachPoint = attach;
  auto point = [](const char* name, Vector3 p) {
    GameObject* obj = GameObject::Create(name);
    obj->transform().localPosition = p;
    return obj;
  };
  gc->LoadedPosition = point("LoadedPosition", kLoaded);
  gc->WaitingPosition = point("WaitingPosition", kWaiting);
  gc->PosWaitingPosition = point("PosWaitingPosition", kPostWaiting);

  // Launch pad, barrel, thrower and the bubbles-left counter.
  ui::Sprite("LaunchRing", nullptr, "art/aimdot_white", {0.62f, 0.62f}, {kLoaded.x, kLoaded.y, 0.5f}, -2)->color =
      {1, 1, 1, 0.35f};
  GameObject* barrel =
      ui::Sprite("Barrel", nullptr, "art/barrel", {0.95f, 0.76f}, {kWaiting.x, kWaiting.y - 0.24f, 0.5f}, -1)->gameObject();
  // The sling's fork under the loaded bubble, so the thrower holds it rather than stands beside it.
  GameObject* thrower = BuildThrower({-0.34f, -4.12f, 0});
  gc->skeAnim = thrower->GetComponent<engine::SkeletonAnimation>();
  GameObject* movesBadge =
      ui::Sprite("MovesBadge", nullptr, "art/hud_moves", {0.85f, 0.85f}, {-a + 0.6f, -4.25f, 0.5f}, 0)->gameObject();
  gc->puzzleOnlyHUD.emplace_back(movesBadge);
  engine::TextMesh* remain = ui::WorldText("txtRemain", nullptr, "0", 0.42f, {-a + 0.6f, -4.3f, 0}, 4);
  remain->color = kInk;
  Animated(remain->gameObject());
  gc->txtRemain = remain;
  gc->puzzleOnlyHUD.emplace_back(remain->gameObject());

  // The aiming guide.
  engine::Prefab arrow = ArrowPrefab();
  gc->arrowPrefab = arrow;
  GameObject* guide = engine::Instantiate(arrow, kLoaded, {0, 0, 0});
  auto* arrowController = guide->GetComponent<ArrowController>();
  arrowController->gameplayController = gc;
  gc->_shootArrow = arrowController;

  // Where rescued kits' faces fly: the kit counter at the top right.
  gc->CFP = point("CFP", {a * 0.72f, kCameraSize - 0.4f, -2});
  // The combo popup (endless mode counts combos): shown at the middle, then it flies off sideways.
  GameObject* combo = GameObject::Create("ComboDisplayer");
  combo->transform().localPosition = {-6, 0, -4};
  ui::Sprite("Ribbon", combo, "art/ribbon_banner", {3.2f, 0.8f}, {0, 0, 0}, 28);
  // On the ribbon's red body (2.34 x 0.43 here): at 0.42 a line the words touched its rims.
  engine::TextMesh* comboText = ui::WorldText("ComboNumText", combo, "", 0.34f, {0, 0.06f, -0.1f}, 29);
  comboText->box = {2.1f, 0.42f};
  comboText->bold = true;
  gc->ComboDisplayer = combo;
  gc->ComboNumText = comboText;
  gc->MoveControl = combo->AddComponent<MovingQueue>();
  gc->minusTextPrefab = FloatingText("MinusText", {1, 0.3f, 0.3f, 1});
  gc->plusTextPrefab = FloatingText("PlusText", {0.2f, 0.55f, 1, 1});

  // HUD.
  GameObject* hud = Canvas("HUD", 0);
  // An endless run has no kits: its bar has no kit counter's pill.
  engine::UIImage* bar = ui::Image("TopBar", hud, endless ? "art/hud_topbar_endless" : "art/hud_topbar", {0.5f, 1},
                                   {480, 100}, {0, -50});
  GameObject* top = bar->gameObject();
  gc->txtScore = ui::Text("txtScore", top, "0", 24, {0.5f, 0.5f}, {150, 34}, {-140, 17});
  // Label and number are one localised text ("Level {0}").
  // An endless run names its mode there, a longer text, in the room the kit counter leaves.
  gc->txtLevelLabels.emplace_back(ui::Text("txtLevelLabel", top, L("Level"), 16, {0.5f, 0.5f},
                                           endless ? Vector2{250, 22} : Vector2{120, 22},
                                           endless ? Vector2{75, 22} : Vector2{0, 22}, kGold));
  gc->puzzleOnlyHUD.emplace_back(ui::Image("KitIcon", top, "art/kit_face", {0.5f, 0.5f}, {30, 30}, {148, 17})->gameObject());
  gc->txtTarget = ui::Text("txtTarget", top, "0/0", 20, {0.5f, 0.5f}, {64, 30}, {192, 17});
  gc->puzzleOnlyHUD.emplace_back(gc->txtTarget->gameObject());
  // The endless mode's best score and combo count, where the star bar is in a level.
  gc->txtEndlessBest = ui::Text("txtEndlessBest", top, "", 18, {0.5f, 0.5f}, {190, 30}, {-60, -24}, kGold);
  gc->txtCombo = ui::Text("txtCombo", top, "", 20, {0.5f, 0.5f}, {160, 30}, {130, -24});
  if (!endless) {
    gc->txtEndlessBest->gameObject()->SetActive(false);
    gc->txtCombo->gameObject()->SetActive(false);
  }
  engine::UIImage* frame = ui::Image("StarBarFrame", top, "art/starbar_frame", {0.5f, 0.5f}, {341, 43}, {0, -24});
  gc->puzzleOnlyHUD.emplace_back(frame->gameObject());
  engine::UIImage* fill = ui::Image("Starbar", frame->gameObject(), "art/starbar_fill", {0.5f, 0.5f}, {320, 19});
  fill->type = engine::UIImage::Type::Filled;
  fill->SetFillAmount(0);
  gc->Starbar = fill;
  GameObject* marks = ui::Element("Marks", frame->gameObject(), {0.5f, 0.5f}, {100, 43});
  marks->transform().localScale = {3.2f, 1, 1};
  for (int i = 0; i < 3; ++i) {
    engine::UIImage* mark = ui::Image("Mark" + std::to_string(i), marks, "art/starbar_mark", {0.5f, 0.5f}, {30, 40},
                                      {-50.0f + 50 * i, 5});
    mark->transform().localScale = {1 / 3.2f, 1, 1};
    gc->StarTargetFlags[i] = mark->gameObject();
    engine::UIImage* star = ui::Image("Star", mark->gameObject(), "art/star_full", {0.5f, 0.5f}, {28, 28}, {0, 2});
    star->gameObject()->SetActive(false);
    gc->StarDisplayGame[i] = star->gameObject();
  }
  // In the bar, left of the star bar: below the bar it covered the top-left bubbles of tall levels.
  engine::UIButton* pause = ui::Button("PauseButton", top, "art/btn_pause", {0.5f, 0.5f}, {44, 44}, {-206, -20});
  Animated(pause->gameObject());
  scene->PauseButton = pause;
  engine::Ref<GameSceneController> sceneRef(scene);
  pause->AddListener([sceneRef] {
    if (sceneRef) sceneRef->PauseButtonAction();
  });

  // Banners.
  GameObject* banners = Canvas("Banners", 5);
  GameObject* ready = Banner(banners, "ReadyGoText", {0, 40});
  ui::Text("Ready", ready, L("Ready?"), 34, {0.5f, 0.5f}, kBannerText, {0, 6});
  ui::Text("Go", ready, L("Go!"), 40, {0.5f, 0.5f}, kBannerText, {0, 6}, kGold)->gameObject()->SetActive(false);
  ready->SetActive(false);
  gc->ReadyGoText = ready;
  // The endless grid below the danger line: the warning and the seconds left.
  // Below the danger line and above the thrower, so it hides none of the bubbles to aim at.
  GameObject* danger = Banner(banners, "DangerWarning", {0, -200});
  gc->txtDangerTimer = ui::Text("txtDangerTimer", danger, "", 30, {0.5f, 0.5f}, kBannerText, {0, 6});
  danger->SetActive(false);
  gc->DangerWarning = danger;
  GameObject* ten = Banner(banners, "10MoveLeft", {0, 120});
  ui::Text("Label", ten, Localisation::Format("Moves left: {0}", "10"), 26, {0.5f, 0.5f}, kBannerText, {0, 6});
  ten->SetActive(false);
  gc->_10moveLeft = ten;
  GameObject* finish = Banner(banners, "FinishGame", {0, 60});
  ui::Text("WinText", finish, L("Well done!"), 26, {0.5f, 0.5f}, kBannerText, {0, 6}, kGold);
  // An endless run is never out of bubbles: it ends when the grid has stayed too low.
  ui::Text("LoseText", finish, endless ? L("Game Over") : L("Out of bubbles!"), 26, {0.5f, 0.5f}, kBannerText, {0, 6});
  finish->SetActive(false);
  gc->FinishGameAnimator = finish->GetComponent<engine::AnimationPlayer>();
  GameObject* saved = Banner(banners, "BabySaved", {0, 230});
  ui::Text("Label", saved, L("Kit rescued!"), 26, {0.5f, 0.5f}, kBannerText, {0, 6});
  saved->SetActive(false);
  gm->BabySaved = saved;
  gm->KitList = GameObject::Create("KitList");

  // Popups.
  GameObject* popups = Canvas("Popups", 10);
  engine::UIImage* dim = ui::Image("PopupBackground", popups, "", {0.5f, 0.5f}, {0, 0});
  dim->rectTransform()->Stretch();
  dim->color = {0.05f, 0.03f, 0.12f, 0.6f};
  dim->raycastTarget = true;
  dim->blocksPointer = true;
  dim->gameObject()->SetActive(false);
  scene->PopupBackground = dim->gameObject();

  const float ps = 380.0f / 640;  // panel art to canvas units
  auto panel = [&](const char* name, const char* art, float artHeight) {
    engine::UIImage* img = ui::Image(name, popups, art, {0.5f, 0.5f}, {380, artHeight * ps}, {0, 10});
    img->raycastTarget = true;
    img->blocksPointer = true;
    Animated(img->gameObject());
    return img->gameObject();
  };
  auto onClick = [&](engine::UIButton* b, void (GameSceneController::*handler)()) {
    b->AddListener([sceneRef, handler] {
      if (GameSceneController* s = sceneRef.get()) (s->*handler)();
    });
  };

  GameObject* pauseMenu = panel("PauseMenu", "art/panel_pause", 640);
  Title(pauseMenu, L("Paused"), ps, 190);
  onClick(ui::Button("Resume", pauseMenu, "art/btn_play", {0.5f, 0.5f}, {86, 86}, {0, 30}),
          &GameSceneController::ResumeButtonAction);
  onClick(ui::Button("Restart", pauseMenu, "art/btn_retry", {0.5f, 0.5f}, {68, 68}, {-70, -85}),
          &GameSceneController::RestartLevel);
  onClick(ui::Button("Home", pauseMenu, "art/btn_home", {0.5f, 0.5f}, {68, 68}, {70, -85}),
          &GameSceneController::GoToHomeScene);
  onClick(ui::Button("Close", pauseMenu, "art/btn_close", {0.5f, 0.5f}, {48, 48}, {166, 154}),
          &GameSceneController::ClosePause);
  pauseMenu->SetActive(false);
  scene->PauseMenu = pauseMenu;
  host->AddComponent<PanelPause>()->panel = pauseMenu;

  GameObject* win = panel("WinMenu", "art/panel_win", 760);
  Title(win, L("Level Complete!"), ps, 226, 300);
  for (int i = 0; i < 3; ++i) {
    float size = i == 1 ? 92.0f : 74.0f;
    Vector2 at{-95.0f + 95 * i, i == 1 ? 112.0f : 100.0f};
    engine::UIImage* slot = ui::Image("StarSlot" + std::to_string(i), win, "art/star_empty", {0.5f, 0.5f}, {size, size}, at);
    engine::UIImage* star = ui::Image("Star", slot->gameObject(), "art/star_full", {0.5f, 0.5f}, {size, size});
    star->gameObject()->SetActive(false);
    gc->StarDisplay[i] = star->gameObject();
  }
  ui::Text("ScoreLabel", win, L("Score"), 20, {0.5f, 0.5f}, {200, 30}, {0, 36}, kInk);
  gc->txtWinScore = ui::Text("txtWinScore", win, "0", 36, {0.5f, 0.5f}, {260, 46}, {0, 4}, kInk);
  ui::Image("Coin", win, "art/coin", {0.5f, 0.5f}, {34, 34}, {-40, -48});
  gc->coinNumber = ui::Text("coinNumber", win, "0", 26, {0.5f, 0.5f}, {120, 36}, {24, -48}, kInk);
  onClick(ui::Button("Home", win, "art/btn_home", {0.5f, 0.5f}, {70, 70}, {-100, -140}),
          &GameSceneController::GoToHomeScene);
  onClick(ui::Button("Restart", win, "art/btn_retry", {0.5f, 0.5f}, {70, 70}, {0, -140}),
          &GameSceneController::RestartLevel);
  onClick(ui::Button("Next", win, "art/btn_next", {0.5f, 0.5f}, {84, 84}, {100, -140}),
          &GameSceneController::NextLevel);
  win->SetActive(false);
  scene->WinMenu = win;

  GameObject* lose = panel("LoseMenu", "art/panel_lose", 760);
  if (endless) {
    // The end of an endless run: its score and how it stands against the best one.
    Title(lose, L("Endless Mode"), ps, 226, 300);
    ui::Text("ScoreLabel", lose, L("Score"), 20, {0.5f, 0.5f}, {200, 28}, {0, -6}, kInk);
    gc->txtLoseScore = ui::Text("txtLoseScore", lose, "0", 32, {0.5f, 0.5f}, {260, 40}, {0, -32}, kInk);
    gc->txtLoseBest = ui::Text("txtLoseBest", lose, "", 20, {0.5f, 0.5f}, {300, 28}, {0, -62}, kInk);
  } else {
    Title(lose, L("Level Failed"), ps, 226, 300);
    // A little under the cloud's lowest drops, which touched the line's accents and capitals.
    ui::Text("Message", lose, L("Oh no!"), 22, {0.5f, 0.5f}, {300, 40}, {0, -6}, kInk);
    ui::Text("Hint", lose, L("Try Again"), 28, {0.5f, 0.5f}, {300, 40}, {0, -42}, kInk);
  }
  onClick(ui::Button("Home", lose, "art/btn_home", {0.5f, 0.5f}, {72, 72}, {-70, -125}),
          &GameSceneController::GoToHomeScene);
  onClick(ui::Button("Restart", lose, "art/btn_retry", {0.5f, 0.5f}, {84, 84}, {70, -125}),
          &GameSceneController::RestartLevel);
  lose->SetActive(false);
  scene->LoseMenu = lose;

  // The coin store and its popups above the menus, and the booster bar that opens it.
  CartController* cart = BuildStore(12, true);
  lanterns->booster = BuildBoosterBar(hud, gc, cart, barrel);
  // A tap on a lantern that is not full offers its fill, with the item's picture and text.
  engine::Ref<CartController> cartRef(cart);
  engine::Ref<SpriteManager> spritesRef(sprites);
  lanterns->lanternFillOffer = [cartRef, spritesRef](int item, int price) {
    CartController* c = cartRef.get();
    SpriteManager* t = spritesRef.get();
    if (!c || !t || item < 0 || item >= static_cast<int>(t->helps.size())) return;
    c->ShowBuyBoosterPopup(item, price, t->helps[item], t->descs[item]);
  };

  GameObject* fadeCanvas = Canvas("Fade", 20);
  engine::UIImage* fade = ui::Image("FadeObject", fadeCanvas, "", {0.5f, 0.5f}, {0, 0});
  fade->rectTransform()->Stretch();
  fade->color = {0, 0, 0, 0};
  scene->FadeObject = Animated(fade->gameObject());

  BuildTutorials(gc, scene, catalogue);
}

// Has to run before the scene is loaded by name or index, since it is what ties both to the
// builder.
void RegisterGameScene() { engine::SceneManager::Register("GameScene", GAME_SCENE_INDEX, BuildGameScene); }

}  // namespace content
