/*
 * Composes three eight-bar loops. Each function derives its note lengths from the tempo, opens a
 * Loop of exactly eight bars, lays the melody over it with PlayLine, then walks the bars adding
 * chords, bass and drums from that bar's chord. Notes, echoes and drum tails that run past the end
 * wrap round to the start of the Loop buffer, which hides the seam. Master must come after
 * everything else.
 */
#include "tools/soundgen/Music.h"

#include <sstream>
#include <string>
#include <vector>

namespace soundgen {

namespace {

// Plays a line written as tokens on a step grid: a note name starts a note, "-" holds the one before,
// "." is a rest. `echo` adds a quieter copy a dotted eighth later for a sense of space.
void PlayLine(Synth& s, const std::string& line, double step, const Voice& v, float gain, double echo = 0) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    for (size_t i = 0; i < tokens.size(); ++i) {
        // The holds, the rests and any token that is not a note give -1 and are passed over, but
        // they still take up a step, because time comes from the token's position.
        int n = NoteNumber(tokens[i]);
        if (n < 0) continue;
        // Counts the note's own step plus the holds after it: "A5 - - G5" gives A5 a length of 3.
        size_t len = 1;
        while (i + len < tokens.size() && tokens[i + len] == "-") ++len;
        double start = static_cast<double>(i) * step;
        // Sounding for 92 percent of the written time leaves a small gap, so repeated notes are
        // struck anew.
        double dur = static_cast<double>(len) * step * 0.92;
        s.Note(start, dur, n, v, gain);
        if (echo > 0) s.Note(start + echo, dur, n, v, gain * 0.3f);
    }
}

// Triad of a chord name ("C", "Am", "F#", "Bb", "E" ...) from a root in octave 3.
std::vector<int> Triad(const std::string& chord) {
    // A trailing "m" marks a minor chord. The flat in "Bb" is part of the root and stays with it.
    bool minor = chord.size() > 1 && chord.back() == 'm';
    std::string root = minor ? chord.substr(0, chord.size() - 1) : chord;
    // The root must be a readable note name. "Am" becomes "A3", number 57, and the chord 57, 60,
    // 64; a major chord has its third at +4 instead.
    int r = NoteNumber(root + "3");
    return {r, r + (minor ? 3 : 4), r + 7};
}

}  // namespace

Synth MakeLobbyMusic() {
    // At 118 beats a minute a beat is about 0.508 s and the whole loop about 16.3 s.
    const double beat = 60.0 / 118;
    const double bar = beat * 4, eighth = beat / 2;
    Synth s = Synth::Loop(bar * 8, 0x10bb1);
    const std::vector<std::string> chords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G"};

    // Voice values are given by position, so changing the order of the fields in Voice would
    // change these sounds without a compile error in many cases.
    Voice lead{Wave::Square, 0.01f, 0.15f, 0.55f, 0.12f, 0.25f, 3200.f, 0.15f, 5.f};
    // Eight tokens make a bar, and the 64 here fill the eight bars exactly. The space that ends
    // the first string keeps its last token apart from the next string's first. The echo follows
    // three eighths behind.
    PlayLine(s,
             "G5 - E5 - C5 - E5 G5  A5 - - G5 E5 - C5 -  F5 - A5 - C6 - A5 F5  G5 - - - D5 - . . "
             "G5 - E5 - C5 - E5 G5  C6 - B5 A5 E5 - A5 -  F5 - E5 D5 A5 - F5 -  G5 - - - B4 - D5 -",
             eighth, lead, 0.22f, eighth * 3);

    Voice bell{Wave::Sine, 0.002f, 0.3f, 0.0f, 0.2f, 0.5f, 6000.f};
    Voice pad{Wave::Saw, 0.25f, 0.4f, 0.7f, 0.4f, 0.5f, 1400.f, 0, 5, 1, 9.f};
    Voice bass{Wave::Triangle, 0.005f, 0.2f, 0.8f, 0.05f, 0.5f, 2000.f};
    for (int b = 0; b < 8; ++b) {
        double t0 = b * bar;
        // One chord per bar, so the chord list needs an entry for each of the eight bars.
        std::vector<int> tri = Triad(chords[static_cast<size_t>(b)]);
        // Triad builds from octave 3; the pad plays an octave higher, leaving the low range to the
        // bass.
        for (int n : tri) s.Note(t0, bar * 0.96, n + 12, pad, 0.07f);
        // A soft arpeggio of the chord in the upper octave, on the off-beats.
        for (int k = 0; k < 4; ++k)
            s.Note(t0 + k * beat + eighth, eighth, tri[static_cast<size_t>(k % 3)] + 24, bell, 0.08f);
        int root = tri[0] - 12;
        // Semitones above the bass root, one per eighth: 7 is the fifth and 12 the octave.
        const int walk[8] = {0, 0, 12, 0, 7, 0, 12, 7};
        for (int k = 0; k < 8; ++k) s.Note(t0 + k * eighth, eighth * 0.8, root + walk[k], bass, 0.3f);
        // Kick on the first and third beats, snare on the second and fourth. The hats below are
        // louder between the beats.
        s.Kick(t0, 0.55f);
        s.Kick(t0 + 2 * beat, 0.5f);
        s.Snare(t0 + beat, 0.22f);
        s.Snare(t0 + 3 * beat, 0.22f);
        for (int k = 0; k < 8; ++k) s.Hat(t0 + k * eighth, k % 2 ? 0.1f : 0.06f, false);
    }
    s.Master(0.8f);
    return s;
}

