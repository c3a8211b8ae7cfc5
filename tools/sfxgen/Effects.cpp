#include "tools/sfxgen/Effects.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Voices.h"

namespace sfx {
namespace {

// ---- play ----

Mono ThrowSound() {
  // An airy whoosh rising with the launch, with a soft low "thup" under it.
  Mono m = Noise(0.28f, 11, Band::Mid, 500.0f, 3200.0f, 1.2f, {0.03f, 0.12f, 0.0f, 0.06f});
  MixInto(m, Blip(0.09f, 220.0f, 140.0f, Wave::Sine, {0.002f, 0.03f, 0.0f, 0.02f}), 0.0, 0.8f);
  return m;
}

Mono SwapSound() {
  // Two quick soft blips, up then down: the bubbles trade places.
  Env e{0.003f, 0.04f, 0.0f, 0.02f};
  Mono a = Blip(0.08f, 660.0f, 880.0f, Wave::Triangle, e);
  Mono b = Blip(0.08f, 880.0f, 660.0f, Wave::Triangle, e);
  return Sequence({a, b}, 0.01);
}

Mono BounceSound() {
  // A light rubbery tick off the wall.
  Mono m = Blip(0.12f, 520.0f, 380.0f, Wave::Sine, {0.002f, 0.035f, 0.0f, 0.02f}, 0.05f);
  MixInto(m, Noise(0.02f, 12, Band::Mid, 2500.0f, 2500.0f, 2.0f, {0.001f, 0.005f, 0.0f, 0.005f}), 0.0, 0.5f);
  return m;
}

Mono BumperSound() {
  // A springy boing: a wobbling tone that settles.
  Osc osc, wob;
  const float len = 0.42f;
  Env e{0.003f, 0.12f, 0.0f, 0.05f};
  return Render(len, [&](float t) {
    float wobble = 1.0f + 0.12f * std::exp(-t / 0.15f) * wob.Next(18.0f, Wave::Sine);
    float hz = Glide(t, 180.0f, 330.0f, 0.08f) * wobble;
    return e.At(t, len) * (0.8f * osc.Next(hz, Wave::Triangle));
  });
}

Mono PopSound() {
  // A bubble pop: a very fast upward chirp with a tiny click.
  Mono m = Blip(0.09f, 380.0f, 1500.0f, Wave::Sine, {0.001f, 0.025f, 0.0f, 0.015f}, 0.03f);
  MixInto(m, Noise(0.015f, 13, Band::High, 3000.0f, 3000.0f, 0.7f, {0.0005f, 0.003f, 0.0f, 0.004f}), 0.0, 0.4f);
  return m;
}

Mono MetalPopSound() {
  // A small clang: an FM bell with an inharmonic ring that dies quickly.
  const float len = 0.6f, fc = 940.0f;
  Osc mod, ring;
  float phase = 0.0f;
  return Render(len, [&](float t) {
    float env = std::min(1.0f, t / 0.002f) * std::exp(-t / 0.14f) * std::min(1.0f, (len - t) / 0.05f);
    float index = 0.4f + 1.8f * std::exp(-t / 0.1f);
    float s = std::sin(kTwoPi * phase + index * mod.Next(fc * 1.41f, Wave::Sine));
    phase += fc / kRate;
    if (phase >= 1.0f) phase -= 1.0f;
    s += 0.4f * ring.Next(fc * 2.76f, Wave::Sine) * std::exp(-t / 0.06f);
    return env * s;
  });
}

Mono SpikePopSound() {
  // A prickly burst: bright noise snapping shut with a falling zap.
  Mono m = Noise(0.16f, 14, Band::High, 5000.0f, 2000.0f, 1.0f, {0.001f, 0.04f, 0.0f, 0.03f});
  MixInto(m, Blip(0.14f, 1400.0f, 500.0f, Wave::Square, {0.001f, 0.04f, 0.0f, 0.03f}), 0.0, 0.25f);
  return m;
}

Mono SpikeHitSound() {
  // A sharp metallic ting with a short scrape.
  Mono m = Chime(2093.0f, 0.35f, 1.0f);
  MixInto(m, Noise(0.05f, 15, Band::Mid, 4000.0f, 6000.0f, 3.0f, {0.001f, 0.015f, 0.0f, 0.01f}), 0.0, 0.6f);
  return m;
}

Mono LandSound() {
  // A soft thud as a bubble snaps into the grid.
  Mono m = Blip(0.12f, 170.0f, 95.0f, Wave::Sine, {0.002f, 0.04f, 0.0f, 0.03f}, 0.06f);
  MixInto(m, Noise(0.04f, 16, Band::Low, 1200.0f, 400.0f, 0.7f, {0.001f, 0.012f, 0.0f, 0.01f}), 0.0, 0.8f);
  return m;
}

Mono TouchedSound() {
  // A tiny tap: something was touched.
  return Blip(0.05f, 900.0f, 800.0f, Wave::Sine, {0.001f, 0.012f, 0.0f, 0.01f});
}

Mono DropSound() {
  // A short falling whistle: bubbles tumble away.
  return Blip(0.3f, 900.0f, 300.0f, Wave::Triangle, {0.01f, 0.1f, 0.0f, 0.06f});
}

Mono ExplosionSound() { return Boom(1.0f, 17, 90.0f, 38.0f, 2500.0f); }

Mono BombSound() {
  // The cannon's shot: a tight boom with a bright crack at the front.
  Mono m = Boom(0.6f, 18, 140.0f, 50.0f, 4000.0f);
  MixInto(m, Noise(0.05f, 19, Band::High, 3000.0f, 2000.0f, 0.8f, {0.0005f, 0.01f, 0.0f, 0.01f}), 0.0, 0.7f);
  return m;
}

Mono DeathActiveSound() {
  // An ominous wobbling buzz that sinks: danger has woken up.
  Osc a, b, trem;
  Svf lp;
  const float len = 0.7f;
  Env e{0.02f, 0.0f, 1.0f, 0.25f};
  return Render(len, [&](float t) {
    float hz = Glide(t, 130.0f, 75.0f, len);
    float s = 0.5f * (a.Next(hz, Wave::Saw) + b.Next(hz * 1.012f, Wave::Saw));
    float tremolo = 0.7f + 0.3f * trem.Next(9.0f, Wave::Sine);
    return e.At(t, len) * tremolo * lp.Low(s, 900.0f, 1.5f);
  });
}

Mono DeathHitSound() {
  // The death bubble goes off: a dark boom and a falling moan.
  Mono m = Boom(1.1f, 20, 70.0f, 30.0f, 1500.0f);
  MixInto(m, Blip(0.9f, 300.0f, 60.0f, Wave::Saw, {0.01f, 0.3f, 0.0f, 0.2f}), 0.0, 0.15f);
  return m;
}

Mono ZaviruzHitSound() {
  // A cheeky snatch: two quick falling squeaks.
  Env e{0.004f, 0.05f, 0.0f, 0.03f};
  Mono a = Blip(0.13f, 1400.0f, 500.0f, Wave::Square, e);
  Mono b = Blip(0.13f, 1300.0f, 420.0f, Wave::Square, e);
  Mono m = Sequence({a, b}, 0.04);
  Svf lp;
  for (float& s : m) s = lp.Low(s, 3000.0f);
  return m;
}

Mono ZaviruzLaughSound() {
  // "He-he-he-ho": short buzzy syllables stepping down.
  std::vector<Mono> parts;
  const float pitches[] = {520.0f, 480.0f, 440.0f, 400.0f, 330.0f};
  for (int i = 0; i < 5; ++i) {
    float len = i == 4 ? 0.32f : 0.13f;
    Vowel eh{550.0f, 1800.0f}, oh{450.0f, 900.0f};
    parts.push_back(Voice(len, pitches[i], pitches[i] * 0.9f, eh, i == 4 ? oh : eh, {0.008f, 0.08f, 0.3f, 0.04f}, 7.0f, 0.3f));
  }
  return Sequence(parts, 0.06);
}

// ---- results ----

Mono Fanfare(const std::vector<float>& notes, double step, float lastSeconds) {
  Mono m;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    bool last = i + 1 == notes.size();
    float len = last ? lastSeconds : static_cast<float>(step * 1.6);
    Env e{0.006f, last ? 0.6f : 0.15f, last ? 0.25f : 0.2f, last ? 0.35f : 0.05f};
    Mono n = Blip(len, Hz(notes[i]), Hz(notes[i]), Wave::Square, e);
    Svf lp;
    for (float& s : n) s = lp.Low(s, 2600.0f);
    MixInto(n, Chime(Hz(notes[i] + 12), len, 0.3f), 0.0, 0.4f);
    MixInto(m, n, step * i, 0.5f);
  }
  return m;
}

Mono Victory1Sound() { return Fanfare({72, 76, 79}, 0.1, 0.6f); }
Mono Victory2Sound() { return Fanfare({67, 72, 76, 79, 84}, 0.1, 0.8f); }

Mono Victory3Sound() {
  // The full win fanfare: a run up, then a held major chord.
  Mono m = Fanfare({60, 64, 67, 72, 67, 72, 76}, 0.11, 0.2f);
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
    Env e{0.01f, 0.8f, 0.3f, 0.5f};
    Mono c = Blip(1.4f, Hz(n), Hz(n), Wave::Triangle, e);
    Svf lp;
    for (float& s : c) s = lp.Low(s, 3500.0f);
    MixInto(c, Chime(Hz(n), 1.4f, 0.4f), 0.0, 0.5f);
    MixInto(m, c, 0.11 * 7, 0.3f);
  }
  return m;
}

