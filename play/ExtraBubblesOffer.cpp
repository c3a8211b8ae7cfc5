/*
 * Fills in and opens the offer, and on a purchase moves coins out of the balance and bubbles into
 * the level. SetShopShown keeps shown_, the gameplay's coinShopShown and the popup background in
 * step. Closing and buying do nothing unless shown_ is set, so a second press on the buy button
 * cannot charge twice.
 */
#include "play/ExtraBubblesOffer.h"

#include "board/GameManager.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIText.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"
#include "services/Localisation.h"
#include "services/PrefKeys.h"

ExtraBubblesOffer::~ExtraBubblesOffer() {
  // The constructor of a newer offer may already have taken the pointer; then it must stay.
  if (instance == this) instance = nullptr;
}

void ExtraBubblesOffer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The pieces, with their spaces, are the lookup keys. An n of 1 takes "pet" and "it", 2 takes
// "pets" and "them".
std::string ExtraBubblesOffer::Message(int n) {
  auto L = [](std::string_view key) { return Localisation::GetString(key); };
  return L("The only ") + std::to_string(n) + L(n < 2 ? " pet" : " pets") + L(" to save") + "\r\n" +
         L("Get 10 bubbles to save ") + L(n < 2 ? "it" : "them");
}

void ExtraBubblesOffer::SetShopShown(bool value) {
  shown_ = value;
  if (GameplayController* gc = GameplayController::Instance) gc->coinShopShown = value;
  if (GameSceneController* scene = GameSceneController::instance)
    if (scene->PopupBackground) scene->PopupBackground->SetActive(value);
}

void ExtraBubblesOffer::ShowAddExtraBubblePopup() {
  GameManager* gm = GameManager::currentInstance;
  int n = gm ? gm->targetVoved - gm->result : 0;
  if (message) message->text = Message(n);
  if (txtPrice10Extra) txtPrice10Extra->text = Localisation::GetString("Buy ") + std::to_string(COST_10EXTRA);
  if (txtCoins) txtCoins->text = std::to_string(Progress::GetCoins());
  if (_10ExtraPopup) {
    _10ExtraPopup->SetActive(true);
    if (auto* anim = _10ExtraPopup->GetComponent<engine::AnimationPlayer>()) anim->Play("OpenCoinPopup");
  }
  SetShopShown(true);
}

void ExtraBubblesOffer::CloseAddExtraBubble() {
  if (!shown_) return;
  if (_10ExtraPopup) _10ExtraPopup->SetActive(false);
  SetShopShown(false);
}

void ExtraBubblesOffer::Buy10Extra() {
  if (!shown_) return;
  int coins = Progress::GetCoins();
  // A balance of exactly 40 is enough and leaves 0. With 39 nothing is paid or added, and the
  // offer closes all the same.
  if (coins >= COST_10EXTRA) {
    Progress::SetCoins(coins - COST_10EXTRA);
    GameplayController::AddExtraShoot(10);
  }
  CloseAddExtraBubble();
}
