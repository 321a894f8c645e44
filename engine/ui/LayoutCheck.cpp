/*
 * Walks the object tree below a root and collects a problem for whatever is shown wrongly.
 * CheckLayout first lays out the canvases and gathers the fading, clipping and world-following
 * inherited from above the root. Checker::Walk then passes that state down by value, adding to it
 * at each object, and CheckObject measures against it: labels go to CheckLabel, other graphics to
 * CheckInsideCanvas, selectables through the event system's raycast. The findings land in one
 * shared vector, parents before children.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr float kFadedOut = 0.01f;  // alpha at or below which nothing is seen
constexpr float kNoScale = 0.05f;   // the scale below which a label draws nothing

// The overlap runs from the larger start to the smaller end: x 0 to 100 with x 60 to 160 leaves 60
// to 100, a width of 40. Rectangles that only touch share no area and give nothing.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::string RectText(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.w, r.h);
    return buf;
}

std::string SizeText(float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f x %.1f", w, h);
    return buf;
}

std::string Quoted(const std::string& text) {
    constexpr size_t kMax = 60;
    std::string s = text.size() > kMax ? text.substr(0, kMax) + "..." : text;
    // A line break inside the text would split the one-line report.
    for (char& c : s)
        if (c == '\n') c = ' ';
    return "\"" + s + "\"";
}

// The names from the top of the hierarchy down to obj.
std::string FullPath(GameObject* obj) {
    std::string path;
    // Each parent's name goes in front: Close, then Panel/Close, then Root/Panel/Close. Unlike
    // LayoutProblem::path, this does not stop at the checked root.
    for (Transform* t = &obj->transform(); t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

// What the walk carries down: the alpha of the canvas groups above, the clip of the masks above and the
// path so far.
struct Above {
    float alpha = 1;
    std::optional<Rect> clip;  // unset: nothing clips
    // Needed beside clip, because an unset clip means no limit, not an empty view.
    bool clippedAway = false;  // a mask above leaves nothing to see
    bool followsTheWorld = false;
    std::string path;
};

// Fading multiplies: groups of 0.5 and 0.4 leave 0.2. With each factor clamped to 0..1, alpha
// cannot rise again further down.
void TakeObject(GameObject* go, Above& state) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) state.alpha *= math::Clamp01(g->alpha);
}

// The first mask sets the clip and each further one narrows it. Once a mask misses the clip,
// clippedAway stays set for the whole branch.
void TakeMask(GameObject* go, Above& state) {
    RectMask* mask = go->GetComponent<RectMask>();
    RectTransform* rt = RectOf(go);
    if (!mask || !mask->enabled() || !rt) return;
    Rect r = rt->GetWorldRect();
    if (!state.clip) {
        state.clip = r;
        return;
    }
    if (auto both = Intersect(*state.clip, r))
        state.clip = both;
    else
        state.clippedAway = true;
}

// The part of r left by the masks above, or nothing.
std::optional<Rect> Visible(const Rect& r, const Above& state) {
    if (state.clippedAway) return std::nullopt;
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    if (!state.clip) return r;
    return Intersect(r, *state.clip);
}

class Checker {
public:
    Checker(const LayoutCheckOptions& o, std::vector<LayoutProblem>& out)
        : opt_(o), out_(out), events_(EventSystem::Current()) {}

    // state is a copy, so what one child adds to it does not reach its siblings.
    void Walk(GameObject* go, Above state) {
        if (!go->activeInHierarchy()) return;
        state.path += state.path.empty() ? go->name : "/" + go->name;
        TakeObject(go, state);
        if (opt_.followsTheWorld && opt_.followsTheWorld(*go)) state.followsTheWorld = true;
        if (state.alpha > kFadedOut) CheckObject(go, state);
        // Taken after the object's own check, since a mask clips the children but not its own
        // object.
        TakeMask(go, state);
        for (Transform* c : go->transform().children()) Walk(c->gameObject(), state);
    }

private:
    const LayoutCheckOptions& opt_;
    std::vector<LayoutProblem>& out_;
    EventSystem* events_;

    void Add(LayoutProblem::Kind kind, const Above& state, const Rect& box, std::string what) {
        out_.push_back({kind, state.path, box, std::move(what)});
    }

    void CheckObject(GameObject* go, const Above& state) {
        RectTransform* rt = RectOf(go);
        if (!rt) return;
        Rect box = rt->GetWorldRect();
        Vec3 scale = go->transform().lossyScale();
        if (std::fabs(scale.x) < kNoScale || std::fabs(scale.y) < kNoScale) return;
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled() || state.alpha * g->color.a <= kFadedOut) continue;
            // Without a mask a label is checked even when its box has no size, which Visible would
            // refuse: its text is still measured against that box.
            bool masked = state.clip.has_value() || state.clippedAway;
            if (auto* label = dynamic_cast<Label*>(g)) {
                // A row scrolled out of its list's view is not shown.
                if (!masked || Visible(box, state)) CheckLabel(*label, *rt, box, state);
            } else if (auto seen = Visible(box, state))
                CheckInsideCanvas(*seen, box, state, "its rectangle");
        }
        // Without an event system no press can be tried, so buttons go unchecked.
        if (!events_) return;
        for (Selectable* s : go->GetComponents<Selectable>()) {
            if (!s->enabled() || !s->HandlesPress() || !s->IsInteractable()) continue;
            auto seen = Visible(box, state);
            if (!seen) continue;
            // The centre of the visible part: a button spanning x 0 to 100 but clipped at 40 is
            // pressed at 20.
            Vec2 centre = seen->Center();
            EventSystem::Hit hit = events_->Raycast(centre);
            if (hit.press == s) continue;
            if (Backdrop(*seen) && ReachedSomewhere(*s, *seen)) continue;
            std::string by = hit.object ? "covered by " + FullPath(hit.object) : "nothing takes a press";
            char at[64];
            std::snprintf(at, sizeof at, " at its centre (%.0f, %.0f)", centre.x, centre.y);
            Add(LayoutProblem::Kind::ButtonCovered, state, box, by + at);
        }
    }

    // A button over the whole canvas (a popup's backdrop that closes it) lies under the popup's panel by
    // design: it is reached where the panel leaves it free.
    bool Backdrop(const Rect& r) const {
        return r.w >= opt_.canvasSize.x - opt_.tolerance && r.h >= opt_.canvasSize.y - opt_.tolerance;
    }
    // Tried on a grid whose outer lines run just inside the edges, where a panel leaves a margin.
    bool ReachedSomewhere(const Selectable& s, const Rect& r) const {
        // For x 0 and width 1600 the columns are 4, 200, 400 and so on to 1400, then 1596. Rows go
        // the same way, making up to 81 raycasts.
        constexpr int kSteps = 8;
        constexpr float kInset = 4;
        auto at = [&](float from, float size, int i) {
            return i == 0 ? from + kInset : i == kSteps ? from + size - kInset : from + size * i / kSteps;
        };
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j)
                if (events_->Raycast({at(r.x, r.w, i), at(r.y, r.h, j)}).press == &s) return true;
        return false;
    }

    std::string WithoutAllowedWords(std::string text) const {
        for (const std::string& word : opt_.allowedHangul) {
            // find matches an empty word at once and erase would remove nothing, so the loop below
            // would not end.
            if (word.empty()) continue;
            for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
                text.erase(at, word.size());
        }
        return text;
    }

    // Only the visible part is compared, so what a mask cuts off beyond the edge does not count,
    // while the report gives the whole box. With a tolerance of 1, a left edge at -1 passes and
    // one at -1.5 is reported.
    void CheckInsideCanvas(const Rect& seen, const Rect& box, const Above& state, const char* what) {
        if (state.followsTheWorld) return;
        float t = opt_.tolerance;
        Vec2 c = opt_.canvasSize;
        if (seen.x >= -t && seen.y >= -t && seen.x + seen.w <= c.x + t && seen.y + seen.h <= c.y + t) return;
        Add(LayoutProblem::Kind::OutsideCanvas, state, box,
            std::string(what) + " " + RectText(seen) + " runs outside the canvas");
    }

    void CheckLabel(const Label& label, const RectTransform& rt, const Rect& box, const Above& state) {
        if (label.text.empty()) return;
        std::string shown = label.GetParsedText();
        Rect local = rt.rect();
        float f = label.FitScale();
        std::vector<Label::Line> lines = label.ShownLines();
        // The widest line sets the width, the sum of the lines the height: lines of 100 x 20 and
        // 140 x 20 at scale 0.5 and line spacing 1.2 take 70 x 24.
        float w = 0, h = 0;
        for (const Label::Line& l : lines) {
            w = std::max(w, l.size.x * f);
            h += l.size.y * label.lineSpacing * f;
        }
        if (w > local.w + opt_.tolerance || h > local.h + opt_.tolerance)
            Add(LayoutProblem::Kind::TextDoesNotFit, state, box,
                Quoted(shown) + " takes " + SizeText(w, h) + " in a box of " + SizeText(local.w, local.h));

        // The text as drawn: each line placed in the box by the alignment.
        float ax = AlignmentX(label.alignment), ay = AlignmentY(label.alignment);
        float top = local.y + (local.h - h) * ay;
        // Started at the opposite edges so that the lines pull them apart; with no lines right
        // does not pass left and the canvas check is skipped.
        float left = local.x + local.w, right = local.x;
        for (const Label::Line& l : lines) {
            float x = local.x + (local.w - l.size.x * f) * ax;
            left = std::min(left, x);
            right = std::max(right, x + l.size.x * f);
        }
        if (right > left && h > 0) {
            Vec2 corners[4] = {{left, top}, {right, top}, {left, top + h}, {right, top + h}};
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            // A turned label can have its extremes at any corner, so all four are converted.
            for (Vec2 p : corners) {
                Vec2 q = rt.LocalToCanvasPoint(p);
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            if (auto seen = Visible({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, state))
                CheckInsideCanvas(*seen, box, state, "its text");
        }

        // Player-given text has still been checked for its fit and the canvas edges above; only
        // the checks of its wording are skipped.
        if (opt_.playerText && opt_.playerText(*label.gameObject())) return;
        if (opt_.forbidHangul && ContainsHangul(WithoutAllowedWords(shown)))
            Add(LayoutProblem::Kind::Hangul, state, box, Quoted(shown) + " holds Hangul");
        if (opt_.textProblem)
            if (std::string why = opt_.textProblem(shown); !why.empty())
                Add(LayoutProblem::Kind::BadText, state, box, Quoted(shown) + ": " + why);
    }
};

const char* KindName(LayoutProblem::Kind k) {
    switch (k) {
        case LayoutProblem::Kind::TextDoesNotFit:
            return "text does not fit";
        case LayoutProblem::Kind::ButtonCovered:
            return "button not reached";
        case LayoutProblem::Kind::OutsideCanvas:
            return "outside the canvas";
        case LayoutProblem::Kind::Hangul:
            return "Hangul in English";
        case LayoutProblem::Kind::BadText:
            return "bad text";
    }
    return "?";
}

}  // namespace

// For example: Root/Close (10, 20, 100 x 40): button not reached: nothing takes a press at its
// centre (60, 40).
std::string LayoutProblem::Describe() const {
    return path + " " + RectText(box) + ": " + KindName(kind) + ": " + what;
}

std::string DescribeProblems(const std::vector<LayoutProblem>& problems) {
    std::string out;
    for (const LayoutProblem& p : problems) out += p.Describe() + "\n";
    return out;
}

// Decodes one code point at a time, the lead byte giving the length: EA B0 80 yields A000 + C00 +
// 0 = AC00, the first Hangul syllable. The size tests keep the reads inside the string.
bool ContainsHangul(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0;
        // ASCII and stray continuation bytes match no branch below: cp stays 0, outside the
        // ranges, and the scan moves on by one byte.
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = (c & 0x07u) << 18 | (s[i + 1] & 0x3Fu) << 12 | (s[i + 2] & 0x3Fu) << 6 | (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = (c & 0x1Fu) << 6 | (s[i + 1] & 0x3Fu);
            n = 2;
        }
        // The precomposed syllables, then the Unicode blocks of single letters (jamo).
        bool hangul = (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) ||
                      (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
                      (cp >= 0xD7B0 && cp <= 0xD7FF);
        if (hangul) return true;
        i += n;
    }
    return false;
}

std::vector<LayoutProblem> CheckLayout(const GameObject& root, const LayoutCheckOptions& options) {
    std::vector<LayoutProblem> out;
    auto* top = const_cast<GameObject*>(&root);
    if (!top->activeInHierarchy()) return out;
    // Must come before anything is measured, or the rectangles could be those of an earlier
    // layout.
    if (EventSystem* events = EventSystem::Current()) events->UpdateCanvases();

    // What lies above the root: its canvas groups fade it, its masks clip it.
    std::vector<GameObject*> chain;
    // Collected from the nearest parent up and read in reverse below, so the state builds from the
    // outside in as in Walk. These objects are not checked themselves and add nothing to the path.
    for (Transform* t = top->transform().parent(); t; t = t->parent()) chain.push_back(t->gameObject());
    Above state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        TakeObject(*it, state);
        TakeMask(*it, state);
        if (options.followsTheWorld && options.followsTheWorld(**it)) state.followsTheWorld = true;
    }
    Checker(options, out).Walk(top, state);
    return out;
}

}  // namespace engine