Mono SadTune(const std::vector<float>& notes, double step) {
  // A gentle "wah-wah": soft notes stepping down, the last bending lower.
  Mono m;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    bool last = i + 1 == notes.size();
    float len = last ? 0.9f : static_cast<float>(step);
    Vowel oo{350.0f, 800.0f}, ah{700.0f, 1150.0f};
    Mono v = Voice(len, Hz(notes[i]), Hz(notes[i] - (last ? 1.5f : 0.0f)), oo, ah, {0.03f, 0.0f, 1.0f, 0.08f},
                   last ? 5.0f : 0.1f, last ? 0.25f : 0.0f);
    MixInto(m, v, step * i);
  }
  return m;
}

Mono Failed1Sound() { return SadTune({67, 66, 65, 64}, 0.32); }
Mono Failed2Sound() { return SadTune({64, 60}, 0.35); }

Mono TallyStarSound() {
  // A bright sparkle that rises: a star is counted.
  Mono m = Arpeggio({84, 88, 91}, 0.045, [](float n, std::size_t) { return Chime(Hz(n), 0.45f, 0.8f); });
  MixInto(m, Noise(0.2f, 21, Band::Mid, 7000.0f, 9000.0f, 3.0f, {0.005f, 0.06f, 0.0f, 0.05f}), 0.0, 0.2f);
  return m;
}

