/*
 * Lays a procedural pose over a transform each frame and takes it off again. OnEnable joins the
 * Animators module, which then calls Tick; Tick settles the state, asks its motion for a pose and
 * passes that to ApplyPose. Each Channel remembers the value last written and the pose's share of
 * it, so the next frame and RemovePose can find the value underneath. The ready-made motions are
 * lambdas that hold only their parameters, so one motion can serve several states.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animators.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimatorMotion motion, float length,
                        const std::string& next) {
    // An existing name is replaced without touching the current state or its time. Length 0 means
    // the state does not move on by itself. The next state is looked up only in Tick, so it may be
    // added later.
    states_[name] = State{std::move(motion), std::max(0.f, length), next};
    if (current_.empty()) current_ = name;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    transitions_.push_back({from, trigger, to});
}

void Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("Animator on " + name() + ": no state \"" + state + "\"");
        return;
    }
    // Triggers already set survive Play, so one of them may switch the state again at the next
    // Tick.
    Enter(state);
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    stateTime_ = 0;
}

void Animator::SetTrigger(const std::string& trigger) {
    history_.push_back(trigger);
    // The name is stored once however often it is set, so two calls before a Tick cause one
    // transition, while the history shows both.
    if (!IsTriggerSet(trigger)) triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

int Animator::GetInteger(const std::string& n) const {
    auto it = ints_.find(n);
    // A parameter that was not set reads as 0, and the read does not create it.
    return it == ints_.end() ? 0 : it->second;
}
bool Animator::GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.f : it->second;
}

void Animator::OnEnable() {
    Engine::Current().Module<Animators>().Add(this);
}

void Animator::OnDisable() {
    // Only the pose goes; the state, its time and the set triggers stay, so enabling again carries
    // on from there.
    RemovePose();
}

// Takes the first transition, in table order, whose source matches and whose trigger is set; the trigger
// is used up. Then the state's own time runs, moving on to its next state when its length is over.
void Animator::Tick(float dt) {
    for (const Transition& t : transitions_) {
        // A "*" row also matches while its target is already current, and restarts it. A row with
        // an unknown target is skipped and leaves its trigger set. Since one row is taken per
        // Tick, two set triggers need two Ticks.
        if ((t.from == "*" || t.from == current_) && IsTriggerSet(t.trigger) && HasState(t.to)) {
            ResetTrigger(t.trigger);
            Enter(t.to);
            break;
        }
    }
    // A negative speed holds the time still instead of running it backwards.
    stateTime_ += std::max(0.f, dt * speed);
    auto it = states_.find(current_);
    if (it != states_.end() && it->second.length > 0 && stateTime_ >= it->second.length &&
        !it->second.next.empty() && HasState(it->second.next)) {
        stateTime_ -= it->second.length;
        Enter(it->second.next);
        stateTime_ = 0;
        it = states_.find(current_);
    }
    // Without a motion the pose stays neutral, and applying it removes the previous frame's pose.
    AnimatorPose pose;
    if (it != states_.end() && it->second.motion) pose = it->second.motion(stateTime_);
    ApplyPose(pose);
}

// The value before this animator's pose: the last written value minus what was added, unless someone
// else has written the transform since, in which case their value is the base.
Vec3 Animator::Base(Channel& c, Vec3 current) {
    // With a base x of 2 and an offset of 0.5, 2.5 is written; reading 2.5 next frame gives 2
    // back, while reading 3 means another writer moved it and 3 is the new base.
    if (!c.applied || !(current == c.written)) return current;
    return current - c.delta;
}

void Animator::ApplyPose(const AnimatorPose& pose) {
    Transform& t = transform();
    const Vec3 pos = Base(position_, t.localPosition());
    const Vec3 scl = Base(scale_, t.localScale());
    const Vec3 rot = Base(rotation_, t.localEulerAngles());

    position_.delta = pose.offset;
    // The factor is kept as a difference: base 2 with factor 1.2 stores 0.4 and writes 2.4.
    // Subtraction recovers the base even after a factor of 0, where division could not.
    scale_.delta = Vec3::Scale(scl, pose.scale - Vec3::One());
    rotation_.delta = pose.rotation;
    position_.written = pos + position_.delta;
    scale_.written = scl + scale_.delta;
    rotation_.written = rot + rotation_.delta;
    t.SetLocalPosition(position_.written);
    t.SetLocalScale(scale_.written);
    t.SetLocalEulerAngles(rotation_.written);
    position_.applied = scale_.applied = rotation_.applied = true;
}

void Animator::RemovePose() {
    if (!gameObject()) return;
    Transform& t = transform();
    t.SetLocalPosition(Base(position_, t.localPosition()));
    t.SetLocalScale(Base(scale_, t.localScale()));
    t.SetLocalEulerAngles(Base(rotation_, t.localEulerAngles()));
    // Cleared channels make Base accept the transform as it stands when the animator is next
    // enabled.
    position_ = scale_ = rotation_ = Channel{};
}

AnimatorMotion Animator::Still() {
    return [](float) { return AnimatorPose{}; };
}

AnimatorMotion Animator::Bob(float height, float period) {
    return [height, period](float t) {
        AnimatorPose p;
        const float phase = period > 0 ? t / period : 0;
        // The cosine form starts at 0 and peaks at half the period, so the bob does not dip below
        // the base: with the defaults it is 0.025 at 0.3 s and 0.05 at 0.6 s.
        p.offset.y = height * 0.5f * (1 - std::cos(2 * kPi * phase));
        return p;
    };
}

AnimatorMotion Animator::Wobble(float degrees, float hop, float period) {
    return [degrees, hop, period](float t) {
        AnimatorPose p;
        const float s = period > 0 ? std::sin(2 * kPi * t / period) : 0;
        p.rotation.z = degrees * s;
        // The absolute value gives two hops per tilt cycle, one for each side.
        p.offset.y = hop * std::fabs(s);
        return p;
    };
}

AnimatorMotion Animator::Squash(float amount, float length) {
    return [amount, length](float t) {
        AnimatorPose p;
        // Past its length the motion holds at normal scale, and a zero length starts there.
        // Halfway, an amount of 0.2 gives 1.2 wide and 0.8 high.
        const float u = length > 0 ? std::clamp(t / length, 0.f, 1.f) : 1.f;
        const float s = std::sin(kPi * u) * amount;
        p.scale = {1 + s, 1 - s, 1};
        return p;
    };
}

AnimatorMotion Animator::Pulse(float amount, float length) {
    return [amount, length](float t) {
        AnimatorPose p;
        const float u = length > 0 ? std::clamp(t / length, 0.f, 1.f) : 1.f;
        const float s = 1 + std::sin(kPi * u) * amount;
        p.scale = {s, s, 1};
        return p;
    };
}

}  // namespace engine
