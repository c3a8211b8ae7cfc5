/*
 * Shows one level's number, stars and lock from the stored progress, and opens its play dialog
 * when chosen. SetLevel decides whether the button is interactable; Select relies on that and
 * starts a short sequence, which stores the level as last visited before it asks for the dialog.
 * SetIcon may come before or after SetLevel, since both apply the open picture.
 */
#include "scenes/SelectLevel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "rules/LevelSelectController.h"
#include "services/PlayerPrefs.h"
#include "services/PrefKeys.h"
#include "services/audio/AudioClipManager.h"

void SelectLevel::SetLevel(int id) {
  ID = id;
  if (MapName) MapName->text = std::to_string(id);
  interactable_ = Progress::IsLevelUnlocked(id);
  if (MapName) MapName->gameObject()->SetActive(interactable_);
  if (StarContainer) StarContainer->gameObject()->SetActive(interactable_);
  if (icon) icon->sprite = interactable_ ? openIcon_ : lockedIcon;
  if (!interactable_) return;
  int stars = Progress::GetLevelStar(id);
  // Keeps the index inside starOn's four pictures: a stored -1 shows 0 stars, a stored 7 shows 3.
  if (stars < 0 || stars > 3) stars = stars < 0 ? 0 : 3;
  // The map's star total is counted once from the stored stars, not added up per button shown.
  if (StarContainer) StarContainer->sprite = starOn[stars];
}

void SelectLevel::SetIcon(const engine::SpritePtr& picture) {
  openIcon_ = picture;
  if (icon && interactable_) icon->sprite = picture;
}

bool SelectLevel::Contains(engine::Vector3 world) const {
  engine::Vector3 at = transform().position();
  // The target grows with the button: radius 0.5 at scale 2 reaches 1 world unit. Comparing
  // squares below avoids a root, and the rim itself counts as a hit.
  float r = radius * transform().lossyScale().x;
  float dx = world.x - at.x, dy = world.y - at.y;
  return dx * dx + dy * dy <= r * r;
}

void SelectLevel::Select() {
  if (!LevelSelectController::FinishedSetup || !interactable_) return;
  Sound(&AudioClipManager::TapButton);
  if (auto* anim = gameObject()->GetComponent<engine::AnimationPlayer>()) anim->Play("ButtonEffect111");
  StartSequence(SelectedLater());
}

engine::Sequence SelectLevel::SelectedLater() {
  co_await engine::Wait(0.3f);
  Selected();
}

void SelectLevel::Selected() {
  Progress::SetLastVisitedLevel(ID);
  Utilities::PlayerPrefs::Flush();
  LevelSelectController::LastVisit = ID;
  LevelSelectController::ShowPlayDialog(ID);
}
