// A small procedural animator. It has named states, each with a motion: a function of the time spent in
// the state that gives a pose (an offset added to the local position, a factor on the local scale and
// Euler angles added to the local rotation). Triggers switch states through a table of transitions
// (from a state, or from any state with "*", on a trigger, to a state); a state with a length may also
// move on by itself to a next state when its time is up. A trigger stays set until a transition uses it
// or ResetTrigger clears it. Integer, bool and float parameters are kept for code that reads them back.
//
// The pose is applied after tweens, each frame, on top of whatever else sets the transform: a value
// that another writer changed since the last frame becomes the new base. Disabling the animator takes
// its pose off again. Every SetTrigger call is also kept in triggerHistory() for tests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimatorPose {
    Vec3 offset{};
    Vec3 scale{1, 1, 1};
    Vec3 rotation{};
};
using AnimatorMotion = std::function<AnimatorPose(float time)>;

class Animator : public Component {
public:
    // Adds a state (the first one added is the default state). length > 0 with a `next` state: after that
    // many seconds the animator moves on to `next`.
    void AddState(const std::string& name, AnimatorMotion motion = {}, float length = 0,
                  const std::string& next = "");
    // from "*": any state. Transitions are tried in the order added.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    // Switches at once, the state's time from 0 (an unknown name is logged and ignored).
    void Play(const std::string& state);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    const std::string& currentState() const { return current_; }
    float stateTime() const { return stateTime_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    const std::vector<std::string>& triggerHistory() const { return history_; }
    void ClearTriggerHistory() { history_.clear(); }

    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;

    float speed = 1;        // multiplies the time of the states
    bool unscaled = false;  // runs on unscaled time (screens shown while the game is paused)

    // Ready-made motions: a still pose; an idle bob up and down; a run wobble (a tilt back and forth with a
    // small hop); a hit squash (wider and flatter, back to normal after `length`); an attack pulse (a
    // swell of the scale and back over `length`).
    static AnimatorMotion Still();
    static AnimatorMotion Bob(float height = 0.05f, float period = 1.2f);
    static AnimatorMotion Wobble(float degrees = 8, float hop = 0.05f, float period = 0.4f);
    static AnimatorMotion Squash(float amount = 0.2f, float length = 0.2f);
    static AnimatorMotion Pulse(float amount = 0.15f, float length = 0.25f);

    // One step of the animator (the animators module calls it after tweens).
    void Tick(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        AnimatorMotion motion;
        float length = 0;
        std::string next;
    };
    struct Transition {
        std::string from, trigger, to;
    };
    struct Channel {
        Vec3 written{};  // the value this animator last wrote
        Vec3 delta{};    // what it added to the base
        bool applied = false;
    };
    void Enter(const std::string& state);
    void ApplyPose(const AnimatorPose& pose);
    void RemovePose();
    static Vec3 Base(Channel& c, Vec3 current);

    std::map<std::string, State> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    float stateTime_ = 0;
    std::vector<std::string> triggers_;  // set, in the order set
    std::vector<std::string> history_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    Channel position_, scale_, rotation_;
};

}  // namespace engine