Synth MakeBattleMusic() {
    // At 140 beats a minute the loop lasts about 13.7 s.
    const double beat = 60.0 / 140;
    const double bar = beat * 4, eighth = beat / 2, sixteenth = beat / 4;
    Synth s = Synth::Loop(bar * 8, 0xba771e);
    const std::vector<std::string> chords = {"Am", "F", "C", "G", "Am", "F", "G", "E"};

    Voice lead{Wave::Square, 0.005f, 0.1f, 0.6f, 0.08f, 0.5f, 4200.f, 0.12f, 6.f, 1.2f};
    // Again 64 eighth-note tokens, eight for each chord above, so a change to the tune has to keep
    // that count or it drifts off the harmony.
    PlayLine(s,
             "E5 - A5 - C6 - B5 A5  C6 - - A5 F5 - A5 C6  G5 - E5 - G5 - C6 -  B5 - A5 G5 D5 - G5 - "
             "E5 - A5 - C6 - E6 -  F6 - E6 D6 C6 - A5 -  B5 - D6 - G5 - B5 -  G#5 - - B5 E6 - D6 B5",
             eighth, lead, 0.2f, eighth * 3);

    Voice arp{Wave::Square, 0.002f, 0.06f, 0.2f, 0.03f, 0.125f, 3000.f};
    Voice bass{Wave::Saw, 0.003f, 0.12f, 0.7f, 0.04f, 0.5f, 900.f, 0, 5, 2.f};
    Voice pad{Wave::Saw, 0.08f, 0.3f, 0.5f, 0.2f, 0.5f, 1100.f, 0, 5, 1, 12.f};
    for (int b = 0; b < 8; ++b) {
        double t0 = b * bar;
        std::vector<int> tri = Triad(chords[static_cast<size_t>(b)]);
        if (chords[static_cast<size_t>(b)] == "E") tri[1] = tri[0] + 4;  // the major dominant leads home
        for (int n : tri) s.Note(t0, bar * 0.95, n + 12, pad, 0.05f);
        // Root, third, fifth, third: one up-and-down figure per beat, repeated four times a bar in
        // sixteenths.
        const int order[4] = {0, 1, 2, 1};
        for (int k = 0; k < 16; ++k)
            s.Note(t0 + k * sixteenth, sixteenth * 0.7, tri[static_cast<size_t>(order[k % 4])] + 24, arp,
                   0.06f);
        int root = tri[0] - 12;
        // The bass repeats its root and jumps an octave on the third, sixth and eighth notes of
        // the bar.
        const int pump[8] = {0, 0, 12, 0, 0, 12, 0, 12};
        for (int k = 0; k < 8; ++k) s.Note(t0 + k * eighth, eighth * 0.7, root + pump[k], bass, 0.32f);
        for (int k = 0; k < 4; ++k) s.Kick(t0 + k * beat, 0.7f);
        s.Snare(t0 + beat, 0.45f);
        s.Snare(t0 + 3 * beat, 0.45f);
        // The accent falls on the third sixteenth of each beat, halfway between two kicks. The
        // open hat below joins the last of these accents.
        for (int k = 0; k < 16; ++k) s.Hat(t0 + k * sixteenth, k % 4 == 2 ? 0.13f : 0.06f, false);
        s.Hat(t0 + 3 * beat + eighth, 0.1f, true);
        // Two extra snares on the last two sixteenths, the second louder, lead back into the start
        // of the loop.
        if (b == 7) {
            s.Snare(t0 + 3 * beat + sixteenth * 2, 0.3f);
            s.Snare(t0 + 3 * beat + sixteenth * 3, 0.35f);
        }
    }
    // Placed at time 0, so it is heard each time the loop comes round.
    s.Crash(0, 0.25f);
    s.Master(0.82f);
    return s;
}