Mono ReadyGoSound() {
  // "Ready" (two calm notes) ... "Go!" (a bright chord).
  Mono m = Chime(Hz(72), 0.35f, 0.4f);
  MixInto(m, Chime(Hz(72), 0.35f, 0.4f), 0.4, 1.0f);
  for (float n : {79.0f, 84.0f, 88.0f}) MixInto(m, Chime(Hz(n), 0.8f, 0.7f), 0.85, 0.6f);
  return m;
}

// ---- interface ----

Mono PopupSound() {
  // A soft rising "whoop" as a panel slides in.
  return Blip(0.2f, 330.0f, 760.0f, Wave::Sine, {0.01f, 0.06f, 0.0f, 0.06f}, 0.12f);
}

Mono ButtonTapSound() { return Blip(0.045f, 1250.0f, 1100.0f, Wave::Sine, {0.001f, 0.012f, 0.0f, 0.01f}); }

Mono ButtonReleaseSound() {
  Mono m = Blip(0.07f, 760.0f, 640.0f, Wave::Triangle, {0.001f, 0.02f, 0.0f, 0.015f});
  MixInto(m, Blip(0.05f, 1520.0f, 1280.0f, Wave::Sine, {0.001f, 0.01f, 0.0f, 0.01f}), 0.0, 0.3f);
  return m;
}

