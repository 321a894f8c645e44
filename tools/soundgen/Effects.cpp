/*
 * Renders each sound effect into its own one-shot Synth and returns them all with their names. A
 * recipe layers pitch sweeps, notes and noise bursts at start times in seconds, and the buffer
 * grows to fit the last of them. Blip supplies the short plucked voice that recipes adjust by
 * copy. Master comes last in each recipe, because it saturates and scales just what is already in
 * the buffer.
 */
#include "tools/soundgen/Effects.h"

namespace soundgen {

namespace {

// With sustain at 0 the sound dies once the decay is over, however long the note is, so recipes
// that want held notes raise sustain. The duty matters to square waves alone; for other waves the
// 0.5 passed in has no effect.
Voice Blip(Wave w, float duty, float decay) {
    Voice v;
    v.wave = w;
    v.duty = duty;
    v.attack = 0.002f;
    v.decay = decay;
    v.sustain = 0.f;
    v.release = 0.02f;
    v.cutoff = 7000.f;
    return v;
}

Synth PopupOpen() {
    Synth s = Synth::OneShot(11);
    Voice v = Blip(Wave::Square, 0.25f, 0.09f);
    // A quick rise in pitch, then a C6 sine with a quieter G5 square beneath it exactly when the
    // sweep ends at 0.05 s.
    s.Sweep(0, 0.05, 520, 880, v, 0.5f);
    s.Note(0.05, 0.08, 84, Blip(Wave::Sine, 0.5f, 0.12f), 0.45f);
    s.Note(0.05, 0.06, 79, v, 0.2f);
    s.Master(0.7f);
    return s;
}

Synth PopupClose() {
    Synth s = Synth::OneShot(12);
    Voice v = Blip(Wave::Square, 0.25f, 0.09f);
    // Falls one octave, 760 to 380 Hz, the reverse gesture of PopupOpen. The closing G4 enters at
    // 0.055 s, before the fall is finished, so the two blend.
    s.Sweep(0, 0.07, 760, 380, v, 0.5f);
    s.Note(0.055, 0.06, 67, Blip(Wave::Sine, 0.5f, 0.1f), 0.35f);
    s.Master(0.62f);
    return s;
}

Synth GetItem() {
    Synth s = Synth::OneShot(13);
    Voice v = Blip(Wave::Square, 0.5f, 0.08f);
    // Raised from Blip's 0 so that the two notes ring for their full length instead of fading
    // after 0.08 s.
    v.sustain = 0.5f;
    v.release = 0.12f;
    s.Note(0, 0.05, 83, v, 0.45f);     // B5
    s.Note(0.06, 0.16, 88, v, 0.45f);  // E6
    // A faint sine an octave above the second note, with the same start and length, adds sparkle.
    s.Note(0.06, 0.16, 100, Blip(Wave::Sine, 0.5f, 0.25f), 0.15f);
    s.Master(0.72f);
    return s;
}

// The variant indexes the tables of three below, so it must be 0, 1 or 2. It also sets the seed
// and lengthens the fall: 0.2, 0.24 and 0.28 s.
Synth MonsterDie(int variant) {
    Synth s = Synth::OneShot(20 + static_cast<uint64_t>(variant));
    Voice v = Blip(Wave::Square, 0.5f, 0.22f);
    v.drive = 2.f;
    const float from[3] = {620, 480, 760};
    const float to[3] = {90, 70, 120};
    s.Sweep(0, 0.2 + 0.04 * variant, from[variant], to[variant], v, 0.5f);
    s.NoiseBurst(0, 0.22, 5000, 600, 0.7f, 14);
    // The third variant gets an extra saw fall that starts 0.03 s late, as a second layer over the
    // square.
    if (variant == 2) s.Sweep(0.03, 0.12, 1200, 300, Blip(Wave::Saw, 0.5f, 0.12f), 0.25f);
    s.Master(0.75f);
    return s;
}

Synth MonsterHit() {
    Synth s = Synth::OneShot(30);
    // A decay of 40 takes the noise down to about 9 percent by the end of its 0.06 s, which makes
    // it a tap rather than a hiss.
    s.NoiseBurst(0, 0.06, 6000, 1500, 0.8f, 40);
    s.Sweep(0, 0.05, 300, 150, Blip(Wave::Square, 0.5f, 0.05f), 0.4f);
    s.Master(0.6f);
    return s;
}

Synth BossDie() {
    Synth s = Synth::OneShot(31);
    s.NoiseBurst(0, 1.6, 4000, 120, 1.f, 2.2f);
    // This second burst and the second kick share the start 0.18, so they read as one follow-up
    // explosion.
    s.NoiseBurst(0.18, 1.1, 2500, 100, 0.7f, 3.f);
    // The decay equals the 1.4 s of the sweep, so the rumble fades across the whole drop. A usual
    // short Blip decay would silence it near the start.
    Voice rumble = Blip(Wave::Sine, 0.5f, 1.4f);
    s.Sweep(0, 1.4, 110, 30, rumble, 0.9f);
    s.Kick(0, 0.9f);
    s.Kick(0.18, 0.7f);
    Voice crunch = Blip(Wave::Saw, 0.5f, 0.5f);
    crunch.drive = 3.f;
    // The filter runs after the drive, so this low cutoff takes the harsh edge off the distortion.
    crunch.cutoff = 2000.f;
    s.Sweep(0, 0.5, 400, 60, crunch, 0.4f);
    s.Master(0.85f);
    return s;
}

Synth CharacterHit() {
    Synth s = Synth::OneShot(32);
    Voice v = Blip(Wave::Square, 0.4f, 0.14f);
    v.drive = 2.5f;
    // Drops two octaves, 440 to 110 Hz, in the time of one decay.
    s.Sweep(0, 0.14, 440, 110, v, 0.55f);
    s.NoiseBurst(0, 0.1, 3000, 800, 0.5f, 25);
    s.Master(0.72f);
    return s;
}

Synth CharacterDie() {
    Synth s = Synth::OneShot(33);
    Voice v = Blip(Wave::Square, 0.5f, 0.2f);
    v.sustain = 0.6f;
    v.release = 0.1f;
    v.vibratoDepth = 0.3f;
    // C5, G4, E flat 4 and C4, a falling C minor chord.
    const int notes[4] = {72, 67, 63, 60};
    // Notes start 0.14 s apart and the last is held for 0.45 s. It begins at 0.42 s, where the
    // sweep below starts from 262 Hz, the same C4, and slides away from it.
    for (int i = 0; i < 4; ++i) s.Note(i * 0.14, i == 3 ? 0.45 : 0.12, notes[i], v, 0.4f);
    s.Sweep(0.42, 0.5, 262, 90, Blip(Wave::Triangle, 0.5f, 0.5f), 0.35f);
    s.Master(0.72f);
    return s;
}

Synth CharacterShoot() {
    Synth s = Synth::OneShot(34);
    Voice v = Blip(Wave::Square, 0.3f, 0.08f);
    s.Sweep(0, 0.08, 1500, 420, v, 0.45f);
    s.NoiseBurst(0, 0.03, 8000, 3000, 0.2f, 60);
    // The lowest peak in the set, so shots sit beneath the other effects.
    s.Master(0.5f);
    return s;
}

Synth StageClear() {
    Synth s = Synth::OneShot(40);
    Voice lead = Blip(Wave::Square, 0.25f, 0.1f);
    lead.sustain = 0.6f;
    lead.release = 0.15f;
    lead.vibratoDepth = 0.2f;
    const int run[4] = {72, 76, 79, 84};  // C E G C
    for (int i = 0; i < 4; ++i) s.Note(i * 0.11, 0.1, run[i], lead, 0.35f);
    s.Note(0.5, 0.2, 81, lead, 0.35f);
    // The run and its A5 pickup lead to 0.72 s, where the lead, chord, bass, kick and crash all
    // enter together. Moving this moment means changing each of those starts.
    s.Note(0.72, 0.7, 84, lead, 0.4f);
    Voice chord = Blip(Wave::Saw, 0.5f, 0.3f);
    chord.sustain = 0.5f;
    chord.release = 0.5f;
    chord.cutoff = 2500.f;
    for (int n : {60, 64, 67, 72}) s.Note(0.72, 0.7, n, chord, 0.12f);
    s.Note(0.72, 0.7, 48, Blip(Wave::Triangle, 0.5f, 0.9f), 0.35f);
    s.Kick(0.72, 0.5f);
    s.Crash(0.72, 0.25f);
    s.Master(0.85f);
    return s;
}

Synth GameOver() {
    Synth s = Synth::OneShot(41);
    Voice lead = Blip(Wave::Triangle, 0.5f, 0.3f);
    lead.sustain = 0.7f;
    lead.release = 0.3f;
    lead.vibratoDepth = 0.35f;
    lead.vibratoRate = 4.5f;
    const int line[4] = {67, 66, 65, 64};
    // Three equal semitone steps down. The fourth note is placed separately at 0.96 = 3 * 0.32 s
    // because it is louder and held longer, over a low C minor chord.
    for (int i = 0; i < 3; ++i) s.Note(i * 0.32, 0.28, line[i], lead, 0.45f);
    s.Note(0.96, 0.9, line[3], lead, 0.5f);
    Voice low = Blip(Wave::Saw, 0.5f, 0.6f);
    low.cutoff = 900.f;
    low.sustain = 0.5f;
    low.release = 0.5f;
    for (int n : {48, 51, 55}) s.Note(0.96, 0.9, n, low, 0.15f);
    s.Master(0.8f);
    return s;
}

Synth LevelUp() {
    Synth s = Synth::OneShot(42);
    Voice v = Blip(Wave::Square, 0.25f, 0.08f);
    v.sustain = 0.4f;
    v.release = 0.1f;
    const int run[6] = {67, 71, 74, 79, 83, 86};
    for (int i = 0; i < 6; ++i) s.Note(i * 0.06, 0.06, run[i], v, 0.33f);
    Voice shine = Blip(Wave::Sine, 0.5f, 0.5f);
    // Alternates G6 and C7 (91, 96, 91, 96) as a shimmer just after the top G6 lands at 0.36 s,
    // where the six-note run ends.
    for (int i = 0; i < 4; ++i) s.Note(0.38 + i * 0.05, 0.05, 91 + (i % 2) * 5, shine, 0.2f);
    s.Note(0.36, 0.35, 91, v, 0.3f);
    s.Master(0.78f);
    return s;
}

Synth ShelterCard() {
    Synth s = Synth::OneShot(43);
    // The cutoff rises from 1500 to 7000 Hz for a swish. The next burst and the sweep, both at
    // 0.12 s, are the snap that ends it.
    s.NoiseBurst(0, 0.14, 1500, 7000, 0.6f, 6);
    s.NoiseBurst(0.12, 0.04, 6000, 2000, 0.8f, 50);
    s.Sweep(0.12, 0.04, 900, 500, Blip(Wave::Square, 0.5f, 0.04f), 0.25f);
    s.Master(0.62f);
    return s;
}

Synth ShelterWin() {
    Synth s = Synth::OneShot(44);
    Voice coin = Blip(Wave::Square, 0.5f, 0.07f);
    coin.sustain = 0.4f;
    coin.release = 0.08f;
    // Five B5 and E6 pairs, the same notes as GetItem. The last one ends at 0.485 s, just before
    // the C major bell chord at 0.5.
    for (int i = 0; i < 5; ++i) {
        s.Note(i * 0.09, 0.04, 83, coin, 0.3f);
        s.Note(i * 0.09 + 0.045, 0.08, 88, coin, 0.3f);
    }
    Voice bell = Blip(Wave::Sine, 0.5f, 0.6f);
    for (int n : {84, 88, 91, 96}) s.Note(0.5, 0.5, n, bell, 0.18f);
    s.Master(0.8f);
    return s;
}

}  // namespace

// Rendering happens during this call, so the returned Synths are finished and mastered. The order
// here is the order of the result.
std::vector<std::pair<std::string, Synth>> MakeEffects() {
    std::vector<std::pair<std::string, Synth>> out;
    out.emplace_back("FX_PopupOpen", PopupOpen());
    out.emplace_back("FX_PopupClose", PopupClose());
    out.emplace_back("FX_GetItem", GetItem());
    for (int i = 0; i < 3; ++i) out.emplace_back("FX_MonsterDie_" + std::to_string(i), MonsterDie(i));
    out.emplace_back("FX_MonsterHit", MonsterHit());
    out.emplace_back("FX_BossDie", BossDie());
    out.emplace_back("FX_CharacterHit", CharacterHit());
    out.emplace_back("FX_CharacterDie", CharacterDie());
    out.emplace_back("FX_CharacterShoot", CharacterShoot());
    out.emplace_back("FX_StageClear", StageClear());
    out.emplace_back("FX_GameOver", GameOver());
    out.emplace_back("FX_LevelUp", LevelUp());
    out.emplace_back("FX_ShelterCard", ShelterCard());
    out.emplace_back("FX_ShelterWin", ShelterWin());
    return out;
}

}  // namespace soundgen
