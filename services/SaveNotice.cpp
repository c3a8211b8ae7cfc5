/*
 * Polls the save-status counters each frame and puts up a timed message when one of them changes.
 * Ensure builds the canvas, panel and label in code, and Awake registers the component as the
 * instance that later Ensure calls return. Update compares the counters with the last seen values,
 * Show sets the text and the deadline, and Update hides the panel once that has passed.
 */
#include "services/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/SaveStatus.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "services/Localisation.h"

SaveNotice* SaveNotice::instance = nullptr;

SaveNotice* SaveNotice::Ensure() {
  if (instance) return instance;
  auto* root = engine::GameObject::Create("SaveNotice");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 1000;  // above every popup
  auto* panel = engine::GameObject::Create("Panel", &root->transform());
  // Two lines: the notices run to 70 letters in some languages, which one line shrank unreadably.
  panel->AddComponent<engine::RectTransform>()->SetAnchor({0.5f, 1}, {440, 84});
  panel->transform().localPosition = {0, -150, 0};
  panel->AddComponent<engine::UIImage>()->color = {0.1f, 0.05f, 0.2f, 0.85f};
  auto* label = engine::GameObject::Create("Text", &panel->transform());
  label->AddComponent<engine::RectTransform>()->SetAnchor({0.5f, 0.5f}, {420, 76});
  auto* text = label->AddComponent<engine::UIText>();
  text->fontSize = 22;
  text->wrap = true;
  text->color = {1, 0.92f, 0.6f, 1};
  auto* notice = root->AddComponent<SaveNotice>();
  notice->Panel = panel;
  notice->Text = text;
  // Only the panel is hidden. The component sits on the root, which stays active, so Update keeps
  // running and can show the panel again.
  panel->SetActive(false);
  return notice;
}

void SaveNotice::Awake() {
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  seenFailures_ = engine::SaveStatus::failures();
}

void SaveNotice::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SaveNotice::Update() {
  if (int failures = engine::SaveStatus::failures(); failures != seenFailures_) {
    seenFailures_ = failures;
    Show(TEXT_KEY, SHOW_SECONDS);
  }
  // Said last, so that it stays when a save fails in the same frame: it is the cause.
  if (int unreadable = engine::SaveStatus::unreadable(); unreadable != seenUnreadable_) {
    seenUnreadable_ = unreadable;
    Show(UNREADABLE_TEXT_KEY, UNREADABLE_SHOW_SECONDS);
  }
  // A new message while one is up moves the deadline: failures at 10 s and 12 s keep the panel up
  // until 15 s.
  if (Panel && Panel->activeSelf() && engine::Time::unscaledTime() >= hideAt_) Panel->SetActive(false);
}

void SaveNotice::Show(const char* key, float seconds) {
  if (Text) Text->text = Localisation::GetString(key);
  if (Panel) Panel->SetActive(true);
  hideAt_ = engine::Time::unscaledTime() + seconds;
}

bool SaveNotice::showing() const { return Panel && Panel->activeSelf(); }
