/*
 * Links the two toggles of a settings panel to the manager's switches and the stored settings.
 * OnEnable pushes the stored values through SetToggle; once BindToggles has run, that fires the
 * setters, which write the same values back.
 */
#include "services/audio/GameAudioSetting.h"

#include "services/audio/AudioClipManager.h"
#include "services/PrefKeys.h"

GameAudioSetting::~GameAudioSetting() {
  if (instance == this) instance = nullptr;
}

void GameAudioSetting::Awake() { instance = this; }

void GameAudioSetting::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameAudioSetting::OnEnable() {
  SoundEnabling = Progress::IsAudioEnabled();
  MusicEnabling = Progress::IsMusicEnabled();
  if (SFXToggle) SFXToggle->SetToggle(SoundEnabling);
  if (MusicToggle) MusicToggle->SetToggle(MusicEnabling);
}

void GameAudioSetting::SetSFXEnable(bool enable) {
  AudioClipManager::isSound = enable;
  Progress::SetAudioEnabled(enable);
}

void GameAudioSetting::SetMusicEnable(bool enable) {
  // Without a manager only the stored value changes; a manager reads it when it becomes the
  // instance.
  if (AudioClipManager* a = AudioClipManager::instance) {
    // Set before Play, which returns at once while isMusic is false.
    AudioClipManager::isMusic = enable;
    if (enable)
      a->Play();
    else
      a->Pause();
  }
  Progress::SetMusicEnabled(enable);
}

void GameAudioSetting::BindToggles() {
  engine::Ref<GameAudioSetting> self(this);
  if (SFXToggle)
    SFXToggle->toggleDelegate = [self](bool on) {
      if (self) self->SetSFXEnable(on);
    };
  if (MusicToggle)
    MusicToggle->toggleDelegate = [self](bool on) {
      if (self) self->SetMusicEnable(on);
    };
}
