// The tween engine module: it plays every tween in the frame's late phase (after LateUpdate) and offers
// the calls that start them. A tween drives a value of a target object (a game object or a component)
// from the value it has when the tween starts to an end value, over a duration, with an ease (out-quad
// unless set). Values are reached through getter and setter functions; the Transform calls below bind
// them for position, local position, scale and rotation. Shakes jitter a value around its start and
// punches swing it out and back elastically; both end exactly where they started.
//
// Each frame, before touching the value, a tween checks its target: when the target has been destroyed,
// or its game object is inactive (hidden, or returned to a pool), the tween ends silently. Tweens run on
// scaled time unless SetUnscaled() is asked; at time scale 0 they stand still. Complete(target) jumps the
// target's tweens to their end and runs their OnComplete; Kill(target) stops them where they are.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

struct TweenState;

class Tweens : public EngineModule {
public:
    Tweens();
    ~Tweens() override;

    // Values of any object through a getter and a setter.
    static Tween To(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
    static Tween To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration);
    static Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);
    // A callback after `seconds` (a tween with no value), bound to a target like any tween.
    static Tween Delay(Object* target, float seconds, std::function<void()> fn);

    // Transform values. The target of these tweens is the transform's game object.
    static Tween Move(Transform& t, Vec3 end, float duration);       // world position
    static Tween LocalMove(Transform& t, Vec3 end, float duration);  // local position
    static Tween Scale(Transform& t, Vec3 end, float duration);      // local scale
    static Tween Scale(Transform& t, float end, float duration);
    static Tween Rotate(Transform& t, Vec3 endEuler, float duration);      // local Euler angles, degrees
    static Tween RotateZ(Transform& t, float endDegrees, float duration);  // world rotation about z

    // Shakes: a jitter around the start value, `vibrato` swings per second, each turning by 180 degrees
    // give or take up to `randomness` degrees; with fadeOut the swings shrink to nothing. A float strength
    // shakes position in x and y, rotation about z and scale on every axis. Seeded from the global Rng.
    static Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween Shake(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                       float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

    // Punches: the value swings towards start + punch and back, `vibrato` half swings per second, each
    // swing back scaled by `elasticity` (0: never past the start, 1: as far as the punch).
    static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween Punch(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);

    // Every tween of a target (exactly that object; a transform means its game object). Return how many.
    static int Complete(const Object* target);
    static int Complete(const Transform& t);
    static int Kill(const Object* target);
    static int Kill(const Transform& t);
    static void KillAll();
    static bool IsTweening(const Object* target);
    static bool IsTweening(const Transform& t);
    // Tweens still running (tests).
    static size_t Count();

    void LateFrame() override;
    int Order() const override { return 10; }

private:
    friend class Tween;
    static Tweens& Get();
    static Tweens* Find();
    Tween Add(std::unique_ptr<TweenState> s);
    TweenState* Lookup(uint64_t id) const;
    void Advance(TweenState& s, double dt);
    void Finish(TweenState& s);
    bool Alive(const TweenState& s) const;
    void Compact();

    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::unordered_map<uint64_t, TweenState*> byId_;
    uint64_t nextId_ = 1;
    bool iterating_ = false;
};

}  // namespace engine
