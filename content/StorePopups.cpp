#include "content/StorePopups.h"

#include <array>
#include <string>

#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scenes/BoosterItem.h"
#include "scenes/CartController.h"
#include "services/Localisation.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = content::ui;
namespace Item = Configurations::BoosterItem;

namespace content {
namespace {

const Color kInk{0.22f, 0.16f, 0.36f, 1};
const Color kGold{1.0f, 0.84f, 0.3f, 1};
constexpr float kPanelScale = 380.0f / 640;  // panel art to canvas units

std::string L(std::string_view key) { return Localisation::GetString(key); }

const std::array<ItemLook, Item::COUNT> kLooks{{
    {"art/booster_rainbow", "Rainbow Bubble", "Matches bubbles of any color"},
    {"art/booster_superaim", "Super Aim", "Extends your aim which gives you expert accuracy"},
    {"art/booster_superswap", "Super Swap", "Lets you see an extra bubble in your queue"},
    {"art/booster_dragonegg", "Dragon Egg", "Hatches a dragon that clears 9 rows of bubbles"},
    {"art/booster_antizaviruz", "Anti-Zaviruz", "Clears every Zaviruz bubble from the board"},
    {"art/booster_antideath", "Anti-Death", "Clears every Death Bubble from the board"},
    {"art/booster_antilanterndrain", "Anti-Lantern Drain", "Clears every Lantern Drain bubble from the board"},
    {"art/hud_moves", "10 Extra Bubbles", "Adds 10 bubbles to your supply"},
    {"art/lantern_blue", "Blue Lantern", "Fills the lantern instantly"},
    {"art/lantern_red", "Red Lantern", "Fills the lantern instantly"},
    {"art/lantern_yellow", "Yellow Lantern", "Fills the lantern instantly"},
    {"art/lantern_green", "Green Lantern", "Fills the lantern instantly"},
}};

// Runs a store operation when a button is clicked, as long as the store exists.
std::function<void()> On(CartController* cart, std::function<void(CartController&)> action) {
  engine::Ref<CartController> ref(cart);
  return [ref, action] {
    if (CartController* c = ref.get()) action(*c);
  };
}

engine::UIText* Title(GameObject* panel, std::string text, float artHeight) {
  // Titles sit on the ribbon, 75 art units below the top edge.
  float half = artHeight * kPanelScale / 2;
  return ui::Text("Title", panel, std::move(text), 28, {0.5f, 0.5f}, {300, 46}, {0, half - 75 * kPanelScale});
}

// A coin icon with the balance beside it; the text joins the store's balance texts.
void CoinCounter(CartController* cart, GameObject* parent, Vector2 at) {
  ui::Image("Coin", parent, "art/coin", {0.5f, 0.5f}, {26, 26}, {at.x - 28, at.y});
  cart->coinNumbers.emplace_back(ui::Text("Coins", parent, "0", 20, {0.5f, 0.5f}, {80, 28}, {at.x + 18, at.y}, kInk));
}

GameObject* CloseButton(GameObject* panel, float artHeight, std::function<void()> handler) {
  float half = artHeight * kPanelScale / 2;
  return ui::Button("Close", panel, "art/btn_close", {0.5f, 0.5f}, {44, 44}, {166, half - 24}, std::move(handler))
      ->gameObject();
}

engine::UIButton* WideButton(GameObject* panel, std::string label, Vector2 at, std::function<void()> handler) {
  engine::UIButton* b = ui::Button("Button", panel, "art/btn_wide", {0.5f, 0.5f}, {180, 60}, at, std::move(handler));
  ui::Text("Label", b->gameObject(), std::move(label), 22, {0.5f, 0.5f}, {150, 36}, {0, 4});
  return b;
}

// One row of the store: picture, name, count owned and the price; a tap buys one.
void StoreRow(CartController* cart, GameObject* panel, int item, float y, engine::Ref<engine::UIText>& countLabel) {
  const ItemLook& look = kLooks[item];
  // Drawn at the art's own shape (640 x 100), so the coin stays round and the icon on its pad.
  engine::UIButton* row = ui::Button("Row" + std::to_string(item), panel, "art/store_row", {0.5f, 0.5f}, {320, 50},
                                     {0, y}, On(cart, [item](CartController& c) { c.BuyItem(item); }));
  GameObject* obj = row->gameObject();
  auto* entry = obj->AddComponent<BoosterItem>();
  entry->item = item;
  entry->desc = L(look.desc);
  entry->icon = ui::Image("Icon", obj, look.icon, {0.5f, 0.5f}, {38, 38}, {-132, 1});
  ui::Text("Name", obj, L(look.name), 15, {0.5f, 0.5f}, {156, 22}, {-28, 8}, kInk);
  engine::UIText* count = ui::Text("Count", obj, "0", 13, {0.5f, 0.5f}, {156, 18}, {-28, -11}, kInk);
  entry->count = count;
  countLabel = count;
  // The row's art draws the coins of the price pill; white on its pale yellow could hardly be read.
  engine::UIText* price = ui::Text("Price", obj, std::to_string(CoinManager::BOOSTER_PRICE[item]), 17,
                                   {0.5f, 0.5f}, {46, 24}, {124, 0}, kInk);
  entry->price = price;
  cart->ItemPrices[item] = price;
}

GameObject* BuildStorePanel(CartController* cart, GameObject* root, bool gameScene) {
  constexpr float art = 900;
  GameObject* panel = ui::Panel("StorePopup", root, "art/panel_store", {380, art * kPanelScale})->gameObject();
  Title(panel, L("Store"), art);
  // The balance and the coins button stand inside the body, clear of the bubbles on its corners.
  CoinCounter(cart, panel, {-78, -208});
  CloseButton(panel, art, On(cart, [gameScene](CartController& c) {
    if (gameScene)
      c.ClosePopup();
    else
      c.CloseStorePopup();
  }));
  engine::Ref<engine::UIText>* labels[Item::BOOSTER_COUNT] = {
      &cart->boosterTextCount.rainbowCount,     &cart->boosterTextCount.superaimCount,
      &cart->boosterTextCount.superswapCount,   &cart->boosterTextCount.dragoneggCount,
      &cart->boosterTextCount.antiZaviruzCount, &cart->boosterTextCount.antiDeathCount,
      &cart->boosterTextCount.antiLaternDrainCount};
  for (int item = 0; item < Item::BOOSTER_COUNT; ++item) StoreRow(cart, panel, item, 150 - 51.0f * item, *labels[item]);
  engine::UIButton* more = ui::Button("Button", panel, "art/btn_wide", {0.5f, 0.5f}, {200, 60}, {66, -208},
                                      On(cart, [](CartController& c) { c.OpenBuyCoinsPopup(2); }));
  ui::Text("Label", more->gameObject(), L("Get Coins"), 22, {0.5f, 0.5f}, {176, 36}, {0, 4});
  more->transform().localScale = {0.8f, 0.8f, 1};
  panel->SetActive(false);
  return panel;
}

// The warning also shows the coin packs that outside services would sell; none is on sale here.
GameObject* BuildNotEnough(CartController* cart, GameObject* root) {
  constexpr float art = 560;
  GameObject* panel = ui::Panel("NotEnoughPopup", root, "art/panel_dialog", {380, art * kPanelScale})->gameObject();
  Title(panel, L("Not enough coins!"), art);
  // Inside the body, whose top is 77 units above the middle; at 70 it ran across the body's edge.
  // Room for two lines: most translations are longer than one line of the English size.
  engine::UIText* text = ui::Text("Message", panel, L("You need more coins for this."), 18, {0.5f, 0.5f}, {320, 46},
                                  {0, 48}, kInk);
  text->wrap = true;
  struct Pack {
    const char* art;
    int coins;
    float x;
  };
  for (Pack pack : {Pack{"art/coin_pack", 100, -75}, Pack{"art/coin_pack_big", 500, 75}}) {
    engine::UIButton* offer = ui::Button("CoinPack", panel, pack.art, {0.5f, 0.5f}, {96, 80}, {pack.x, -9});
    offer->SetInteractable(false);
    offer->gameObject()->GetComponent<engine::UIImage>()->color = {1, 1, 1, 0.55f};  // on sale elsewhere only
    std::string label = L("{0} coins");
    if (size_t at = label.find("{0}"); at != std::string::npos) label.replace(at, 3, std::to_string(pack.coins));
    ui::Text("Label", offer->gameObject(), label, 15, {0.5f, 0.5f}, {110, 20}, {0, -50}, kInk);
  }
  WideButton(panel, L("OK"), {0, -108}, On(cart, [](CartController& c) { c.CloseWarning(); }));
  CloseButton(panel, art, On(cart, [](CartController& c) { c.CloseWarning(); }));
  panel->SetActive(false);
  return panel;
}

// The text of the eighth child (index 7) is the message the store writes.
GameObject* BuildExtraOffer(CartController* cart, GameObject* root) {
  constexpr float art = 560;
  GameObject* panel = ui::Panel("ExtraBubblesPopup", root, "art/panel_dialog", {380, art * kPanelScale})->gameObject();
  Title(panel, L("Out of bubbles!"), art);                                                        // 0
  // The ten bubbles on the moves counter's own face, the way the level counts them; icon and
  // message inside the body, whose top is 77 units above the middle.
  ui::Image("Moves", panel, "art/hud_moves", {0.5f, 0.5f}, {64, 64}, {-120, 40});                  // 1
  ui::Text("Plus", panel, "+10", 16, {0.5f, 0.5f}, {34, 22}, {-120, 35}, kInk);                    // 2
  CoinCounter(cart, panel, {0, -30});                                                              // 3, 4
  engine::UIButton* buy = WideButton(panel, "", {0, -84}, On(cart, [](CartController& c) { c.Buy10Extra(); }));  // 5
  cart->txtPrice10Extra = buy->gameObject()->transform().GetChild(0)->gameObject()->GetComponent<engine::UIText>();
  CloseButton(panel, art, On(cart, [](CartController& c) { c.CloseAddExtraBubble(); }));          // 6
  // Room for four lines: two sentences, each wrapping once in the longer translations.
  engine::UIText* message = ui::Text("Message", panel, "", 17, {0.5f, 0.5f}, {246, 84}, {38, 30}, kInk);  // 7
  message->wrap = true;
  panel->SetActive(false);
  return panel;
}

GameObject* BuildConfirmation(CartController* cart, GameObject* root, const char* name, std::string_view message,
                              std::function<void(CartController&)> close) {
  constexpr float art = 560;
  GameObject* panel = ui::Panel(name, root, "art/panel_dialog", {380, art * kPanelScale})->gameObject();
  Title(panel, L("Purchase complete!"), art);
  engine::UIText* text = ui::Text("Message", panel, L(message), 20, {0.5f, 0.5f}, {300, 60}, {0, 30}, kInk);
  text->wrap = true;
  WideButton(panel, L("OK"), {0, -70}, On(cart, close));
  panel->SetActive(false);
  return panel;
}

GameObject* BuildBuyBooster(CartController* cart, GameObject* root) {
  constexpr float art = 560;
  GameObject* panel = ui::Panel("BuyBoosterPopup", root, "art/panel_dialog", {380, art * kPanelScale})->gameObject();
  Title(panel, L("Buy"), art);
  cart->icon = ui::Image("Icon", panel, "art/lantern_red", {0.5f, 0.5f}, {56, 72}, {-110, 40});
  engine::UIText* desc = ui::Text("Desc", panel, "", 17, {0.5f, 0.5f}, {200, 70}, {40, 40}, kInk);
  desc->wrap = true;
  cart->desc = desc;
  CoinCounter(cart, panel, {0, -20});
  engine::UIButton* buy = WideButton(panel, "", {0, -82}, On(cart, [](CartController& c) { c.BuyBooster(); }));
  buy->gameObject()->transform().GetChild(0)->gameObject()->SetActive(false);
  ui::Image("Coin", buy->gameObject(), "art/coin", {0.5f, 0.5f}, {24, 24}, {-22, 4});
  cart->price = ui::Text("Price", buy->gameObject(), "0", 24, {0.5f, 0.5f}, {60, 34}, {14, 4});
  CloseButton(panel, art, On(cart, [](CartController& c) { c.CloseBuyBoosterPopup(false); }));
  panel->SetActive(false);
  return panel;
}

}  // namespace

const ItemLook& LookOf(int item) { return kLooks[item >= 0 && item < Item::COUNT ? item : 0]; }

CartController* BuildStore(int sortingOrder, bool gameScene) {
  GameObject* canvas = GameObject::Create("CartController");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* cart = canvas->AddComponent<CartController>();
  cart->ItemPrices.resize(Item::COUNT);

  // The store's own object dims the scene behind its popups and takes every press.
  engine::UIImage* root = ui::Image("Store", canvas, "", {0.5f, 0.5f}, {0, 0});
  root->rectTransform()->Stretch();
  root->color = {0.05f, 0.03f, 0.12f, 0.6f};
  root->raycastTarget = true;
  root->blocksPointer = true;
  GameObject* store = root->gameObject();
  cart->store = store;
  cart->StorePopup = BuildStorePanel(cart, store, gameScene);
  cart->NotEnoughPopup = BuildNotEnough(cart, store);
  cart->_10ExtraPopup = BuildExtraOffer(cart, store);
  cart->ConfirmPopup = BuildConfirmation(cart, store, "ConfirmPopup", "You got 10 extra bubbles!",
                                         [](CartController& c) { c.CloseConfirmPopup(); });
  cart->BuyBoosterPopup = BuildBuyBooster(cart, store);
  cart->BoosterConfirmPopup = BuildConfirmation(cart, store, "BoosterConfirmPopup", "Booster added to your items!",
                                                [](CartController& c) { c.CloseBoosterConfirmPopup(); });
  store->SetActive(false);
  return cart;
}

}  // namespace content
