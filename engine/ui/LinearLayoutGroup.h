// Children in one row or one column, `spacing` apart, the block aligned inside the padded rectangle.
// controlChildWidth / controlChildHeight make the group size its children: along the row or column each
// child gets an equal share, across it the full inner size. The vertical and horizontal layout groups
// are this group along each axis.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    Vec2 ContentSize() const override;
    void Arrange() override;

protected:
    void ReadSettings(Settings& s) const override;
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    std::vector<Vec2> ChildSizes(const std::vector<RectTransform*>& kids) const;
    bool vertical_;
};

}  // namespace engine
