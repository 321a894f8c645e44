// The shared behaviour of the short messages that appear over the screen and vanish by themselves: on
// its first frame a message destroys the older message of its kind still on screen (found by the copy's
// name) and schedules its own end after its life. While shown it pops in with a short scale and fades out
// over its last moments (through the CanvasGroup its template carries).
#pragma once

#include <string>

#include "engine/core/Component.h"

class TransientMessage : public engine::Component {
public:
    void Start() override;
    void Update() override;

protected:
    // The object name of the message this kind replaces, and its life in seconds.
    virtual std::string ReplacedName() const = 0;
    virtual float Life() const = 0;

private:
    float age = 0;
};
