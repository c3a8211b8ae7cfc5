#include "services/audio/AudioClipFiles.h"

#include <string>
#include <string_view>
#include <vector>

#include "services/audio/AudioClipManager.h"

namespace {

using Clip = engine::AudioClipPtr AudioClipManager::*;
using Clips = std::vector<engine::AudioClipPtr> AudioClipManager::*;

struct Single {
  Clip field;
  const char* file;
};

// The files of tools/sfxgen (its README says what each is for).
constexpr Single kSingles[] = {
    {&AudioClipManager::sfxExplosion, "explosion"},         {&AudioClipManager::sfxButtonTap, "button_tap"},
    {&AudioClipManager::sfxButtonRelease, "button_release"}, {&AudioClipManager::sfxBomb, "bomb"},
    {&AudioClipManager::sfxCoin, "coin"},                   {&AudioClipManager::sfxSwap, "swap"},
    {&AudioClipManager::sfxTouched, "touched"},             {&AudioClipManager::sfxDrop, "drop"},
    {&AudioClipManager::sfxReadyGo, "ready_go"},            {&AudioClipManager::sfxThrow, "throw"},
    {&AudioClipManager::sfxPop, "pop"},                     {&AudioClipManager::sfxMetalPop, "metal_pop"},
    {&AudioClipManager::sfxSpikePop, "spike_pop"},          {&AudioClipManager::sfxSpikeHit, "spike_hit"},
    {&AudioClipManager::sfxArrow, "arrow"},                 {&AudioClipManager::sfxBounce, "bounce"},
    {&AudioClipManager::sfxBounceHit, "bumper_hit"},        {&AudioClipManager::sfxBubbleLand, "land"},
    {&AudioClipManager::sfxMorphChange, "morph_change"},    {&AudioClipManager::sfxTallyStar, "star_tally"},
    {&AudioClipManager::sfxPopupApprear, "popup"},          {&AudioClipManager::sfxVictory1, "victory_1"},
    {&AudioClipManager::sfxVictory2, "victory_2"},          {&AudioClipManager::sfxVictory3, "victory_3"},
    {&AudioClipManager::sfxFailed1, "failed_1"},            {&AudioClipManager::sfxFailed2, "failed_2"},
    {&AudioClipManager::sfxZavIruzLaugh, "zaviruz_laugh"},  {&AudioClipManager::sfxZavIruzHit, "zaviruz_hit"},
    {&AudioClipManager::sfxDeathActive, "death_active"},    {&AudioClipManager::sfxDeathHit, "death_hit"},
    {&AudioClipManager::menuMusic, "music_menu"},           {&AudioClipManager::gameMusic, "music_game"},
};

struct Array {
  Clips field;
  std::vector<const char*> files;
};

const Array kArrays[] = {
    {&AudioClipManager::sfxMama, {"mama_happy", "mama_sad"}},
    {&AudioClipManager::sfxLantern, {"lantern_tap", "lantern_fill", "lantern_full"}},
    {&AudioClipManager::sfxKits, {"kit_cry", "kit_unlock"}},
    {&AudioClipManager::sfxEffect,
     {"power_vine", "power_fire", "power_sun", "power_water", "power_dragon_1", "power_dragon_2"}},
    {&AudioClipManager::sfxCombo, {"combo_1", "combo_2", "combo_3", "combo_4"}},
    {&AudioClipManager::sfxFirework, {"firework_burst", "firework_shoot"}},
    {&AudioClipManager::sfxBg, {}},
};

// Clips that many bubbles ask for at once (a falling cluster drops every bubble in the same frame,
// a won level sends every bubble left up as a firework, 0.1 s apart): at most a few at a time, a
// little apart, a short run held back and the rest let go, so a drop of hundreds sounds like a
// quick cascade and the mix stays below full scale.
struct Limit {
  const char* file;
  int voices;
  float spacing;
  int queued;
};
constexpr Limit kLimits[] = {
    {"pop", 3, 0.03f, 10},          {"metal_pop", 2, 0.05f, 4},      {"spike_pop", 2, 0.05f, 4},
    {"bumper_hit", 2, 0.05f, 4},    {"bounce", 2, 0.03f, 1},         {"land", 2, 0.05f, 1},
    {"death_active", 1, 0.1f, 0},   {"death_hit", 1, 0.1f, 1},       {"bomb", 2, 0.08f, 2},
    {"star_tally", 2, 0.05f, 2},    {"zaviruz_hit", 2, 0.08f, 2},    {"kit_unlock", 2, 0.08f, 2},
    {"kit_cry", 2, 0.1f, 2},        {"firework_shoot", 2, 0.08f, 3}, {"firework_burst", 2, 0.1f, 3},
    {"morph_change", 1, 0.1f, 0},  // the question bubbles of a board change together: one sound
    // A handler that calls another handler plays its button sound twice in one frame.
    {"button_tap", 1, 0.05f, 0},   {"button_release", 1, 0.05f, 0},
};

engine::AudioClipPtr Load(const char* file) {
  engine::AudioClipPtr clip = engine::AudioClip::Load(std::string("audio/") + file);
  if (!clip) return clip;
  for (const Limit& l : kLimits) {
    if (std::string_view(l.file) != file) continue;
    clip->maxVoices = l.voices;
    clip->minSpacing = l.spacing;
    clip->maxQueued = l.queued;
  }
  return clip;
}

}  // namespace

void FillAudioClips(AudioClipManager& m) {
  for (const Single& s : kSingles) m.*s.field = Load(s.file);
  for (const Array& a : kArrays) {
    (m.*a.field).clear();
    for (const char* f : a.files) (m.*a.field).push_back(Load(f));
  }
}

