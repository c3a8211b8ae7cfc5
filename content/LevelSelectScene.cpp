// The level-select map scene: camera, marker and shine, the map pieces, the top bar (back, stars,
// coins), the play dialog with its two suggested boosters, the purchase popups, the cloud cover
// and the fade.
#include <string>

#include "content/LevelSelectMap.h"
#include "content/SceneWidgets.h"
#include "content/Scenes.h"
#include "content/SoundManager.h"
#include "content/StorePopups.h"
#include "scenes/CartController.h"
#include "content/UiBuild.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "bubble/MovingQueue.h"
#include "scenes/BoosterItem.h"
#include "scenes/BranchPairSetup.h"
#include "scenes/LevelSelectMap.h"
#include "scenes/MapKeys.h"
#include "services/Localisation.h"
#include "services/audio/AudioClipManager.h"

using engine::GameObject;

namespace content {
namespace {

namespace w = widgets;

// Gives the caller a string of its own, which can be extended as in L("Level") + " 1".
std::string L(std::string_view key) { return Localisation::GetString(key); }

// Both sprites are parentless world objects sized in world units. The shine's order of -1 puts it
// behind the level buttons (0) but in front of the path and decorations.
void BuildMarker(LevelSelectMap* map) {
  engine::SpriteRenderer* shine = ui::Sprite("Shine", nullptr, "art/particle_glow", {1.5f, 1.5f}, {0, 0, 0}, -1);
  shine->color = {1, 0.95f, 0.6f, 0.8f};
  map->Shine = shine->gameObject();
  // In front of the top cloud too, which comes down to just over level 300.
  engine::SpriteRenderer* marker = ui::Sprite("SquirrelIcon", nullptr, "art/map_marker", {0.9f, 1.12f}, {0, 0, 0}, 30);
  marker->gameObject()->AddComponent<MovingQueue>();
  map->SquirrelIcon = marker->gameObject();
}

// Returns the number's text, not the plate. BuildLevelSelectScene reaches the plate as the text's
// parent to hang the store button on it, so the text must stay a direct child.
engine::UIText* CounterPlate(std::string name, GameObject* bar, const char* icon, engine::Vector2 offset) {
  GameObject* plate = ui::Image(std::move(name), bar, "art/counter_plate", {0.5f, 0.5f}, {150, 45}, offset)->gameObject();
  ui::Image("Icon", plate, icon, {0, 0.5f}, {36, 36}, {22, 0});
  return ui::Text("Count", plate, "0", 20, {0.5f, 0.5f}, {84, 34}, {8, 1});
}

void BuildTopBar(LevelSelectMap* map, GameObject* canvas) {
  GameObject* bar = ui::Element("TopBar", canvas, {0.5f, 1}, {480, 70}, {0, -42});
  engine::UIButton* back = ui::Button("BackButton", bar, "art/btn_back", {0.5f, 0.5f}, {56, 56}, {-198, 0});
  w::Animated(back->gameObject(), "anim/map");
  w::OnClick(back, map, &LevelSelectMap::BackToHomeScene);
  map->BackButton = back->gameObject();
  map->StarCounterDisplay = CounterPlate("StarCounter", bar, "art/star_full", {-70, 0});
  map->FreeCoinRemainCoinText = CounterPlate("Coins", bar, "art/coin", {110, 0});
}

// The icon, count and price set here are starting values, the same for both slots; BoosterItem
// keeps pointers to the three so that they can be changed later. The buy handler is passed in
// because each slot calls a different method of the map.
BoosterItem* BuildBoosterSlot(std::string name, GameObject* panel, engine::Vector2 offset,
                              LevelSelectMap* map, void (LevelSelectMap::*buy)()) {
  GameObject* slot = ui::Element(std::move(name), panel, {0.5f, 0.5f}, {150, 70}, offset);
  auto* item = slot->AddComponent<BoosterItem>();
  item->icon = ui::Image("Icon", slot, "art/booster_rainbow", {0.5f, 0.5f}, {58, 58}, {-40, 4});
  GameObject* badge = ui::Image("CountBadge", slot, "art/badge_count", {0.5f, 0.5f}, {26, 26}, {-16, 26})->gameObject();
  item->count = ui::Text("Count", badge, "0", 14, {0.5f, 0.5f}, {26, 22});
  ui::Image("Coin", slot, "art/coin", {0.5f, 0.5f}, {20, 20}, {10, 14});
  item->price = ui::Text("Price", slot, "0", 18, {0.5f, 0.5f}, {44, 24}, {40, 14}, w::kInk);
  w::OnClick(w::LabelButton("Buy", slot, "art/btn_wide_orange", L("Buy"), {30, -18}, {96, 32}, 16), map, buy);
  return item;
}

void BuildPlayDialog(LevelSelectMap* map, GameObject* popups) {
  const float artHeight = 560;
  auto [root, panel] =
      w::DimmedPopup("ConfirmPlayMenu", popups, "ConfirmPlayPopup", "art/panel_dialog", artHeight, L("Level") + " 1");
  // The lookup goes by the name that widgets::Title gives its text. Renaming that object would
  // leave Find without a match, and the result is used unchecked.
  map->LevelText = panel->transform().Find("Title")->gameObject()->GetComponent<engine::UIText>();
  // The stars stand at x -60, 0 and 60, the middle one larger and 6 units higher. HighestStars
  // keeps only the full star laid over each socket, so hiding it uncovers the empty star.
  for (int k = 0; k < 3; ++k) {
    float size = k == 1 ? 54.0f : 44.0f;
    engine::UIImage* socket = ui::Image("Star" + std::to_string(k), panel, "art/star_empty", {0.5f, 0.5f},
                                        {size, size}, {-60.0f + 60 * k, k == 1 ? 78.0f : 72.0f});
    map->HighestStars[k] = ui::Image("On", socket->gameObject(), "art/star_full", {0.5f, 0.5f}, {size, size})
                               ->gameObject();
  }
  ui::Text("Pick", panel, L("Pick a booster for this level"), 15, {0.5f, 0.5f}, {320, 22}, {0, 38}, w::kInk);
  map->Item1 = BuildBoosterSlot("Item1", panel, {-80, -8}, map, &LevelSelectMap::Item1_ShowBuyBoosterPopup);
  map->Item2 = BuildBoosterSlot("Item2", panel, {80, -8}, map, &LevelSelectMap::Item2_ShowBuyBoosterPopup);
  ui::Image("Coin", panel, "art/coin", {0.5f, 0.5f}, {22, 22}, {-150, -60});
  map->PlayDialogRemailCoinText = ui::Text("Coins", panel, "0", 18, {0.5f, 0.5f}, {70, 24}, {-110, -60}, w::kInk);
  engine::UIButton* play = w::LabelButton("PlayButton", panel, "art/btn_wide", L("Play"), {0, -100}, {180, 60}, 28);
  w::OnClick(play, map, &LevelSelectMap::PlayGame);
  map->PlayButton = play;
  // The close button is placed from the panel's height, so it needs the same artHeight that
  // DimmedPopup received.
  w::OnClick(w::CloseButton(panel, artHeight), map, &LevelSelectMap::ClosePlayDialog);
  // Two different objects: ConfirmPlayPopup is the panel alone, while ConfirmPlayMenu is the root
  // that also holds the dim layer and starts hidden.
  map->ConfirmPlayPopup = panel;
  map->ConfirmPlayMenu = root;
}

// Canvas order 15 places the cover above the top bar (5) and the popups (10), yet below the fade
// (20).
void BuildCloudCover(BranchPairSetup* branches) {
  GameObject* canvas = w::Canvas("CloudCanvas", 15);
  // A plain sky over the whole screen with a few small clouds: the cloud cover art drawn at full
  // screen size took 400 ms to rasterise at 1080 x 1920, a stall in the middle of a scroll.
  engine::UIImage* cover = ui::Image("CloudWaitLoading", canvas, "", {0.5f, 0.5f}, {0, 0});
  cover->rectTransform()->Stretch(-40, -40, -40, -40);
  cover->color = {0.93f, 0.97f, 1, 1};
  // The anchors spread the clouds from x 0.2 to 0.8 in steps of 0.15, while y cycles through 0.3,
  // 0.4 and 0.5, so the fourth cloud is back at 0.3.
  for (int i = 0; i < 5; ++i)
    ui::Image("Cloud", cover->gameObject(), "art/bubble_cloud", {0.2f + 0.15f * i, 0.3f + 0.1f * (i % 3)}, {90, 90});
  ui::Text("Loading", cover->gameObject(), L("Loading..."), 26, {0.5f, 0.5f}, {300, 40}, {0, 0}, w::kInk);
  w::Animated(cover->gameObject(), "anim/map");
  // The clouds and the text are children of the cover, so this one switch hides or shows them
  // together.
  cover->gameObject()->SetActive(false);
  branches->CloudWaitLoading = cover->gameObject();
}

// The picture starts fully black, so the scene stays covered until its alpha is lowered. It is no
// raycast target, since on the topmost of these canvases it would otherwise catch the presses
// meant for the buttons below.
void BuildFade(LevelSelectMap* map) {
  GameObject* canvas = w::Canvas("Fade", 20);
  engine::UIImage* fade = w::FullScreenImage("FadeInScene", canvas, "");
  fade->color = {0, 0, 0, 1};
  fade->raycastTarget = false;
  map->FadeInScene = w::Animated(fade->gameObject());
  map->gui = fade;
}

}  // namespace

// Puts the controllers on the camera object first, because the builders that follow store their
// widgets in them and bind buttons to them. The popups must come before the store, and the top bar
// before the plus button.
void BuildLevelSelectScene() {
  // The start-up scene may already have made the manager, which outlives its scene; a second one
  // is made only when there is no instance.
  if (!AudioClipManager::instance) CreateSoundManager();
  GameObject* cam = w::MainCamera(5, {0.42f, 0.7f, 0.35f, 1});
  auto* map = cam->AddComponent<LevelSelectMap>();
  auto* branches = cam->AddComponent<BranchPairSetup>();
  map->branches = branches;
  cam->AddComponent<MapKeys>();
  map->helps = {"art/booster_rainbow", "art/booster_superaim", "art/booster_superswap", "art/booster_dragonegg",
                "art/booster_antizaviruz", "art/booster_antideath", "art/booster_antilanterndrain"};
  BuildMarker(map);
  // Besides returning the canvas, this fills in the branches' icons, map pieces and top cloud.
  map->MapCanvas = BuildMapCanvas(*branches);
  BuildTopBar(map, w::Canvas("MapGui", 5));
  GameObject* popups = w::Canvas("Popups", 10);
  BuildPlayDialog(map, popups);
  CartController* shop = BuildStore(12, false);
  // These copy pointers that BuildPlayDialog has set; run earlier, they would not pick up the
  // dialog.
  shop->playDialog = map->ConfirmPlayMenu;
  shop->playDialogPanel = map->ConfirmPlayPopup;
  map->shop = shop;
  engine::UIButton* plus = ui::Button("StoreButton", map->FreeCoinRemainCoinText->gameObject()->transform().parent()->gameObject(),
                                      "art/btn_plus_small", {1, 0.5f}, {34, 34}, {-4, 0});
  // OnClick takes only handlers without arguments, and OpenStorePopup needs one, so the same
  // guarded reference is written out by hand.
  engine::Ref<CartController> shopRef(shop);
  plus->AddListener([shopRef] {
    if (shopRef) shopRef->OpenStorePopup(true);
  });
  BuildCloudCover(branches);
  BuildFade(map);
}

}  // namespace content
