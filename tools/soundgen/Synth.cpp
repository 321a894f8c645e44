/*
 * Builds sounds in a mono buffer of float samples and writes it as a WAV file. Notes, sweeps,
 * drums and noise bursts compute their samples one by one and mix them in through Add, which wraps
 * round in a loop and extends the buffer in a one-shot. Layers can be added at any start time,
 * then Master sets the level and WriteWav stores the result. The noise generator is shared, so the
 * same seed and the same order of calls give the same sound.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace soundgen {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Phase is counted in cycles, not radians, and only its fraction matters. Noise is drawn by the
// caller and passed through, which keeps this function free of state.
float Osc(Wave w, double phase, float duty, float noise) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Square:
            // Square and saw are kept below full height, as their strong harmonics sound louder
            // than a sine of equal peak.
            return p < duty ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2 * p - 1) * 0.6f;
        case Wave::Noise:
            return noise;
    }
    return 0;
}

// Level from 0 to 1 at time t: a rise, a fall to the sustain level, a hold until `length`, then a
// linear release.
float Envelope(const Voice& v, double t, double length) {
    if (t < 0) return 0;
    auto held = [&](double x) {
        if (x < v.attack) return static_cast<float>(x / std::max(v.attack, 1e-4f));
        x -= v.attack;
        // With decay 0.1 and sustain 0.5, the level 0.05 s into the decay is 0.75. The small floor
        // keeps the division away from zero.
        if (x < v.decay) return static_cast<float>(1 - (1 - v.sustain) * (x / std::max(v.decay, 1e-4f)));
        return v.sustain;
    };
    if (t < length) return held(t);
    double r = t - length;
    if (r >= v.release) return 0;
    // The release starts from the level reached at `length`, so a note that ends during its attack
    // or decay fades without a jump.
    return held(length) * static_cast<float>(1 - r / std::max(v.release, 1e-4f));
}

// Smoothing factor of a one-pole low-pass filter, between 0 and 1. A higher cutoff gives a larger
// factor and lets more treble through. Cutoffs under 10 Hz count as 10.
float LowPassAlpha(float cutoff) {
    double rc = 1.0 / (kTwoPi * std::max(cutoff, 10.f));
    double dt = 1.0 / Synth::kRate;
    return static_cast<float>(dt / (rc + dt));
}
}  // namespace

// The generator would stay at zero for ever if it started there, so the lowest bit is forced on.
// An even seed and the odd one after it therefore give the same noise.
Synth::Synth(size_t length, bool loop, uint64_t seed) : buf_(length, 0.f), loop_(loop), noise_(seed | 1) {}

// The length is fixed here, rounded to whole samples, and later layers do not extend it.
Synth Synth::Loop(double seconds, uint64_t seed) {
    return Synth(static_cast<size_t>(std::lround(seconds * kRate)), true, seed);
}

Synth Synth::OneShot(uint64_t seed) {
    return Synth(0, false, seed);
}

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 is 880 Hz. Fractions of a step work
// too.
double Synth::MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Mixes by adding, so layers pile up and may exceed 1 until Master runs. Samples before time 0 are
// dropped.
void Synth::Add(long index, float value) {
    if (index < 0) return;
    if (loop_) {
        if (buf_.empty()) return;
        // A tail past the end continues at the beginning, as it would when the loop is played
        // again.
        buf_[static_cast<size_t>(index) % buf_.size()] += value;
        return;
    }
    if (static_cast<size_t>(index) >= buf_.size()) buf_.resize(static_cast<size_t>(index) + 1, 0.f);
    buf_[static_cast<size_t>(index)] += value;
}

// A xorshift generator: each call moves the shared state on, so adding a noisy layer changes the
// noise of those rendered after it.
float Synth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 7;
    noise_ ^= noise_ << 17;
    // The top 53 bits divided by 2^53 give 0 to 1, then stretched to -1 to 1.
    return static_cast<float>((noise_ >> 11) * (1.0 / 9007199254740992.0) * 2.0 - 1.0);
}

void Synth::Note(double start, double length, double midi, const Voice& v, float gain) {
    double f = MidiToHz(midi);
    long first = std::lround(start * kRate);
    // The release comes on top of the length, so a note sounds longer than its nominal time.
    long count = static_cast<long>((length + v.release) * kRate) + 1;
    // The second oscillator starts a quarter cycle away so that the pair is not aligned at the
    // onset.
    double phase = 0, phase2 = 0.25;
    float lp = 0, alpha = LowPassAlpha(v.cutoff);
    // Detune is in hundredths of a semitone: 12 makes the second oscillator about 0.7 percent
    // faster, which beats slowly against the first.
    double f2 = f * std::pow(2.0, v.detune / 1200.0);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Vibrato waits 0.12 s, so short notes stay steady. Its depth is in semitones either way.
        double vib = v.vibratoDepth > 0 && t > 0.12
                         ? std::pow(2.0, v.vibratoDepth / 12.0 * std::sin(kTwoPi * v.vibratoRate * t))
                         : 1.0;
        float n = v.wave == Wave::Noise ? NextNoise() : 0.f;
        float s = Osc(v.wave, phase, v.duty, n);
        if (v.detune != 0) s = 0.5f * (s + Osc(v.wave, phase2, v.duty, n));
        // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
        // without breaks.
        phase += f * vib / kRate;
        phase2 += f2 * vib / kRate;
        // Dividing by tanh(drive) keeps a full-scale input at full scale, so more drive adds
        // distortion without raising the peak.
        if (v.drive > 1) s = std::tanh(s * v.drive) / std::tanh(v.drive);
        lp += alpha * (s - lp);
        Add(first + i, lp * Envelope(v, t, length) * gain);
    }
}

// Like Note with a moving pitch, but it does not use the voice's vibrato or detune.
void Synth::Sweep(double start, double length, float f0, float f1, const Voice& v, float gain) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>((length + v.release) * kRate) + 1;
    double phase = 0;
    float lp = 0, alpha = LowPassAlpha(v.cutoff);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = std::min(1.0, t / std::max(length, 1e-4));
        // The pitch moves by equal ratios, so both ends must be above zero. Halfway from 760 to
        // 380 Hz it is about 537. Through the release k stays at 1 and the final pitch holds.
        double f = f0 * std::pow(static_cast<double>(f1) / f0, k);
        float n = v.wave == Wave::Noise ? NextNoise() : 0.f;
        float s = Osc(v.wave, phase, v.duty, n);
        phase += f / kRate;
        if (v.drive > 1) s = std::tanh(s * v.drive) / std::tanh(v.drive);
        lp += alpha * (s - lp);
        Add(first + i, lp * Envelope(v, t, length) * gain);
    }
}

void Synth::Kick(double start, float gain) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>(0.35 * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Starts at 160 Hz and drops quickly towards 45, reaching about 73 after 0.05 s. That fall
        // makes the thump.
        double f = 45 + 115 * std::exp(-t * 28);
        phase += f / kRate;
        float body = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t * 9));
        // Four milliseconds of fading noise give the attack a click.
        float click = t < 0.004 ? NextNoise() * 0.5f * static_cast<float>(1 - t / 0.004) : 0.f;
        Add(first + i, (std::tanh(body * 1.6f) + click) * gain);
    }
}

void Synth::Snare(double start, float gain) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>(0.22 * kRate);
    float lp = 0, alphaLo = LowPassAlpha(6000), hp = 0, alphaHp = LowPassAlpha(900);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        float n = NextNoise();
        lp += alphaLo * (n - lp);
        hp += alphaHp * (lp - hp);
        // Subtracting the 900 Hz low-pass from the 6000 Hz one leaves the band between them, the
        // rattle of the snare. The sine below adds the drum's body.
        float noise = (lp - hp) * static_cast<float>(std::exp(-t * 18));
        phase += (185 + 60 * std::exp(-t * 40)) / kRate;
        float tone = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t * 30)) * 0.6f;
        Add(first + i, (noise * 1.4f + tone) * gain);
    }
}

// Noise minus its low-passed copy keeps the treble. Open and closed differ in decay and length
// alone, with the length long enough for the decay to fade almost fully.
void Synth::Hat(double start, float gain, bool open) {
    long first = std::lround(start * kRate);
    double decay = open ? 9 : 55;
    long count = static_cast<long>((open ? 0.35 : 0.07) * kRate);
    float lp = 0, alpha = LowPassAlpha(5000);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        float n = NextNoise();
        lp += alpha * (n - lp);
        Add(first + i, (n - lp) * static_cast<float>(std::exp(-t * decay)) * gain);
    }
}

// Built like Hat with a lower split, 3000 Hz, and a slow decay over 1.6 s, for a fuller and longer
// wash.
void Synth::Crash(double start, float gain) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>(1.6 * kRate);
    float lp = 0, alpha = LowPassAlpha(3000);
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        float n = NextNoise();
        lp += alpha * (n - lp);
        Add(first + i, (n - lp) * static_cast<float>(std::exp(-t * 2.6)) * gain);
    }
}

void Synth::Tom(double start, float pitch, float gain) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>(0.3 * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The pitch starts at 1.6 times the one asked for and settles on it: 220 begins at 352 Hz.
        phase += pitch * (1 + 0.6 * std::exp(-t * 20)) / kRate;
        Add(first + i, static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t * 11)) * gain);
    }
}

void Synth::NoiseBurst(double start, double length, float cutoffFrom, float cutoffTo, float gain,
                       float decay) {
    long first = std::lround(start * kRate);
    long count = static_cast<long>(length * kRate);
    float lp = 0;
    for (long i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = t / std::max(length, 1e-4);
        float cutoff =
            static_cast<float>(cutoffFrom * std::pow(static_cast<double>(cutoffTo) / cutoffFrom, k));
        // The factor is worked out anew for each sample because the cutoff glides between its two
        // ends, which must both be above zero.
        lp += LowPassAlpha(cutoff) * (NextNoise() - lp);
        float attack = t < 0.003 ? static_cast<float>(t / 0.003) : 1.f;
        // The last tenth fades to nothing, so a burst with a slow decay does not end in a click.
        float fade = k > 0.9 ? static_cast<float>((1 - k) / 0.1) : 1.f;
        Add(first + i, lp * attack * fade * static_cast<float>(std::exp(-t * decay)) * gain);
    }
}

// Rounds off loud peaks with tanh, then scales the whole buffer so its largest sample equals
// `peak`. Quiet sounds are raised as well as loud ones lowered. A second call would saturate the
// sound again.
void Synth::Master(float peak) {
    float m = 0;
    for (float& s : buf_) {
        s = std::tanh(s * 0.9f);
        m = std::max(m, std::fabs(s));
    }
    // An empty or silent buffer has no peak to divide by and is left as it is.
    if (m <= 0) return;
    float k = peak / m;
    for (float& s : buf_) s *= k;
}

bool Synth::WriteWav(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Bytes go out lowest first by shifting, so the file is little-endian on whatever machine runs
    // this.
    auto u32 = [&](uint32_t v) {
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    uint32_t dataBytes = static_cast<uint32_t>(buf_.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The size that follows RIFF leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, then bytes per sample frame and bits per sample. All three follow from
    // 16-bit mono and must change together.
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    for (float s : buf_) {
        // Clamped before scaling, since a value beyond full scale would wrap to the opposite sign
        // in 16 bits.
        long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // The error flag is read while the file is still open. fclose comes first in the test below,
    // so the file is closed even after a failed write, and a failure to flush also counts.
    bool ok = std::ferror(f) == 0;
    return std::fclose(f) == 0 && ok;
}

// Gives the MIDI number of a name such as "C#5", or -1 for anything else. PlayLine relies on that
// -1 to skip holds and rests.
int NoteNumber(const std::string& name) {
    if (name.size() < 2) return -1;
    // Semitones above C, as octave numbers change at C and not at A.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int n = base[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        n += 1, ++i;
    else if (name[i] == 'b')
        n -= 1, ++i;
    // A name needs an octave, so "C#" alone is refused.
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    // "A4" is 12 * 5 + 9 = 69, the 440 Hz note of MidiToHz, and "Bb4" is 70.
    return 12 * (octave + 1) + n;
}

}  // namespace soundgen
