// The engine benchmark: nanoseconds per Engine::Step for scenes of active objects that each carry a
// trivial component with an Update, and for scenes of moving, colliding Box2D bodies. Each case warms up,
// then times several hundred frames of 1/60 s with std::chrono and prints one row of a small table. The
// body scenes are then recorded for as many frames and played back in a bare Box2D world, and the
// engine's cost is printed against it.
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "bench/Box2DReplay.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"

using namespace engine;

namespace {

class Ticker : public Component {
public:
    long ticks = 0;
    void Update() override { ++ticks; }
};

constexpr float kFrame = 1.f / 60;

double NanosPerStep(Engine& e, int frames) {
    for (int i = 0; i < 20; ++i) e.Step(kFrame);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) e.Step(kFrame);
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / frames;
}

void Row(const std::string& what, int objects, int frames, double ns) {
    std::printf("%-34s %8d %8d %14.0f %10.3f\n", what.c_str(), objects, frames, ns, ns / 1e6);
}

void UpdateCase(int objects, int frames) {
    Engine e;
    for (int i = 0; i < objects; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    Row("objects with a trivial Update", objects, frames, NanosPerStep(e, frames));
}

// Bodies on a grid, one unit apart, each moving at 1 to 3 units per second in a random direction, so that
// they keep running into each other.
void BodyCase(int bodies, int frames) {
    Engine e;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(0, 2 * kPi), speed(1, 3);
    int side = 1;
    while (side * side < bodies) ++side;
    for (int i = 0; i < bodies; ++i) {
        GameObject* go = GameObject::Create("Body");
        go->transform().SetPosition(Vec3{static_cast<float>(i % side), static_cast<float>(i / side), 0});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetFreezeRotation(true);
        go->AddComponent<CircleCollider>()->radius = 0.3f;
        float a = angle(rng), s = speed(rng);
        rb->SetVelocity(Vec2{std::cos(a) * s, std::sin(a) * s});
    }
    double engineNs = NanosPerStep(e, frames);
    Row("moving Box2D bodies", bodies, frames, engineNs);
    // The same world, recorded for as many frames again and played back in a bare Box2D world.
    Box2DReplay replay(e.Module<PhysicsWorld>());
    for (int i = 0; i < frames; ++i) e.Step(kFrame);
    replay.Stop();
    double bareNs = replay.PlayNanos(3) / frames;
    Row("  the same in a bare Box2D world", bodies, frames, bareNs);
    std::printf("%-34s %8s %8s %13.2fx\n", "  engine / bare Box2D", "", "", engineNs / bareNs);
}

}  // namespace

int main() {
    Log::SetQuiet(true);
    std::printf("Engine::Step at 1/60 s per frame (0.83 fixed steps of 0.02 s per frame)\n\n");
    std::printf("%-34s %8s %8s %14s %10s\n", "case", "objects", "frames", "ns/step", "ms/step");
    UpdateCase(100, 600);
    UpdateCase(1000, 600);
    UpdateCase(10000, 300);
    BodyCase(100, 600);
    BodyCase(1000, 300);
    return 0;
}
