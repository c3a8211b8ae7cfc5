/*
 * Plays one main clip on a mixer channel, plus one-shots on channels it does not track. Under the
 * silent back end an end time on the unscaled clock stands in for the channel, so isPlaying still
 * turns false when the clip would have ended.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() {
  // The mixer may have given the channel to another sound since, so it is halted only if it still
  // holds this clip's chunk.
  if (channel_ >= 0 && AudioSystem::opened() && clip && Mix_GetChunk(channel_) == clip->chunk()) Mix_HaltChannel(channel_);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (channel_ < 0 || !AudioSystem::opened()) return;
  Mix_Volume(channel_, mute ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  paused_ = false;
  if (AudioSystem::silent()) {
    silentEnd_ = loop ? std::numeric_limits<double>::infinity() : Time::unscaledTime() + clip->length();
    return;
  }
  // The first -1 asks for a free channel. If there is none the result is -1, which the other
  // methods treat as not playing.
  channel_ = Mix_PlayChannel(-1, clip->chunk(), loop ? -1 : 0);
  // A channel keeps the volume of its previous sound, so it is set again on each play.
  ApplyVolume();
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  if (AudioSystem::silent()) {
    silentEnd_ -= Time::unscaledTime();  // keeps the time left
    return;
  }
  Mix_Pause(channel_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioSystem::silent()) {
    // Turns the time left back into an end time: an end of 12 paused at 10 leaves 2, and resuming
    // at 15 gives 17.
    silentEnd_ += Time::unscaledTime();
    return;
  }
  if (channel_ >= 0) Mix_Resume(channel_);
}

void AudioSource::Stop() {
  paused_ = false;
  silentEnd_ = 0;
  if (channel_ >= 0 && AudioSystem::opened() && clip && Mix_GetChunk(channel_) == clip->chunk()) Mix_HaltChannel(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (paused_ || !clip) return false;
  if (!AudioSystem::opened()) return Time::unscaledTime() < silentEnd_;
  return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == clip->chunk();
}

void AudioSource::PlayOneShot(const AudioClipPtr& c, float volumeScale) {
  if (!c || mute || AudioSystem::silent()) return;
  // The channel is not stored, so Stop and Pause do not reach a one-shot.
  int ch = Mix_PlayChannel(-1, c->chunk(), 0);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::clamp(volume_ * volumeScale, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
