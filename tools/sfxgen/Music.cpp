/*
 * Writes two songs as note text and renders each into one finished stereo loop. RenderSong walks
 * the bars, turns melody and chord text into instrument sounds and adds them to five circular
 * tracks of equal length. Once the bars are placed, it adds echo to lead and arpeggio, pans the
 * tracks into one buffer and levels the result. The table at the end holds function pointers, so
 * looking it up renders nothing.
 */
#include "tools/sfxgen/Music.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/sfxgen/Master.h"
#include "tools/sfxgen/Score.h"
#include "tools/sfxgen/Voices.h"

namespace sfx {
namespace {

// ---- instruments ----

Mono Lead(float midi, double seconds, float velocity) {
  // A soft square-triangle blend with a gentle delayed vibrato.
  float len = static_cast<float>(seconds) + 0.08f;
  // Oscillators and filter carry state from sample to sample, so they live outside the lambda and
  // are captured by reference. The extra 0.08 s in the length equals the release, so the fade-out
  // starts where the written note ends.
  Osc tri, sq, vib;
  Svf lp;
  float hz = Hz(midi);
  Env e{0.01f, 0.25f, 0.65f, 0.08f};
  return Render(len, [&](float t) {
    // Vibrato depth is 0 up to 0.15 s, then grows to 0.12 semitone at 0.35 s, so short notes stay
    // steady.
    float depth = std::min(1.0f, std::max(0.0f, t - 0.15f) / 0.2f) * 0.12f;
    float f = hz * std::pow(2.0f, depth * vib.Next(5.5f, Wave::Sine) / 12.0f);
    float s = 0.7f * tri.Next(f, Wave::Triangle) + 0.3f * sq.Next(f, Wave::Square);
    return velocity * e.At(t, len) * lp.Low(s, 3200.0f);
  });
}

// Takes no note length: the chime rings for its own time and may overlap the notes that follow.
Mono Bell(float midi, float velocity) {
  Mono m = Chime(Hz(midi), 0.5f, 0.3f);
  for (float& s : m) s *= velocity;
  return m;
}

Mono Bass(float midi, double seconds, float velocity) {
  // Long notes end a little early and short ones run slightly over: 1.2 s becomes 1.11 s, 0.25 s
  // becomes 0.255 s.
  float len = static_cast<float>(seconds) * 0.9f + 0.03f;
  Osc tri, sub;
  Svf lp;
  float hz = Hz(midi);
  Env e{0.005f, 0.3f, 0.5f, 0.04f};
  return Render(len, [&](float t) {
    float s = 0.6f * tri.Next(hz, Wave::Triangle) + 0.5f * sub.Next(hz, Wave::Sine);
    return velocity * e.At(t, len) * lp.Low(s, 900.0f);
  });
}

Mono Kick() {
  Osc osc;
  const float len = 0.22f;
  // With sustain 0 the level falls as exp(-t / 0.07) after the attack; about 4% is left at the
  // end, which the release takes smoothly to zero.
  Env e{0.001f, 0.07f, 0.0f, 0.03f};
  return Render(len, [&](float t) { return e.At(t, len) * osc.Next(Glide(t, 150.0f, 48.0f, 0.06f), Wave::Sine); });
}

Mono Snare(std::uint32_t seed) {
  Mono m = Noise(0.16f, seed, Band::Mid, 1800.0f, 1400.0f, 0.9f, {0.001f, 0.04f, 0.0f, 0.03f});
  MixInto(m, Blip(0.08f, 220.0f, 180.0f, Wave::Sine, {0.001f, 0.025f, 0.0f, 0.02f}), 0.0, 0.5f);
  return m;
}

Mono Hat(std::uint32_t seed) { return Noise(0.05f, seed, Band::High, 7500.0f, 7500.0f, 0.8f, {0.001f, 0.012f, 0.0f, 0.01f}); }

// ---- arrangement ----

struct Song {
  double bpm;
  // Both lists below need at least this many entries, and each chord at least one note, because
  // RenderSong indexes them without a check.
  int bars;
  std::vector<std::string> melody;  // one line per bar, eighths
  std::vector<std::string> chords;  // one chord per bar, root first ("C3 E3 G3")
  bool busy;                        // bouncier bass and drums for play
};

std::vector<float> ChordNotes(const std::string& chord) {
  std::vector<float> notes;
  std::size_t pos = 0;
  while (pos < chord.size()) {
    std::size_t end = chord.find(' ', pos);
    if (end == std::string::npos) end = chord.size();
    // Repeated spaces give an empty piece, which is skipped; a malformed name throws from
    // NoteNumber.
    if (end > pos) notes.push_back(NoteNumber(chord.substr(pos, end - pos)));
    pos = end + 1;
  }
  return notes;
}

Mono RenderSong(const Song& song) {
  const double beatsPerBar = 4.0;
  const std::size_t loop = Samples(song.bars * beatsPerBar * 60.0 / song.bpm);
  const double spb = 60.0 / song.bpm;
  // Separate tracks let echo, gain and pan differ by instrument. All share one loop length, so
  // they stay aligned when mixed.
  Track lead(song.bpm, loop), arp(song.bpm, loop), bass(song.bpm, loop), drums(song.bpm, loop), hats(song.bpm, loop);

  for (int bar = 0; bar < song.bars; ++bar) {
    double at = bar * beatsPerBar;
    // ParseLine counts beats from the start of its own line, so the bar's offset is added here.
    for (const Note& n : ParseLine(song.melody[bar], 0.9f))
      lead.Add(Lead(n.midi, n.beats * spb, n.velocity), at + n.beat, 1.0f);

    std::vector<float> chord = ChordNotes(song.chords[bar]);
    float root = chord[0], fifth = chord[0] + 7.0f;
    // Arpeggio of the chord an octave up, in eighths: 1 3 5 3 1 3 5 3.
    const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
      // Steps 2 and 6 go up a second octave. C3 E3 G3 (48 52 55) starts 60, 64, 79, 64. The modulo
      // lets a chord have fewer than three notes.
      float n = chord[order[i] % chord.size()] + 12.0f + (i == 2 || i == 6 ? 12.0f : 0.0f);
      arp.Add(Bell(n, i % 2 ? 0.45f : 0.6f), at + 0.5 * i, 1.0f);
    }

    if (song.busy) {
      // Bouncing eighths: root, root, octave, root, fifth, octave.
      const float line[] = {root, -1, root, root + 12, root, -1, fifth, root + 12};
      // Negative entries are rests and are tested before the octave drop. A root of G2 (43) plays
      // 31, rest, 31, 43, 31, rest, 38, 43.
      for (int i = 0; i < 8; ++i)
        if (line[i] >= 0) bass.Add(Bass(line[i] - 12.0f, 0.5 * spb, i % 2 ? 0.7f : 1.0f), at + 0.5 * i, 1.0f);
      for (double b : {0.0, 1.5, 2.0}) drums.Add(Kick(), at + b, 1.0f);
      // Noise seeds depend only on position. With 16 bars the backbeat uses 40 to 55, the fill 95
      // and the hats 200 upward, so the ranges stay apart.
      for (double b : {1.0, 3.0}) drums.Add(Snare(40 + bar), at + b, 0.55f);
      if (bar == song.bars - 1)  // a small fill that leads back into the top of the loop
        for (double b : {3.5, 3.75}) drums.Add(Snare(80 + bar), at + b, 0.35f);
      for (int i = 0; i < 8; ++i) hats.Add(Hat(200 + bar * 8 + i), at + 0.5 * i, i % 2 ? 0.6f : 0.35f);
    } else {
      // The three bass notes take 1.5, 0.5 and 2 beats and so fill the bar's four.
      bass.Add(Bass(root - 12.0f, 1.5 * spb, 1.0f), at, 1.0f);
      bass.Add(Bass(root - 12.0f, 0.5 * spb, 0.6f), at + 1.5, 1.0f);
      bass.Add(Bass(fifth - 12.0f, 2.0 * spb, 0.85f), at + 2.0, 1.0f);
      for (double b : {0.0, 2.0}) drums.Add(Kick(), at + b, 0.8f);
      for (double b : {1.0, 3.0}) drums.Add(Snare(40 + bar), at + b, 0.3f);
      for (int i = 0; i < 4; ++i) hats.Add(Hat(200 + bar * 4 + i), at + 0.5 + i, 0.4f);
    }
  }
  // Echo must follow the last Add, as it reads the whole loop, including sound that wrapped from
  // the end.
  lead.Echo(0.75, 0.3f, 0.25f);
  arp.Echo(0.5, 0.25f, 0.2f);

