#pragma once
// The short notice a failed save shows on top of every scene: the progress stays in memory and the
// next save point tries again, but the player is told that it is not on disk yet. A save file that
// could not be read at start is told the same way, for longer: the progress it holds is not shown.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIText.h"

class SaveNotice : public engine::Component {
 public:
  static constexpr const char* TEXT_KEY = "Progress not saved";
  static constexpr const char* UNREADABLE_TEXT_KEY = "Saved progress could not be read";
  static constexpr float SHOW_SECONDS = 3;
  static constexpr float UNREADABLE_SHOW_SECONDS = 6;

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
  void Show(const char* key, float seconds);

  int seenFailures_ = 0;
  int seenUnreadable_ = 0;  // from 0: the stores load before the notice exists
  double hideAt_ = 0;
};