Mono ArrowSound() { return Blip(0.06f, 1000.0f, 1300.0f, Wave::Sine, {0.002f, 0.02f, 0.0f, 0.02f}); }

Mono CoinSound() {
  // The classic two-step coin ping.
  Env e{0.001f, 0.12f, 0.0f, 0.04f};
  Mono m = Blip(0.07f, Hz(83), Hz(83), Wave::Square, {0.001f, 0.0f, 1.0f, 0.005f});
  MixInto(m, Blip(0.3f, Hz(88), Hz(88), Wave::Square, e), 0.07, 1.0f);
  Svf lp;
  for (float& s : m) s = lp.Low(s, 5000.0f);
  return m;
}

Mono MorphChangeSound() {
  // A wobbly shimmer: the question bubble changes colour.
  Osc a, w;
  const float len = 0.3f;
  Env e{0.01f, 0.1f, 0.0f, 0.06f};
  return Render(len, [&](float t) {
    float hz = Glide(t, 600.0f, 1200.0f, len) * (1.0f + 0.04f * w.Next(25.0f, Wave::Sine));
    return e.At(t, len) * a.Next(hz, Wave::Triangle);
  });
}

// ---- characters ----

Mono MamaHappySound() {
  // The mother's "Yay!": two rising sung syllables.
  Vowel ee{300.0f, 2300.0f}, ah{750.0f, 1200.0f};
  Mono m = Voice(0.16f, Hz(72), Hz(74), ee, ah, {0.01f, 0.0f, 1.0f, 0.04f}, 6.0f, 0.2f);
  MixInto(m, Voice(0.45f, Hz(76), Hz(79), ee, ah, {0.01f, 0.25f, 0.4f, 0.12f}, 6.0f, 0.35f), 0.18);
  return m;
}

Mono MamaSadSound() {
  // "Aww...": one sung syllable sinking.
  Vowel ah{750.0f, 1200.0f}, oo{350.0f, 800.0f};
  return Voice(0.8f, Hz(71), Hz(64), ah, oo, {0.03f, 0.4f, 0.4f, 0.2f}, 5.0f, 0.3f);
}

Mono KitCrySound() {
  // A kit's little whimper: two high sobs bending down.
  Vowel ee{400.0f, 2600.0f}, uh{500.0f, 1500.0f};
  Env e{0.02f, 0.15f, 0.3f, 0.06f};
  Mono a = Voice(0.26f, Hz(86), Hz(81), ee, uh, e, 9.0f, 0.4f);
  Mono b = Voice(0.36f, Hz(85), Hz(79), ee, uh, e, 9.0f, 0.5f);
  return Sequence({a, b}, 0.08);
}

Mono KitUnlockSound() {
  // A happy chirp and a ding: a kit is free.
  Mono m = Blip(0.12f, 900.0f, 1800.0f, Wave::Sine, {0.005f, 0.05f, 0.0f, 0.03f});
  MixInto(m, Chime(Hz(88), 0.5f, 0.6f), 0.1, 0.8f);
  MixInto(m, Chime(Hz(95), 0.4f, 0.4f), 0.16, 0.4f);
  return m;
}

