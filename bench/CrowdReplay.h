// A recording of the engine's crowd colliders (the battle's monsters, kept out of Box2D in a spatial
// grid) and of the fixtures that meet them, step by step, that can be played back without the engine:
// the other half of the floor that the engine's physics is measured against, next to Box2DReplay.
//
// While it records, the replay notes before each Box2D step where every dynamic body starts, and after
// it every crowd collider that came, went or moved, and every fixture of a dynamic body with its pose
// at the start and the end of the step. The playback is what a bare program needs for the same work: a
// spatial grid of the crowd's boxes kept up to date, each fixture's question to it with the same shape
// tests (overlap for triggers; manifold at the start or impact depth at the end for solids), and a set
// of the touching pairs from which enters and exits follow. Only that is timed.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

class CrowdReplay {
public:
    // Starts recording; the world's step hooks that were set before (a Box2DReplay's) keep being called.
    explicit CrowdReplay(engine::PhysicsWorld& world);
    ~CrowdReplay();
    CrowdReplay(const CrowdReplay&) = delete;
    CrowdReplay& operator=(const CrowdReplay&) = delete;

    void Stop();
    // Nanoseconds that a bare program spends on the steps after the first, the median of `runs`.
    double PlayNanos(int runs = 3) const;
    // Enters and exits that the last playback found, and the crowd's size at the end.
    long events() const { return lastEvents_; }
    size_t crowd() const { return lastCrowd_; }

private:
    struct CrowdOp {
        enum Kind : uint8_t { Insert, Move, Remove } kind;
        uint64_t collider;
        engine::PhysicsWorld::CrowdFacts facts;
    };
    struct Asker {
        uint64_t collider;
        bool sensor;
        bool circle;
        b2CircleShape circleShape;
        b2PolygonShape polygonShape;
        b2Transform before, now;
        engine::ContactFamily family;
        const void* group;
    };
    struct Step {
        std::vector<CrowdOp> ops;
        std::vector<Asker> askers;
    };

    void Before();
    void After();

    engine::PhysicsWorld* world_;
    std::function<void(float)> chainedBefore_, chainedAfter_;
    bool recording_ = true;
    std::vector<Step> steps_;
    std::unordered_map<uint64_t, engine::PhysicsWorld::CrowdFacts> known_;
    std::unordered_map<uintptr_t, b2Transform> startPoses_;
    std::vector<engine::PhysicsWorld::CrowdFacts> snapshot_;
    mutable long lastEvents_ = 0;
    mutable size_t lastCrowd_ = 0;
};
