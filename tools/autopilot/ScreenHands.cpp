/*
 * Finds objects in the active hierarchy by name and plays pointer, key and text input to them as
 * replay lines. Find, FindAll and Describe share one depth-first walk that skips hidden branches,
 * while the input methods go through Feed and then step the engine so that the UI can react. Steps
 * have a fixed length of a sixtieth of a second, so waits are counted in frames and not in real
 * time. Pointers returned by the searches belong to the scene and may go stale once frames have
 * run, so callers look objects up again.
 */
#include "tools/autopilot/ScreenHands.h"

#include <cstdio>

#include "app/ReplayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SdlEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// A given root is used as it is, whatever its state. Without one the root canvases are taken in
// the event system's order, and the list is empty when there is no event system.
std::vector<GameObject*> Roots(GameObject* root) {
    std::vector<GameObject*> out;
    if (root) {
        out.push_back(root);
        return out;
    }
    if (EventSystem* es = EventSystem::Current())
        for (Canvas* c : es->Canvases())
            if (c->isRootCanvas()) out.push_back(c->gameObject());
    return out;
}

// Visits parents before children and returns true as soon as the visitor does, which ends the
// search. An inactive object cuts off its whole branch, so nothing below it is found.
template <class Visit>
bool Walk(GameObject* o, const Visit& visit) {
    if (!o || !o->activeInHierarchy()) return false;
    if (visit(o)) return true;
    for (Transform* child : o->transform().children())
        if (Walk(child->gameObject(), visit)) return true;
    return false;
}

// Builds the path from the object upwards, as in "Canvas/Popup/Button", so that equal names can be
// told apart in messages.
std::string Where(GameObject* o) {
    std::string path = o->name;
    for (Transform* p = o->transform().parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

}  // namespace

GameObject* ScreenHands::Find(const std::string& name, GameObject* root) const {
    GameObject* found = nullptr;
    for (GameObject* r : Roots(root))
        if (Walk(r, [&](GameObject* o) {
                if (o->name != name) return false;
                found = o;
                return true;
            }))
            break;
    return found;
}

std::vector<GameObject*> ScreenHands::FindAll(const std::string& name, GameObject* root) const {
    std::vector<GameObject*> out;
    for (GameObject* r : Roots(root))
        Walk(r, [&](GameObject* o) {
            // Returning false after a match keeps the walk going, also into the children of the
            // matched object.
            if (o->name == name) out.push_back(o);
            return false;
        });
    return out;
}

std::string ScreenHands::Text(GameObject* object) {
    if (!object) return "";
    Label* label = object->GetComponentInChildren<Label>();
    return label ? label->GetParsedText() : "";
}

std::string ScreenHands::TextOf(const std::string& name, GameObject* root) const {
    return Text(Find(name, root));
}

bool ScreenHands::Usable(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    Selectable* s = object->GetComponent<Selectable>();
    // The selectable must sit on the object itself; one on a child does not count.
    return s && s->isActiveAndEnabled() && s->IsInteractable();
}

bool ScreenHands::Reachable(GameObject* object) const {
    if (!Usable(object)) return false;
    RectTransform* rt = object->GetComponent<RectTransform>();
    EventSystem* es = EventSystem::Current();
    if (!rt || !es) return false;
    // The canvases are updated before the rectangle is read, so that the ray goes to where the
    // object is now.
    es->UpdateCanvases();
    return es->Raycast(rt->GetWorldRect().Center()).press == object->GetComponent<Selectable>();
}

void ScreenHands::Back() {
    Feed("key down Escape");
    // The key stays down for a frame before it is released, so the press and the release fall in
    // different frames.
    Frames(1);
    Feed("key up Escape");
    Frames(2);
}

void ScreenHands::Type(const std::string& text) {
    Frames(1);  // the focused field asks for the text input; the poll switches it on
    engine::SdlEvents::PollAll(engine_);
    Feed("text " + text);
    engine::SdlEvents::PollAll(engine_);
    Frames(1);
}

void ScreenHands::Feed(const std::string& line) {
    // The line becomes a one-line script timed at 0, such as "0 pointer down 320.0 200.0", and is
    // played at once. A fresh script per call carries nothing over. A line that does not parse has
    // no effect and is not reported.
    ReplayScript script;
    std::string error;
    if (script.Parse("0 " + line + "\n", "autopilot", error)) script.FeedUntil(0);
}

bool ScreenHands::Press(GameObject* object, std::string& error) {
    // The checks run from the plainest cause to the most specific, so the error names the first
    // that applies: hidden, not a button, switched off, or covered. The error string is written
    // only on failure, which lets a caller keep an earlier reason across a later success.
    if (!object || !object->activeInHierarchy()) {
        error = "not shown";
        return false;
    }
    RectTransform* rt = object->GetComponent<RectTransform>();
    Selectable* s = object->GetComponent<Selectable>();
    if (!rt || !s) {
        error = Where(object) + " is not a button";
        return false;
    }
    if (!Usable(object)) {
        error = Where(object) + " is shown but cannot be pressed";
        return false;
    }
    if (EventSystem* es = EventSystem::Current()) es->UpdateCanvases();
    Vec2 at = rt->GetWorldRect().Center();
    EventSystem* es = EventSystem::Current();
    EventSystem::Hit hit = es ? es->Raycast(at) : EventSystem::Hit{};
    // Compared with this object's own selectable, so a press that would land on another control on
    // top is refused before input is sent.
    if (hit.press != s) {
        char where[64];
        std::snprintf(where, sizeof where, " at (%.0f, %.0f)", at.x, at.y);
        error = Where(object) + where + " is covered by " +
                (hit.object ? Where(hit.object) : std::string("nothing that takes a press"));
        return false;
    }
    char line[96];
    std::snprintf(line, sizeof line, "pointer down %.1f %.1f", at.x, at.y);
    Feed(line);
    // Down and up are sent in separate frames, and two more frames run after the release before
    // the caller looks at the result.
    Frames(1);
    std::snprintf(line, sizeof line, "pointer up %.1f %.1f", at.x, at.y);
    Feed(line);
    Frames(2);
    return true;
}

void ScreenHands::Drag(float fromX, float fromY, float toX, float toY) {
    char line[96];
    std::snprintf(line, sizeof line, "pointer down %.1f %.1f", fromX, fromY);
    Feed(line);
    Frames(1);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        // From x 100 to 220 the pointer moves 10 per frame: 110, 120 and so on. At the last step t
        // is exactly 1, so the drag ends on the target before the release.
        float t = static_cast<float>(i) / kSteps;
        std::snprintf(line, sizeof line, "pointer move %.1f %.1f", fromX + (toX - fromX) * t,
                      fromY + (toY - fromY) * t);
        Feed(line);
        Frames(1);
    }
    std::snprintf(line, sizeof line, "pointer up %.1f %.1f", toX, toY);
    Feed(line);
    Frames(2);
}