// ---- lanterns ----

Mono LanternTapSound() {
  // A quick magical glissando.
  return Arpeggio({72, 76, 79, 84, 88}, 0.035, [](float n, std::size_t) { return Chime(Hz(n), 0.3f, 0.5f); });
}

Mono LanternFillSound() {
  // A soft bubbling rise as the gauge fills.
  Mono m = Arpeggio({67, 71, 74}, 0.06, [](float n, std::size_t) {
    return Blip(0.12f, Hz(n) * 0.8f, Hz(n), Wave::Sine, {0.005f, 0.04f, 0.0f, 0.03f});
  });
  MixInto(m, Chime(Hz(79), 0.35f, 0.3f), 0.18, 0.6f);
  return m;
}

Mono LanternFullSound() {
  // A sparkling chord: the lantern is ready.
  Mono m;
  for (float n : {84.0f, 88.0f, 91.0f, 96.0f}) MixInto(m, Chime(Hz(n), 0.9f, 0.6f), 0.0, 0.5f);
  MixInto(m, Noise(0.5f, 22, Band::Mid, 6000.0f, 9000.0f, 3.0f, {0.01f, 0.15f, 0.0f, 0.1f}), 0.0, 0.15f);
  return m;
}

// ---- powers ----

Mono VineSound() {
  // Rustling leaves and a rising wobbly growth.
  Mono m = Noise(0.8f, 23, Band::Mid, 1500.0f, 4000.0f, 2.0f, {0.05f, 0.0f, 1.0f, 0.3f});
  for (float& s : m) s *= 0.6f;
  Rng rng(24);
  for (float& s : m) s *= 0.5f + 0.5f * rng.Uniform();  // grainy, like leaves
  Osc a, w;
  Mono grow = Render(0.8f, [&](float t) {
    float hz = Glide(t, 200.0f, 520.0f, 0.8f) * (1.0f + 0.05f * w.Next(7.0f, Wave::Sine));
    return Env{0.05f, 0.0f, 1.0f, 0.25f}.At(t, 0.8f) * a.Next(hz, Wave::Triangle);
  });
  MixInto(m, grow, 0.0, 0.6f);
  return m;
}

Mono FireSound() {
  // A fiery whoosh with crackles.
  Mono m = Noise(0.8f, 25, Band::Low, 600.0f, 2500.0f, 0.9f, {0.04f, 0.3f, 0.0f, 0.2f});
  Rng rng(26);
  Mono crackle(Samples(0.8), 0.0f);
  for (int i = 0; i < 28; ++i) {
    std::size_t at = static_cast<std::size_t>(rng.Uniform() * 0.75f * crackle.size());
    // Crackles thin out as the flame dies.
    float g = (0.3f + 0.7f * rng.Uniform()) * std::exp(-static_cast<float>(Seconds(at)) / 0.35f);
    for (std::size_t k = 0; k < 200; ++k) crackle[at + k] += g * rng.Bipolar() * std::exp(-static_cast<float>(k) / 40.0f);
  }
  Svf soften;
  for (float& c : crackle) c = soften.Low(c, 6000.0f);
  MixInto(m, crackle, 0.0, 0.6f);
  MixInto(m, Boom(0.5f, 27, 110.0f, 55.0f, 900.0f), 0.0, 0.5f);
  return m;
}

Mono SunSound() {
  // Bright rays: a rising shimmer over a major triad.
  Mono m;
  for (float n : {76.0f, 79.0f, 84.0f}) {
    Osc a, v;
    float hz = Hz(n);
    MixInto(m, Render(0.9f, [&](float t) {
      float s = a.Next(Glide(t, hz * 0.5f, hz, 0.2f) * (1.0f + 0.006f * v.Next(6.0f, Wave::Sine)), Wave::Triangle);
      return Env{0.02f, 0.35f, 0.2f, 0.3f}.At(t, 0.9f) * s;
    }), 0.0, 0.4f);
  }
  MixInto(m, Noise(0.9f, 28, Band::Mid, 4000.0f, 8000.0f, 3.0f, {0.1f, 0.3f, 0.0f, 0.3f}), 0.0, 0.2f);
  return m;
}

