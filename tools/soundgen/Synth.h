// A small deterministic synthesizer for the game's music and effects. A Synth is one mono buffer at a
// fixed rate into which notes, sweeps and drum hits are mixed. A looping buffer wraps every tail that runs
// past its end back onto its start, so the written file repeats without a seam. Everything is computed
// from the code alone (noise comes from a seeded generator), so two runs write identical files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// How one note sounds: the wave, its envelope (seconds; sustain as a level), a pulse width for squares,
// a one-pole low-pass cut-off, vibrato and a hard drive for grit.
struct Voice {
    Wave wave = Wave::Square;
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.08f;
    float duty = 0.5f;
    float cutoff = 8000.f;     // Hz
    float vibratoDepth = 0.f;  // semitones
    float vibratoRate = 5.5f;  // Hz
    float drive = 1.f;         // > 1 saturates
    float detune = 0.f;        // cents of a second, unison oscillator (0: none)
};

class Synth {
public:
    static constexpr int kRate = 22050;

    // A looping buffer of a fixed length, or a one-shot that grows to fit what is mixed in.
    static Synth Loop(double seconds, uint64_t seed);
    static Synth OneShot(uint64_t seed);

    // A held note from `start` for `length` seconds (the release comes after), at a MIDI note number.
    void Note(double start, double length, double midi, const Voice& v, float gain);
    // A tone whose pitch glides from f0 to f1 Hz (exponentially) over `length`, with a decaying envelope.
    void Sweep(double start, double length, float f0, float f1, const Voice& v, float gain);
    // Drum hits.
    void Kick(double start, float gain);
    void Snare(double start, float gain);
    void Hat(double start, float gain, bool open);
    void Crash(double start, float gain);
    void Tom(double start, float pitch, float gain);
    // Filtered noise with an exponential decay: explosions, swishes and hit bursts.
    void NoiseBurst(double start, double length, float cutoffFrom, float cutoffTo, float gain, float decay);

    // Scales the whole buffer so its peak is `peak`, passing it through a soft clip first.
    void Master(float peak);
    bool WriteWav(const std::string& path) const;
    const std::vector<float>& samples() const { return buf_; }
    double seconds() const { return static_cast<double>(buf_.size()) / kRate; }

    static double MidiToHz(double midi);

private:
    Synth(size_t length, bool loop, uint64_t seed);
    void Add(long index, float value);
    float NextNoise();

    std::vector<float> buf_;
    bool loop_;
    uint64_t noise_;
};

// Note names ("C4", "F#5", "Bb3") to MIDI numbers; -1 for anything else.
int NoteNumber(const std::string& name);

}  // namespace soundgen
