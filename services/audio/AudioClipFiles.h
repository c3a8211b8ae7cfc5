#pragma once
// The files of every clip of the sound manager: what tools/sfxgen synthesises into data/audio/ at
// build time (its README says what each is for), and the voice limits of the clips that come in bursts.
class AudioClipManager;

// Loads every clip field and array of the manager.
void FillAudioClips(AudioClipManager& manager);
