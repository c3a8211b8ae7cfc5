/*
 * Drives one main voice through Play, Pause and Stop, and starts one-shots under their clip's
 * limits. A one-shot that may not start yet waits in queued_, which Update drains. The voice count
 * and last start time are shared by every source playing that clip, so sources hold each other
 * back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() {
  // current() rather than backend(): destroying a source must not open the device.
  if (AudioBackend* b = AudioSystem::current()) b->Stop(voice_);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (voice_ != kNoVoice) AudioSystem::backend().SetVolume(voice_, mute ? 0 : volume_);
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  voice_ = AudioSystem::backend().Play(*clip, loop, mute ? 0 : volume_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  AudioSystem::backend().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioSystem::backend().Resume(voice_);
}

void AudioSource::Stop() {
  paused_ = false;
  if (voice_ != kNoVoice) AudioSystem::backend().Stop(voice_);
  voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
  if (paused_ || !clip || voice_ == kNoVoice) return false;
  return AudioSystem::backend().IsPlaying(voice_);
}

bool AudioSource::MayStart(const AudioClip& c) const {
  if (c.maxVoices > 0 && AudioSystem::backend().VoicesOf(c) >= c.maxVoices) return false;
  if (c.minSpacing <= 0) return true;
  // The small tolerance absorbs rounding: with minSpacing 0.05, a gap of 0.04995 s still passes.
  return Time::unscaledTime() - c.lastOneShot_ >= c.minSpacing - 1e-4;
}

void AudioSource::StartOneShot(const AudioClipPtr& c, float volume) {
  c->lastOneShot_ = Time::unscaledTime();
  // The voice id is not kept, so Stop, Pause and later volume changes do not reach a one-shot.
  AudioSystem::backend().Play(*c, false, volume);
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c || mute) return;
  float v = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
  // A request behind a waiting one of the same clip must queue as well, or it would overtake it.
  bool waiting = std::any_of(queued_.begin(), queued_.end(), [&](const Queued& q) { return q.clip == c; });
  if (!waiting && MayStart(*c)) {
    StartOneShot(c, v);
    return;
  }
  auto same = std::count_if(queued_.begin(), queued_.end(), [&](const Queued& q) { return q.clip == c; });
  // With maxQueued 0 a request that cannot start now is dropped.
  if (same < c->maxQueued) queued_.push_back({c, v});
}

// Held-back one-shots start as their clip's limit allows, in the order they were asked for.
void AudioSource::Update() {
  for (auto it = queued_.begin(); it != queued_.end();) {
    if (MayStart(*it->clip)) {
      // This renews the clip's last start time, so with spacing set the next entry of that clip
      // usually waits for a later frame.
      StartOneShot(it->clip, it->volume);
      it = queued_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  queued_.clear();
}

}  // namespace engine