void ScreenHands::Wheel(float x, float y, float notches) {
    char line[96];
    // The wheel line carries no position, so the pointer is first moved over the list that should
    // scroll.
    std::snprintf(line, sizeof line, "pointer move %.1f %.1f", x, y);
    Feed(line);
    Frames(1);
    std::snprintf(line, sizeof line, "pointer wheel %.1f", notches);
    Feed(line);
    Frames(2);
}

bool ScreenHands::BringIntoView(GameObject* object, GameObject* view) {
    if (!object || !view) return false;
    RectTransform* rt = object->GetComponent<RectTransform>();
    RectTransform* vr = view->GetComponent<RectTransform>();
    if (!rt || !vr) return false;
    // Up to 40 notches are tried. With a view from y 100 to 500 and an object 80 high, a centre
    // from 140 to 460 counts as inside; a smaller y turns the wheel by 1, a larger one by -1. The
    // rectangles are read again after each notch.
    for (int i = 0; i < 40; ++i) {
        if (EventSystem* es = EventSystem::Current()) es->UpdateCanvases(true);
        Rect box = rt->GetWorldRect(), port = vr->GetWorldRect();
        Vec2 c = box.Center();
        if (c.y < port.y + box.h / 2) {
            Wheel(port.Center().x, port.Center().y, 1);
        } else if (c.y > port.y + port.h - box.h / 2) {
            Wheel(port.Center().x, port.Center().y, -1);
        } else {
            return true;
        }
    }
    return false;
}

void ScreenHands::Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
}

bool ScreenHands::StepUntil(const std::function<bool()>& done, double seconds) {
    // Two seconds give 121 steps. The condition is tested before each step and once after the
    // last, so one that already holds costs no frame. It is called many times and must bear that.
    int frames = static_cast<int>(seconds * 60) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        engine_.Step(kFrame);
    }
    return done();
}

std::string ScreenHands::Describe(GameObject* root, int maxLines) const {
    std::string out;
    int lines = 0;
    for (GameObject* r : Roots(root))
        Walk(r, [&](GameObject* o) {
            Label* label = o->GetComponent<Label>();
            Selectable* s = o->GetComponent<Selectable>();
            if (!label && !s) return false;
            // The count goes one past the limit before the walk stops, and that excess is what
            // prints the closing dots.
            if (++lines > maxLines) return true;
            out += "    " + Where(o);
            if (RectTransform* rt = o->GetComponent<RectTransform>()) {
                Rect r = rt->GetWorldRect();
                char box[64];
                std::snprintf(box, sizeof box, " (%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.w, r.h);
                out += box;
            }
            if (label) out += " \"" + label->GetParsedText() + "\"";
            if (s) {
                out += Usable(o) ? " [button]" : " [button, not usable]";
                if (auto* t = o->GetComponent<Toggle>()) out += t->isOn() ? " on" : " off";
            }
            out += "\n";
            return false;
        });
    if (lines > maxLines) out += "    ...\n";
    return out;
}
