#include "content/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/AudioClipFiles.h"
#include "services/audio/AudioClipManager.h"

namespace content {

constexpr float kEffectsVolume = 0.5f;
constexpr float kMusicVolume = 0.5f;

engine::GameObject* CreateSoundManager() {
  engine::GameObject* obj = engine::GameObject::Create("AudioClipManager");
  auto* effects = obj->AddComponent<engine::AudioSource>();
  auto* music = obj->AddComponent<engine::AudioSource>();
  // Headroom: every effect is made at one loudness with peaks up to -1 dBFS, so a few at once
  // would pass full scale; the sources leave room for them and keep the loop under the effects.
  effects->SetVolume(kEffectsVolume);
  music->loop = true;
  music->SetVolume(kMusicVolume);
  auto* manager = obj->AddComponent<AudioClipManager>();
  manager->audio = effects;
  manager->music = music;
  FillAudioClips(*manager);
  return obj;
}

}  // namespace content