Mono WaterSound() {
  // A splash washing across, with bubbles blipping in it.
  Mono m = Noise(0.9f, 29, Band::Mid, 3000.0f, 700.0f, 0.8f, {0.02f, 0.25f, 0.0f, 0.3f});
  Rng rng(30);
  for (int i = 0; i < 10; ++i) {
    float f = 500.0f + 700.0f * rng.Uniform();
    MixInto(m, Blip(0.06f, f, f * 2.2f, Wave::Sine, {0.002f, 0.02f, 0.0f, 0.02f}), 0.05 + 0.07 * i, 0.35f);
  }
  return m;
}

Mono Dragon1Sound() {
  // The dragon's roar: a growling low voice through an opening filter.
  Osc a, b, g;
  Svf lp;
  Rng rng(31);
  const float len = 1.2f;
  Env e{0.08f, 0.0f, 1.0f, 0.4f};
  return Render(len, [&](float t) {
    float hz = Glide(t, 90.0f, 70.0f, len);
    float growl = 0.6f + 0.4f * g.Next(27.0f, Wave::Sine);
    float s = (a.Next(hz, Wave::Saw) + 0.7f * b.Next(hz * 1.5f, Wave::Saw) + 0.3f * rng.Bipolar()) * growl;
    float cutoff = 400.0f + 1400.0f * std::sin(kPi * std::min(1.0f, t / len));
    // Driven into a soft clip: a throatier roar, and without its resonant spikes it is as loud as
    // the other powers below the same peak.
    return e.At(t, len) * std::tanh(0.8f * lp.Low(s, cutoff, 2.0f));
  });
}

Mono Dragon2Sound() {
  // The dragon's blast: the boom lands with the fire and water it lets loose, a whoosh trails it
  // (a swell before the boom put the impact half a second after the blast on screen).
  Mono m = Boom(1.0f, 33, 110.0f, 40.0f, 3000.0f);
  MixInto(m, Noise(0.6f, 32, Band::Mid, 400.0f, 3000.0f, 1.0f, {0.01f, 0.3f, 0.35f, 0.2f}), 0.02, 0.6f);
  return m;
}

// ---- combos and fireworks ----

Mono Combo(const std::vector<float>& notes) {
  Mono m = Arpeggio(notes, 0.07, [](float n, std::size_t) {
    Mono c = Chime(Hz(n), 0.5f, 0.7f);
    MixInto(c, Blip(0.25f, Hz(n), Hz(n), Wave::Square, {0.003f, 0.06f, 0.0f, 0.05f}), 0.0, 0.15f);
    return c;
  });
  return m;
}

Mono Combo1Sound() { return Combo({72, 76, 79}); }
Mono Combo2Sound() { return Combo({74, 77, 81, 86}); }
Mono Combo3Sound() { return Combo({76, 79, 83, 88, 91}); }
Mono Combo4Sound() { return Combo({77, 81, 84, 89, 93, 96}); }

Mono FireworkShootSound() {
  // A rising whistle trailing sparks.
  Mono m = Blip(0.6f, 700.0f, 2100.0f, Wave::Sine, {0.02f, 0.0f, 1.0f, 0.15f});
  MixInto(m, Noise(0.6f, 34, Band::Mid, 2000.0f, 5000.0f, 1.5f, {0.02f, 0.0f, 1.0f, 0.2f}), 0.0, 0.25f);
  return m;
}