  Mono stereo;
  MixStereo(stereo, lead, 0.55f, -0.1f);
  MixStereo(stereo, arp, 0.22f, 0.35f);
  MixStereo(stereo, bass, 0.6f, 0.0f);
  MixStereo(stereo, drums, 0.5f, 0.0f);
  MixStereo(stereo, hats, 0.12f, 0.3f);
  // Levelling comes after the full mix, since the gain depends on the summed peak and RMS.
  FinishMusic(stereo);
  return stereo;
}

// Each melody line adds up to 8 eighths, as in 2+2+1+1+2. A longer line would spill into the next
// bar, or from the last bar into the first.
Mono MenuMusic() {
  // Relaxed, 100 beats per minute, C major: 16 bars, 38.4 s.
  Song song{100.0, 16,
            {"E5/2 G5/2 A5/1 G5/1 E5/2", "D5/2 G4/2 B4/2 D5/2", "C5/3 E5/1 A5/2 G5/2", "F5/2 E5/1 D5/1 C5/4",
             "E5/2 G5/2 C6/2 B5/1 A5/1", "G5/3 D5/1 B4/4", "A5/2 G5/1 F5/1 E5/2 D5/2", "D5/4 -/2 G4/2",
             "A4/2 C5/2 E5/2 A5/2", "G5/2 F5/2 E5/2 C5/2", "E5/3 D5/1 C5/2 E5/2", "D5/6 -/2",
             "F5/2 A5/2 C6/2 A5/2", "G5/2 B5/2 D6/2 B5/2", "C6/3 G5/1 E5/2 D5/2", "C5/4 -/2 G4/2"},
            {"C3 E3 G3", "G2 B2 D3", "A2 C3 E3", "F2 A2 C3", "C3 E3 G3", "G2 B2 D3", "F2 A2 C3", "G2 B2 D3",
             "A2 C3 E3", "F2 A2 C3", "C3 E3 G3", "G2 B2 D3", "F2 A2 C3", "G2 B2 D3", "C3 E3 G3", "C3 E3 G3"},
            false};
  return RenderSong(song);
}

// The final D5 falls on beat offset 3 of the last bar (4 + 2 eighths before it) and leads back to
// the opening B4.
Mono GameMusic() {
  // Bouncy, 120 beats per minute, G major: 16 bars, 32 s.
  Song song{120.0, 16,
            {"B4/1 D5/1 G5/2 F#5/1 G5/1 A5/2", "F#5/2 D5/2 A4/2 D5/2", "E5/1 G5/1 B5/2 A5/1 G5/1 E5/2",
             "G5/2 E5/1 C5/1 E5/4", "B5/1 A5/1 G5/2 D5/2 G5/2", "A5/3 F#5/1 D5/4", "E5/2 G5/2 C6/2 B5/1 A5/1",
             "A5/4 -/2 D5/2", "E5/2 G5/2 B5/2 A5/2", "G5/1 E5/1 C5/2 E5/2 G5/2", "D5/2 G5/2 B5/3 A5/1",
             "A5/6 -/2", "C6/2 B5/1 A5/1 G5/2 E5/2", "F#5/2 A5/2 D6/2 C6/1 A5/1", "B5/3 A5/1 G5/2 D5/2",
             "G5/4 -/2 D5/2"},
            {"G2 B2 D3", "D3 F#3 A3", "E2 G2 B2", "C3 E3 G3", "G2 B2 D3", "D3 F#3 A3", "C3 E3 G3", "D3 F#3 A3",
             "E2 G2 B2", "C3 E3 G3", "G2 B2 D3", "D3 F#3 A3", "C3 E3 G3", "D3 F#3 A3", "G2 B2 D3", "G2 B2 D3"},
            true};
  return RenderSong(song);
}

}  // namespace

const std::vector<Loop>& MusicLoops() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<Loop> loops = {
      {"music_menu", "menuMusic", MenuMusic},
      {"music_game", "gameMusic", GameMusic},
  };
  return loops;
}

}  // namespace sfx
