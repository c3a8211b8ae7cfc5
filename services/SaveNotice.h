#pragma once
// The short notice a failed save shows on top of every scene: the progress stays in memory and the
// next save point tries again, but the player is told that it is not on disk yet.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIText.h"

class SaveNotice : public engine::Component {
 public:
  static constexpr const char* TEXT_KEY = "Progress not saved";
  static constexpr float SHOW_SECONDS = 3;

  // The one notice of the process (kept across scenes), made on first call.
  static SaveNotice* Ensure();
  static SaveNotice* instance;

  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::UIText> Text;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  bool showing() const;

 private:
  int seenFailures_ = 0;
  double hideAt_ = 0;
};