Mono FireworkBurstSound() {
  // A pop of the shell and a shower of crackles.
  Mono m = Boom(0.7f, 35, 160.0f, 60.0f, 3500.0f);
  Rng rng(36);
  for (int i = 0; i < 40; ++i) {
    double at = 0.08 + 0.8 * rng.Uniform();
    float g = 0.15f + 0.35f * rng.Uniform() * static_cast<float>(1.0 - at);
    MixInto(m, Noise(0.02f, 100 + i, Band::High, 4000.0f, 4000.0f, 1.0f, {0.0005f, 0.004f, 0.0f, 0.005f}), at, g);
  }
  return m;
}

}  // namespace

const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      {"throw", "sfxThrow", ThrowSound},
      {"swap", "sfxSwap", SwapSound},
      {"bounce", "sfxBounce", BounceSound},
      {"bumper_hit", "sfxBounceHit", BumperSound},
      {"pop", "sfxPop", PopSound},
      {"metal_pop", "sfxMetalPop", MetalPopSound},
      {"spike_pop", "sfxSpikePop", SpikePopSound},
      {"spike_hit", "sfxSpikeHit", SpikeHitSound},
      {"land", "sfxBubbleLand", LandSound},
      {"touched", "sfxTouched", TouchedSound},
      {"drop", "sfxDrop", DropSound},
      {"explosion", "sfxExplosion", ExplosionSound},
      {"bomb", "sfxBomb", BombSound},
      {"death_active", "sfxDeathActive", DeathActiveSound},
      {"death_hit", "sfxDeathHit", DeathHitSound},
      {"zaviruz_hit", "sfxZavIruzHit", ZaviruzHitSound},
      {"zaviruz_laugh", "sfxZavIruzLaugh", ZaviruzLaughSound},
      {"victory_1", "sfxVictory1", Victory1Sound},
      {"victory_2", "sfxVictory2", Victory2Sound},
      {"victory_3", "sfxVictory3", Victory3Sound},
      {"failed_1", "sfxFailed1", Failed1Sound},
      {"failed_2", "sfxFailed2", Failed2Sound},
      {"star_tally", "sfxTallyStar", TallyStarSound},
      {"ready_go", "sfxReadyGo", ReadyGoSound},
      {"popup", "sfxPopupApprear", PopupSound},
      {"button_tap", "sfxButtonTap", ButtonTapSound},
      {"button_release", "sfxButtonRelease", ButtonReleaseSound},
      {"arrow", "sfxArrow", ArrowSound},
      {"coin", "sfxCoin", CoinSound},
      {"morph_change", "sfxMorphChange", MorphChangeSound},
      {"mama_happy", "sfxMama[0]", MamaHappySound},
      {"mama_sad", "sfxMama[1]", MamaSadSound},
      {"kit_cry", "sfxKits[0]", KitCrySound},
      {"kit_unlock", "sfxKits[1]", KitUnlockSound},
      {"lantern_tap", "sfxLantern[0]", LanternTapSound},
      {"lantern_fill", "sfxLantern[1]", LanternFillSound},
      {"lantern_full", "sfxLantern[2]", LanternFullSound},
      {"power_vine", "sfxEffect[0]", VineSound},
      {"power_fire", "sfxEffect[1]", FireSound},
      {"power_sun", "sfxEffect[2]", SunSound},
      {"power_water", "sfxEffect[3]", WaterSound},
      {"power_dragon_1", "sfxEffect[4]", Dragon1Sound},
      {"power_dragon_2", "sfxEffect[5]", Dragon2Sound},
      {"combo_1", "sfxCombo[0]", Combo1Sound},
      {"combo_2", "sfxCombo[1]", Combo2Sound},
      {"combo_3", "sfxCombo[2]", Combo3Sound},
      {"combo_4", "sfxCombo[3]", Combo4Sound},
      {"firework_burst", "sfxFirework[0]", FireworkBurstSound},
      {"firework_shoot", "sfxFirework[1]", FireworkShootSound},
  };
  return effects;
}

}  // namespace sfx
