#pragma once
// The one sound manager: an effects source, a music source and one operation per game event.
// The first manager made becomes the instance and outlives every scene; a later one (a scene that
// also holds a manager) leaves it in place.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class AudioClipManager : public engine::Component {
 public:
  static inline AudioClipManager* instance = nullptr;
  static inline bool isSound = true;  // effects on
  static inline bool isMusic = true;  // music on

  ~AudioClipManager() override;
  void Awake() override;
  void OnDestroy() override;

  static AudioClipManager* GetInstance() { return instance; }

  engine::Ref<engine::AudioSource> audio;  // effects
  engine::Ref<engine::AudioSource> music;
  engine::AudioClipPtr menuMusic, gameMusic;
  std::string fadeClip;  // not used by any step

  engine::AudioClipPtr sfxExplosion, sfxButtonTap, sfxButtonRelease, sfxBomb, sfxCoin, sfxSwap, sfxTouched, sfxDrop,
      sfxReadyGo, sfxThrow, sfxPop, sfxMetalPop, sfxSpikePop, sfxSpikeHit, sfxArrow, sfxBounce, sfxBounceHit,
      sfxBubbleLand, sfxMorphChange, sfxTallyStar, sfxPopupApprear, sfxVictory1, sfxVictory2, sfxVictory3, sfxFailed1,
      sfxFailed2, sfxZavIruzLaugh, sfxZavIruzHit, sfxDeathActive, sfxDeathHit;
  std::vector<engine::AudioClipPtr> sfxMama, sfxLantern, sfxKits, sfxEffect, sfxCombo, sfxFirework, sfxBg;

  // Effects: each plays its clip once on `audio`, and nothing while effects are off. The game
  // tells the manager what happened and never asks back.
  virtual void Throw() { PlayEffect(sfxThrow); }
  virtual void Swap() { PlayEffect(sfxSwap); }
  virtual void Bounce() { PlayEffect(sfxBounce); }
  virtual void Pop() { PlayEffect(sfxPop); }
  virtual void MetaPop() { PlayEffect(sfxMetalPop); }
  virtual void SpikePop() { PlayEffect(sfxSpikePop); }
  virtual void SpikeHit() { PlayEffect(sfxSpikeHit); }
  virtual void BounceHit() { PlayEffect(sfxBounceHit); }
  virtual void Land() { PlayEffect(sfxBubbleLand); }
  virtual void ReadyGo() { PlayEffect(sfxReadyGo); }
  virtual void MorphChange() { PlayEffect(sfxMorphChange); }
  virtual void Explosion() { PlayEffect(sfxBomb); }
  virtual void DeathActive() { PlayEffect(sfxDeathActive); }
  virtual void DeathHit() { PlayEffect(sfxDeathHit); }
  virtual void ZavIruzHit() { PlayEffect(sfxZavIruzHit); }
  virtual void ZavIruzLaugh() { PlayEffect(sfxZavIruzLaugh); }
  virtual void Fail() { PlayEffect(sfxFailed1); }
  virtual void Win() { PlayEffect(sfxVictory3); }
  virtual void TallyStar() { PlayEffect(sfxTallyStar); }
  virtual void Coin() { PlayEffect(sfxCoin); }
  virtual void PopupApprear() { PlayEffect(sfxPopupApprear); }
  virtual void TapButton() { PlayEffect(sfxButtonTap); }
  virtual void ReleaseButton() { PlayEffect(sfxButtonRelease); }
  virtual void MamaHappy() { PlayEffect(sfxMama, 0); }
  virtual void MamaSad() { PlayEffect(sfxMama, 1); }
  virtual void LanternTap() { PlayEffect(sfxLantern, 0); }
  virtual void LanternFill() { PlayEffect(sfxLantern, 1); }
  virtual void LanternFull() { PlayEffect(sfxLantern, 2); }
  virtual void Cry() { PlayEffect(sfxKits, 0); }
  virtual void UnLockEnd() { PlayEffect(sfxKits, 1); }
  virtual void Vine() { PlayEffect(sfxEffect, 0); }
  virtual void Fire() { PlayEffect(sfxEffect, 1); }
  virtual void Sun() { PlayEffect(sfxEffect, 2); }
  virtual void Water() { PlayEffect(sfxEffect, 3); }
  virtual void Dragon1() { PlayEffect(sfxEffect, 4); }
  virtual void Dragon2() { PlayEffect(sfxEffect, 5); }
  virtual void Combo1() { PlayEffect(sfxCombo, 0); }
  virtual void Combo2() { PlayEffect(sfxCombo, 1); }
  virtual void Combo3() { PlayEffect(sfxCombo, 2); }
  virtual void Combo4() { PlayEffect(sfxCombo, 3); }
  virtual void Burst() { PlayEffect(sfxFirework, 0); }
  virtual void Shoot() { PlayEffect(sfxFirework, 1); }

  // Music: Play starts (or resumes) `music` when music is on; Pause pauses it whatever the switch.
  void Play();
  void Pause();
  // A scene's music: the same loop that already sounds carries on; another one starts from its
  // beginning. Plays only when music is on.
  void PlayMusic(const engine::AudioClipPtr& clip);

  // The stored switches, read when the manager becomes the instance (so a muted game stays muted
  // from the first frame, not only once a settings panel opens).
  void ApplyStoredSwitches();

 private:
  void PlayEffect(const engine::AudioClipPtr& clip);
  void PlayEffect(const std::vector<engine::AudioClipPtr>& clips, std::size_t index);
};

// The sound of a game event, when a manager exists: `Sound(&AudioClipManager::Pop);`.
inline void Sound(void (AudioClipManager::*event)()) {
  if (AudioClipManager* a = AudioClipManager::instance) (a->*event)();
}
