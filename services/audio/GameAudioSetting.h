#pragma once
// The sound settings of a settings panel: the effects and music toggles, stored in the game's
// preference file.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/audio/CustomToggle.h"

class GameAudioSetting : public engine::Component {
 public:
  static inline GameAudioSetting* instance = nullptr;
  static inline bool SoundEnabling = true;
  static inline bool MusicEnabling = true;

  engine::Ref<CustomToggle> SFXToggle, MusicToggle;

  ~GameAudioSetting() override;
  void Awake() override;
  void OnDestroy() override;
  // Shows the stored switches on the toggles (whose events apply them to the manager).
  void OnEnable() override;

  void SetSFXEnable(bool enable);
  void SetMusicEnable(bool enable);

  // Binds the toggles' events to the two setters (what the scene does for a settings panel).
  void BindToggles();
};
