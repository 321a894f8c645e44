/*
 * Moves values to a goal over time and runs a callback at the end. The static calls build a
 * TweenState whose TweenDriver reads and writes the value; Add files it in tweens_, which owns it,
 * and in byId_, where handles find it. LateFrame gives the frame time to Advance, which works
 * through delay, loops and end and sends progress through ApplyProgress to the driver. Ending a
 * tween only sets its dead flag; Compact frees the state later, and not while LateFrame is walking
 * the list.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/util/Random.h"

namespace engine {

// What a tween does to its value: Start reads the start value, Apply sets the value for eased progress.
struct TweenDriver {
    // States own their driver through a pointer to this base, so the destructor must be virtual.
    virtual ~TweenDriver() = default;
    virtual void Start() = 0;
    virtual void Apply(float eased) = 0;
};

// The record behind one handle. The delay runs down before elapsed starts to count, elapsed covers
// the current loop only, and loops is either -1 for endless or at least 1. Start must have run, as
// started records, before the driver's Apply is used.
struct TweenState {
    uint64_t id = 0;
    Ref<Object> target;
    Ref<GameObject> owner;  // the game object whose active flag the tween follows
    bool hasOwner = false;
    float duration = 0;
    double delayLeft = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    int loopIndex = 0;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool dead = false;
    std::function<void()> onComplete;
    std::unique_ptr<TweenDriver> driver;
};

namespace {

constexpr double kEndSlack = 1e-5;  // frames of 1/60 s add up to a hair less than a whole second

float LerpValue(float a, float b, float t) {
    return math::Lerp(a, b, t);
}
Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// The start value is read once, so every loop begins from the same place and anything another
// writer does in between is overwritten on the next Apply. The blend is chosen by overload: a new
// T needs its own LerpValue.
template <class T>
struct ValueDriver : TweenDriver {
    std::function<T()> get;
    std::function<void(T)> set;
    T start{}, end{};
    void Start() override { start = get(); }
    void Apply(float eased) override { set(LerpValue(start, end, eased)); }
};

// Lets Delay use the ordinary timing and callback path without writing any value.
struct NoValueDriver : TweenDriver {
    void Start() override {}
    void Apply(float) override {}
};

// Key points of the jitter: the start, n - 1 random swings, the start again; the value moves straight
// between them.
struct ShakeDriver : TweenDriver {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Vec3 strength;
    int swings = 2;
    float randomness = 90;
    bool fadeOut = true;
    uint64_t seed = 0;
    Vec3 start;
    std::vector<Vec3> points;

    // Five swings give six points: zero, four random ones and zero, the random ones faded by 0.8,
    // 0.6, 0.4 and 0.2. Each swing after the first turns half a circle plus or minus randomness,
    // so randomness 0 flips between two opposite directions. The points are made once, so further
    // loops repeat the same shake.
    void Start() override {
        start = get();
        Rng rng(seed);
        points.assign(1, Vec3{});
        float angle = rng.Range(0.f, 360.f);
        for (int k = 1; k < swings; ++k) {
            if (k > 1) angle += 180 + rng.Range(-randomness, randomness);
            const float decay = fadeOut ? 1 - static_cast<float>(k) / swings : 1;
            const float a = angle * kDeg2Rad;
            Vec3 dir{std::cos(a), std::sin(a), rng.Range(-1.f, 1.f)};
            points.push_back(Vec3::Scale(dir, strength) * decay);
        }
        points.push_back(Vec3{});
    }
    void Apply(float eased) override {
        const float pos = std::clamp(eased, 0.f, 1.f) * static_cast<float>(points.size() - 1);
        // The cap keeps i + 1 within the points at the very end. With six points, progress 1 gives
        // position 5 and i 4, which blends fully onto the last point, the start value.
        const size_t i = std::min(static_cast<size_t>(pos), points.size() - 2);
        set(start + Vec3::Lerp(points[i], points[i + 1], pos - static_cast<float>(i)));
    }
};

// A swing out towards the punch and back, half-wave by half-wave, fading linearly to the start.
struct PunchDriver : TweenDriver {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
    Vec3 punch;
    int halfSwings = 1;
    float elasticity = 1;
    Vec3 start;

    void Start() override { start = get(); }
    void Apply(float eased) override {
        const float t = std::clamp(eased, 0.f, 1.f);
        if (t >= 1) {
            set(start);
            return;
        }
        // With four half-waves, progress 1/8 is the first peak at 0.875 of the punch. Progress 3/8
        // is the first swing back: -1 times elasticity times 0.625, or -0.3125 at elasticity 0.5.
        // Elasticity 0 removes the backward swings.
        float wave = std::sin(t * static_cast<float>(halfSwings) * kPi);
        if (wave < 0) wave *= elasticity;
        set(start + punch * (wave * (1 - t)));
    }
};

GameObject* OwnerOf(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) return go;
    if (auto* c = dynamic_cast<Component*>(target)) return c->gameObject();
    return nullptr;
}

std::unique_ptr<TweenState> NewState(Object* target, float duration, std::unique_ptr<TweenDriver> driver) {
    auto s = std::make_unique<TweenState>();
    s->target = Ref<Object>(target);
    // A target that is neither a game object nor a component has no active flag to follow.
    // hasOwner tells that case from an owner that has been destroyed, which Alive must treat as
    // the end.
    if (GameObject* go = OwnerOf(target)) {
        s->owner = Ref<GameObject>(go);
        s->hasOwner = true;
    }
    // Negative and non-finite durations become 0, so the time sums in Advance stay finite.
    s->duration = std::max(0.f, std::isfinite(duration) ? duration : 0.f);
    s->driver = std::move(driver);
    return s;
}

template <class T>
std::unique_ptr<TweenState> ValueState(Object* target, std::function<T()> get, std::function<void(T)> set,
                                       T end, float duration) {
    auto d = std::make_unique<ValueDriver<T>>();
    d->get = std::move(get);
    d->set = std::move(set);
    d->end = end;
    return NewState(target, duration, std::move(d));
}

void ApplyProgress(TweenState& s, float t) {
    // Time is mirrored before easing, so the way back retraces the same curve: a quarter into loop
    // 1 gives 0.75, the same value as three quarters into loop 0.
    if (s.loopType == LoopType::Yoyo && s.loopIndex % 2 == 1) t = 1 - t;
    s.driver->Apply(EaseValue(s.ease, t));
}

// Leaves z alone, so shaking a flat object does not change its depth.
Vec3 PlaneStrength(float s) {
    return {s, s, 0};
}

}  // namespace

// Handle calls look their tween up in the current engine's module.

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr) s->ease = ease;
    return *this;
}
Tween Tween::SetDelay(float seconds) const {
    TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr;
    // Replaces whatever delay is left; once the start value has been taken the call has no effect.
    if (s && !s->started) s->delayLeft = std::max(0.f, std::isfinite(seconds) ? seconds : 0.f);
    return *this;
}
Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr) {
        // 0 loops plays once, and every negative count is stored as -1, so the timing code can
        // test for endless with loops > 0.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}
Tween Tween::SetUnscaled(bool unscaled) const {
    if (TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr) s->unscaled = unscaled;
    return *this;
}
Tween Tween::OnComplete(std::function<void()> fn) const {
    if (TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr) s->onComplete = std::move(fn);
    return *this;
}
void Tween::Kill() const {
    // Only marks the tween, which makes this usable from inside a callback; the value stays where
    // the last frame left it.
    if (TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr) s->dead = true;
}
void Tween::Complete() const {
    Tweens* m = Tweens::Find();
    if (TweenState* s = m ? m->Lookup(id_) : nullptr) m->Finish(*s);
}
bool Tween::IsActive() const {
    return Tweens::Find() && Tweens::Find()->Lookup(id_) != nullptr;
}
float Tween::Elapsed() const {
    TweenState* s = Tweens::Find() ? Tweens::Find()->Lookup(id_) : nullptr;
    return s ? static_cast<float>(s->elapsed) : 0.f;
}

Tweens::Tweens() = default;
// Defaulted here because deleting a TweenState through unique_ptr needs its full definition, which
// stands above.
Tweens::~Tweens() = default;

Tweens& Tweens::Get() {
    return Engine::Current().Module<Tweens>();
}
// Unlike Get, this works without a current engine and returns null then, so handles and the Kill
// calls can be used during shutdown.
Tweens* Tweens::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<Tweens>() : nullptr;
}

TweenState* Tweens::Lookup(uint64_t id) const {
    auto it = byId_.find(id);
    // Dead states may still be in the map until Compact runs; hiding them here makes a handle
    // inactive the moment its tween ends, even inside its own OnComplete.
    return it == byId_.end() || it->second->dead ? nullptr : it->second;
}

Tween Tweens::Add(std::unique_ptr<TweenState> s) {
    // A tween without a live target would never run; it is dropped at once.
    if (!s->target) return Tween();
    s->id = nextId_++;
    const uint64_t id = s->id;
    byId_[id] = s.get();
    tweens_.push_back(std::move(s));
    return Tween(id);
}

// Advance ends a tween for good when this is false, so hiding the owner or one of its parents,
// even for one frame, drops the tween without its callback; showing it again does not resume it.
bool Tweens::Alive(const TweenState& s) const {
    if (!s.target) return false;
    if (s.hasOwner) {
        GameObject* go = s.owner.Get();
        if (!go || !go->activeInHierarchy()) return false;
    }
    return true;
}

// Jumps to the end (taking the start value first when the tween has not started), then runs OnComplete.
// The end of the last loop is the far end, or the start after an even number of yoyo loops. An explicit
// Complete also finishes the tweens of a hidden target; only a destroyed target is left alone.
void Tweens::Finish(TweenState& s) {
    if (s.dead) return;
    // Set before the setter and callback run, so a call to Complete from either finds nothing and
    // cannot finish the tween twice.
    s.dead = true;
    if (!s.target) return;
    if (!s.started) {
        s.driver->Start();
        s.started = true;
    }
    // An endless tween has no last loop, so it ends in the direction it is playing now.
    if (s.loops > 0) s.loopIndex = s.loops - 1;
    ApplyProgress(s, 1.f);
    if (s.onComplete) {
        // The callback may call Kill or Complete, whose Compact can free this state. It therefore
        // runs from a local copy, and s is not touched afterwards.
        auto fn = std::move(s.onComplete);
        fn();
    }
}

void Tweens::Advance(TweenState& s, double dt) {
    if (!Alive(s)) {
        s.dead = true;
        return;
    }
    if (s.delayLeft > 0) {
        s.delayLeft -= dt;
        if (s.delayLeft > 0) return;
        // Time left over from the delay counts towards the motion: 0.1 s of delay and a 0.25 s
        // frame start the tween 0.15 s in.
        dt = -s.delayLeft;
        s.delayLeft = 0;
    }
    if (!s.started) {
        s.driver->Start();
        s.started = true;
    }
    s.elapsed += dt;
    // A long frame may pass several loops. With a duration of 0.5 and three loops, 1.2 s leaves
    // 0.7 in loop 1, then 0.2 in loop 2, and progress 0.4 is applied.
    while (s.elapsed >= s.duration - kEndSlack) {
        const bool lastLoop = s.loops > 0 && s.loopIndex + 1 >= s.loops;
        if (lastLoop || s.duration <= 0) {
            if (lastLoop) {
                Finish(s);
            } else {
                ApplyProgress(s, 1.f);  // a zero-length endless tween sits at its end
                s.elapsed = 0;
            }
            return;
        }
        // The slack can end a loop slightly early, which would leave a small negative time without
        // the floor at 0.
        s.elapsed = std::max(0.0, s.elapsed - s.duration);
        ++s.loopIndex;
    }
    ApplyProgress(s, static_cast<float>(s.elapsed / s.duration));
}

void Tweens::LateFrame() {
    const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Tweens started by a callback in this pass wait for the next frame.
    const size_t count = tweens_.size();
    // While this is set, Kill, Complete and KillAll only mark tweens: compacting in the middle of
    // the loop would shift the indices and could free the state being advanced.
    iterating_ = true;
    for (size_t i = 0; i < count; ++i) {
        TweenState& s = *tweens_[i];
        if (!s.dead) Advance(s, s.unscaled ? unscaled : scaled);
    }
    iterating_ = false;
    Compact();
}

void Tweens::Compact() {
    // The map entry goes before its state is freed, so byId_ holds no dangling pointer. The
    // survivors keep their order, so of two tweens setting the same value the later one still
    // writes last.
    auto it = std::remove_if(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<TweenState>& s) {
        if (!s->dead) return false;
        byId_.erase(s->id);
        return true;
    });
    tweens_.erase(it, tweens_.end());
}

// Nothing is read or written here; get is first called when the tween starts in a LateFrame or is
// completed, so values set in between still count as the start.
Tween Tweens::To(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
    return Get().Add(ValueState<float>(target, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration) {
    return Get().Add(ValueState<Vec3>(target, std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                 float duration) {
    return Get().Add(ValueState<Color>(target, std::move(get), std::move(set), end, duration));
}

Tween Tweens::Delay(Object* target, float seconds, std::function<void()> fn) {
    // The wait is the tween's duration, not its delay, so Elapsed reports it. Even with 0 seconds
    // fn does not run inside this call but when the tween is next advanced. It is dropped if the
    // target is hidden or destroyed first.
    auto s = NewState(target, seconds, std::make_unique<NoValueDriver>());
    s->ease = Ease::Linear;
    s->onComplete = std::move(fn);
    return Get().Add(std::move(s));
}

Tween Tweens::Move(Transform& t, Vec3 end, float duration) {
    // The lambdas keep a plain pointer and rely on the tween's target, the game object: Advance
    // and Finish test it before calling them.
    Transform* tr = &t;
    return To(
        t.gameObject(), [tr] { return tr->position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, end, duration);
}
Tween Tweens::LocalMove(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return To(
        t.gameObject(), [tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, end,
        duration);
}
Tween Tweens::Scale(Transform& t, Vec3 end, float duration) {
    Transform* tr = &t;
    return To(
        t.gameObject(), [tr] { return tr->localScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, end,
        duration);
}
Tween Tweens::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vec3{end, end, end}, duration);
}
// The angles are blended as plain numbers and nothing here picks the shorter way round: from 350
// to 10 the object turns back through 340 degrees.
Tween Tweens::Rotate(Transform& t, Vec3 endEuler, float duration) {
    Transform* tr = &t;
    return To(
        t.gameObject(), [tr] { return tr->localEulerAngles(); }, [tr](Vec3 v) { tr->SetLocalEulerAngles(v); },
        endEuler, duration);
}
Tween Tweens::RotateZ(Transform& t, float endDegrees, float duration) {
    Transform* tr = &t;
    return To(
        t.gameObject(), [tr] { return tr->rotationZ(); }, [tr](float v) { tr->SetRotationZ(v); }, endDegrees,
        duration);
}

Tween Tweens::Shake(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration,
                    Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto d = std::make_unique<ShakeDriver>();
    d->get = std::move(get);
    d->set = std::move(set);
    d->strength = strength;
    // Vibrato counts swings per second: 10 over 0.5 s gives 5. At least 2 are needed for one
    // random point between the two rests.
    const float swings = std::max(0.f, static_cast<float>(vibrato)) * std::max(0.f, duration);
    d->swings = std::clamp(static_cast<int>(std::lround(swings)), 2, 10000);
    d->randomness = std::clamp(randomness, 0.f, 180.f);
    d->fadeOut = fadeOut;
    // The seed is drawn when the shake is created, so a delay does not change which random numbers
    // it gets.
    d->seed = Random::Global().NextU64();
    auto s = NewState(target, duration, std::move(d));
    s->ease = Ease::Linear;
    return Get().Add(std::move(s));
}

Tween Tweens::Punch(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch,
                    float duration, int vibrato, float elasticity) {
    auto d = std::make_unique<PunchDriver>();
    d->get = std::move(get);
    d->set = std::move(set);
    d->punch = punch;
    // Here vibrato counts half-waves per second, so 10 over 0.4 s gives 4; a very short punch
    // still gets one.
    const float halves = std::max(0.f, static_cast<float>(vibrato)) * std::max(0.f, duration);
    d->halfSwings = std::clamp(static_cast<int>(std::lround(halves)), 1, 10000);
    d->elasticity = std::clamp(elasticity, 0.f, 1.f);
    auto s = NewState(target, duration, std::move(d));
    s->ease = Ease::Linear;
    return Get().Add(std::move(s));
}

namespace {
struct TransformAccess {
    std::function<Vec3()> get;
    std::function<void(Vec3)> set;
};
TransformAccess LocalPositionOf(Transform& t) {
    Transform* tr = &t;
    return {[tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }};
}
TransformAccess EulerOf(Transform& t) {
    Transform* tr = &t;
    return {[tr] { return tr->localEulerAngles(); }, [tr](Vec3 v) { tr->SetLocalEulerAngles(v); }};
}
TransformAccess ScaleOf(Transform& t) {
    Transform* tr = &t;
    return {[tr] { return tr->localScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }};
}
}  // namespace

Tween Tweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    auto a = LocalPositionOf(t);
    return Shake(t.gameObject(), a.get, a.set, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(t, duration, PlaneStrength(strength), vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    auto a = EulerOf(t);
    return Shake(t.gameObject(), a.get, a.set, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    // A single strength turns only about z, the axis that tilts a flat object within its plane.
    return ShakeRotation(t, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    auto a = ScaleOf(t);
    return Shake(t.gameObject(), a.get, a.set, duration, strength, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(t, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto a = LocalPositionOf(t);
    return Punch(t.gameObject(), a.get, a.set, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto a = EulerOf(t);
    return Punch(t.gameObject(), a.get, a.set, punch, duration, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    auto a = ScaleOf(t);
    return Punch(t.gameObject(), a.get, a.set, punch, duration, vibrato, elasticity);
}

int Tweens::Complete(const Object* target) {
    Tweens* m = Find();
    if (!m || !target) return 0;
    // Collected first: callbacks may start new tweens on the same target, which stay running.
    std::vector<uint64_t> ids;
    for (auto& s : m->tweens_)
        if (!s->dead && s->target.Get() == target) ids.push_back(s->id);
    int n = 0;
    // Looked up again by id, because an earlier callback may have killed or freed a later tween;
    // such a tween is not counted.
    for (uint64_t id : ids)
        if (TweenState* s = m->Lookup(id)) {
            m->Finish(*s);
            ++n;
        }
    if (!m->iterating_) m->Compact();
    return n;
}
int Tweens::Complete(const Transform& t) {
    return Complete(t.gameObject());
}

// Matches the exact target object: a tween made on a component is not found through its game
// object. The callbacks do not run.
int Tweens::Kill(const Object* target) {
    Tweens* m = Find();
    if (!m || !target) return 0;
    int n = 0;
    for (auto& s : m->tweens_)
        if (!s->dead && s->target.Get() == target) {
            s->dead = true;
            ++n;
        }
    if (!m->iterating_) m->Compact();
    return n;
}
int Tweens::Kill(const Transform& t) {
    // The Transform helpers register their tweens on the game object, so this ends moves, turns
    // and scales alike, and other tweens on that object too.
    return Kill(t.gameObject());
}

void Tweens::KillAll() {
    Tweens* m = Find();
    if (!m) return;
    for (auto& s : m->tweens_) s->dead = true;
    if (!m->iterating_) m->Compact();
}

bool Tweens::IsTweening(const Object* target) {
    Tweens* m = Find();
    if (!m || !target) return false;
    // A tween still waiting out its delay counts as well.
    for (auto& s : m->tweens_)
        if (!s->dead && s->target.Get() == target) return true;
    return false;
}
bool Tweens::IsTweening(const Transform& t) {
    return IsTweening(t.gameObject());
}

size_t Tweens::Count() {
    Tweens* m = Find();
    if (!m) return 0;
    size_t n = 0;
    for (auto& s : m->tweens_)
        if (!s->dead) ++n;
    return n;
}

}  // namespace engine