Synth MakeBossMusic() {
    // At 150 beats a minute a beat is 0.4 s and the loop 12.8 s.
    const double beat = 60.0 / 150;
    const double bar = beat * 4, eighth = beat / 2, sixteenth = beat / 4;
    Synth s = Synth::Loop(bar * 8, 0xb055);
    // The A is major, and its C sharp also appears in the melody of the fourth and eighth bars.
    const std::vector<std::string> chords = {"Dm", "Bb", "C", "A", "Dm", "Bb", "C", "A"};

    Voice lead{Wave::Saw, 0.01f, 0.2f, 0.7f, 0.1f, 0.5f, 2600.f, 0.25f, 6.5f, 1.8f, 8.f};
    // One eighth per token, 64 in all. The "C#" and "Bb" spellings are read by NoteNumber.
    PlayLine(s,
             "D5 - - - F5 - E5 D5  D5 - - - A4 - Bb4 -  C5 - - - E5 - G5 -  A5 - - - C#5 - E5 - "
             "D6 - C6 - A5 - F5 -  G5 - F5 - D5 - F5 -  E5 - G5 - C6 - Bb5 -  A5 - - - C#6 - E6 -",
             eighth, lead, 0.2f, eighth * 3);

    Voice bass{Wave::Saw, 0.002f, 0.08f, 0.6f, 0.03f, 0.5f, 700.f, 0, 5, 3.f};
    Voice stab{Wave::Square, 0.004f, 0.15f, 0.0f, 0.1f, 0.3f, 1800.f, 0, 5, 1.5f};
    for (int b = 0; b < 8; ++b) {
        double t0 = b * bar;
        std::vector<int> tri = Triad(chords[static_cast<size_t>(b)]);
        int root = tri[0] - 12;
        // A galloping bass: two sixteenths and an eighth, with the octave on every beat's last note.
        for (int k = 0; k < 4; ++k) {
            double tb = t0 + k * beat;
            s.Note(tb, sixteenth * 0.8, root, bass, 0.34f);
            s.Note(tb + sixteenth, sixteenth * 0.8, root, bass, 0.3f);
            s.Note(tb + eighth, eighth * 0.8, root + 12, bass, 0.32f);
        }
        // Two short chord hits per bar, at the start and two and a half beats in. Kicks below fall
        // on the same moments, so shift them together.
        for (int n : tri) {
            s.Note(t0, eighth, n + 12, stab, 0.06f);
            s.Note(t0 + 2.5 * beat, eighth, n + 12, stab, 0.05f);
        }
        s.Kick(t0, 0.75f);
        s.Kick(t0 + beat * 0.75, 0.5f);
        s.Kick(t0 + 2 * beat, 0.75f);
        s.Kick(t0 + 2.5 * beat, 0.55f);
        s.Snare(t0 + beat, 0.5f);
        s.Snare(t0 + 3 * beat, 0.5f);
        for (int k = 0; k < 8; ++k) s.Hat(t0 + k * eighth, k % 2 ? 0.12f : 0.07f, false);
        // The last beat of the loop is filled with four toms falling from 220 to 110 Hz, ahead of
        // the crash at the start.
        if (b == 7) {
            const float toms[4] = {220, 180, 140, 110};
            for (int k = 0; k < 4; ++k) s.Tom(t0 + 3 * beat + k * sixteenth, toms[k], 0.45f);
        }
    }
    s.Crash(0, 0.3f);
    s.Master(0.82f);
    return s;
}

}  // namespace soundgen
