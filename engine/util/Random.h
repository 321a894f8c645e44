// The one seedable random generator. Integer draws in [a, b) exclude the upper bound; float draws in
// [a, b] include both; a chance is a float draw below it; points inside the unit ball are uniform.
// Weighted draws take r in [0, sum) and walk the weights in order, taking the first above r and
// otherwise subtracting it. Rules take an Rng& so that tests can seed their own; Random:: uses the
// global one, which starts from the system's secure random source unless Random::Seed is called.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 0x5eed);
    void Seed(uint64_t seed);
    uint64_t NextU64();
    int Range(int a, int b);        // [a, b); returns a when b <= a
    float Range(float a, float b);  // [a, b]
    float Value();                  // [0, 1]
    bool Chance(float p) { return Range(0.f, 1.f) < p; }
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    // Index chosen by the weighted walk, or -1 when the weights are empty or sum to 0 (negatives count 0).
    int WeightedIndex(const std::vector<int>& weights);
    // The walk itself for a given r in [0, sum): the first weight above r, otherwise subtracting it;
    // -1 when r is outside the weights.
    static int WeightedIndexWith(const std::vector<int>& weights, int r);
    // Uniform in [0, n); 0 when n <= 1.
    uint64_t Below(uint64_t n);

private:
    uint64_t state_[4];
};

namespace Random {
// 64 bits from the system's secure random source.
uint64_t SystemSeed();
Rng& Global();
inline void Seed(uint64_t s) {
    Global().Seed(s);
}
inline int Range(int a, int b) {
    return Global().Range(a, b);
}
inline float Range(float a, float b) {
    return Global().Range(a, b);
}
inline float Value() {
    return Global().Value();
}
inline Vec3 InsideUnitSphere() {
    return Global().InsideUnitSphere();
}
}  // namespace Random

}  // namespace engine
