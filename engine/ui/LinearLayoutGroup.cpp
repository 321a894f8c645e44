/*
 * Lays children out along a main axis, with one calculation for rows and columns. ChildSizes gives
 * (main, cross) pairs; ContentSize adds them up and Arrange turns them into positions, both
 * swapping back to x and y at the end when the group is vertical.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// Sizes of the children as the group will give them. Working on (main, cross) pairs lets one code path
// serve both axes.
std::vector<Vec2> LinearLayoutGroup::ChildSizes(const std::vector<RectTransform*>& kids) const {
    Vec2 inner = InnerSize();
    float innerMain = vertical_ ? inner.y : inner.x;
    float innerCross = vertical_ ? inner.x : inner.y;
    bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
    float n = static_cast<float>(kids.size());
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each. Gaps wider than the
    // room give 0, not a negative size.
    float share = n > 0 ? std::max(0.f, (innerMain - spacing * (n - 1)) / n) : 0;
    std::vector<Vec2> out;
    for (RectTransform* k : kids) {
        Vec2 s = k->size();
        float main = vertical_ ? s.y : s.x, cross = vertical_ ? s.x : s.y;
        if (controlMain) main = share;
        if (controlCross) cross = innerCross;
        out.push_back({main, cross});
    }
    return out;
}

Vec2 LinearLayoutGroup::ContentSize() const {
    auto kids = LayoutChildren();
    auto sizes = ChildSizes(kids);
    float main = 0, cross = 0;
    for (Vec2 s : sizes) {
        main += s.x;
        cross = std::max(cross, s.y);
    }
    if (!sizes.empty()) main += spacing * static_cast<float>(sizes.size() - 1);
    float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return vertical_ ? Vec2{cross + padX, main + padY} : Vec2{main + padX, cross + padY};
}

void LinearLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    auto sizes = ChildSizes(kids);
    Vec2 inner = InnerSize();
    float innerMain = vertical_ ? inner.y : inner.x;
    float innerCross = vertical_ ? inner.x : inner.y;
    float alignMain = vertical_ ? AlignmentY(childAlignment) : AlignmentX(childAlignment);
    float alignCross = vertical_ ? AlignmentX(childAlignment) : AlignmentY(childAlignment);
    float startMain = vertical_ ? padding.top : padding.left;
    float startCross = vertical_ ? padding.left : padding.top;

    float total = spacing * static_cast<float>(sizes.size() - 1);
    for (Vec2 s : sizes) total += s.x;
    // Two children of 60 with spacing 10 take 130; in an inner 200 with a factor of 0.5 they start
    // 35 past the padding, the second at 105. Content too long gives a negative offset unless the
    // factor is 0.
    float cursor = startMain + (innerMain - total) * alignMain;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        float cross = startCross + (innerCross - s.y) * alignCross;
        if (vertical_)
            Place(kids[i], {cross, cursor}, {s.y, s.x});
        else
            Place(kids[i], {cursor, cross}, {s.x, s.y});
        cursor += s.x + spacing;
    }
}

// A setting left out here would change without AnySettingsChanged noticing. These three follow the
// base's seven, within the 16 that Settings can hold.
void LinearLayoutGroup::ReadSettings(Settings& s) const {
    LayoutGroup::ReadSettings(s);
    s.Add(spacing);
    s.Add(controlChildWidth ? 1.f : 0.f);
    s.Add(controlChildHeight ? 1.f : 0.f);
}

}  // namespace engine
