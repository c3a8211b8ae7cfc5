#pragma once
// Hearing the game in a test: the recording back end, and a sound manager with every clip of the
// game, effects and music on. Build it inside the harness's construction; checks read which clip
// each event started ("audio/pop").
#include <memory>
#include <string>

#include "content/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "services/audio/AudioClipManager.h"

struct SoundRecorder {
  engine::RecordingAudioBackend* backend = nullptr;
  AudioClipManager* manager = nullptr;

  SoundRecorder() {
    auto rec = std::make_unique<engine::RecordingAudioBackend>();
    backend = rec.get();
    engine::AudioSystem::Install(std::move(rec));
    AudioClipManager::isSound = AudioClipManager::isMusic = true;
  }
  ~SoundRecorder() { engine::AudioSystem::Shutdown(); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The manager's object as the scenes make it.
  AudioClipManager* MakeManager() {
    manager = content::CreateSoundManager()->GetComponent<AudioClipManager>();
    return manager;
  }

  int Count(const std::string& file) const { return backend->CountStarts("audio/" + file); }
};
