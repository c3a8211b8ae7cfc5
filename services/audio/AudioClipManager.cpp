/*
 * Plays effects and music for the registered manager, gated by two static switches. Awake
 * registers the first manager and loads the stored switches; the play methods then return quietly
 * when a switch is off or a source or clip is missing.
 */
#include "services/audio/AudioClipManager.h"

#include "engine/GameObject.h"
#include "services/PrefKeys.h"

AudioClipManager::~AudioClipManager() {
  if (instance == this) instance = nullptr;
}

void AudioClipManager::Awake() {
  if (instance) return;
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  ApplyStoredSwitches();
}

void AudioClipManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AudioClipManager::ApplyStoredSwitches() {
  isSound = Progress::IsAudioEnabled();
  isMusic = Progress::IsMusicEnabled();
}

void AudioClipManager::PlayEffect(const engine::AudioClipPtr& clip) {
  if (!isSound || !audio || !clip) return;
  audio->PlayOneShot(clip);
}

// An index past the end plays nothing, so a clip list may be empty or short.
void AudioClipManager::PlayEffect(const std::vector<engine::AudioClipPtr>& clips, std::size_t index) {
  if (index < clips.size()) PlayEffect(clips[index]);
}

void AudioClipManager::Play() {
  engine::AudioSource* m = music.get();
  if (!isMusic || !m || m->isPlaying()) return;
  if (m->isPaused())
    m->UnPause();
  else
    m->Play();
}

void AudioClipManager::Pause() {
  if (music) music->Pause();
}

void AudioClipManager::PlayMusic(const engine::AudioClipPtr& clip) {
  engine::AudioSource* m = music.get();
  if (!m || !clip) return;
  // The clip is replaced only after a stop, so Play below finds the source idle.
  if (m->clip != clip) {
    m->Stop();
    m->clip = clip;
    m->loop = true;
  }
  Play();
}
