#include "engine/util/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cmath>
#include <random>

namespace engine {
namespace {

// The seed is spread over the four words of state by splitmix64, so that nearby seeds give unrelated
// streams and no seed leaves the state all zero.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Rng::Rng(uint64_t seed) {
    Seed(seed);
}

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : state_) s = SplitMix(x);
}

// xoshiro256**.
uint64_t Rng::NextU64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

uint64_t Rng::Below(uint64_t n) {
    // Rejection of the short last bucket keeps every value equally likely.
    if (n <= 1) return 0;
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t v;
    do {
        v = NextU64();
    } while (v >= limit);
    return v % n;
}

int Rng::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Rng::Range(float a, float b) {
    float v = a + (b - a) * Value();
    // Rounding may step a hair outside the bounds; keep the draw inside [min, max].
    float lo = std::min(a, b), hi = std::max(a, b);
    return std::clamp(v, lo, hi);
}

Vec3 Rng::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.SqrLength() <= 1.f) return p;
    }
}

Vec2 Rng::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.SqrLength() <= 1.f) return p;
    }
}

int Rng::WeightedIndex(const std::vector<int>& weights) {
    int64_t sum = 0;
    for (int w : weights) sum += std::max(w, 0);
    if (sum <= 0) return -1;
    int64_t r = static_cast<int64_t>(Below(static_cast<uint64_t>(sum)));
    for (size_t i = 0; i < weights.size(); ++i) {
        const int64_t w = std::max(weights[i], 0);
        if (w > r) return static_cast<int>(i);
        r -= w;
    }
    return -1;  // not reached: r < sum
}

int Rng::WeightedIndexWith(const std::vector<int>& weights, int r) {
    int64_t left = r;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int64_t w = std::max(weights[i], 0);
        if (w > left) return static_cast<int>(i);
        left -= w;
    }
    return -1;
}

namespace Random {
uint64_t SystemSeed() {
    uint64_t seed = 0;
    auto* p = reinterpret_cast<unsigned char*>(&seed);
    size_t got = 0;
    while (got < sizeof seed) {
        ssize_t n = ::getrandom(p + got, sizeof seed - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got < sizeof seed) {
        // No getrandom (an old kernel): the library's own source of the system's randomness.
        std::random_device device;
        seed = (uint64_t(device()) << 32) ^ device();
    }
    return seed;
}

// Each start draws differently, so what a chest or a merge gives cannot be foreseen from an earlier run;
// --seed (Random::Seed) replaces it for replays and tests.
Rng& Global() {
    static Rng rng(SystemSeed());
    return rng;
}
}  // namespace Random

}  // namespace engine
